// What the two strongest servant contests have in common.
//
//   families::servantContestView({.backdropY = 0.551, .upperTag = "gUp", .followsBottom = false})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct ServantContestView {
  double backdropY = 0.5;  ///< as a share of the screen's height
  std::string_view upperTag = "_gUp";
  bool followsBottom = true;  ///< the challenger, the visit button and the attack button
};

/// The main screen: the strongest servant above, the challenger below, the leading ranks at the top right.
Prefab servantContestView(const ServantContestView& look = {});
/// A row of those ranks, from its top-left corner.
Prefab servantContestTopRow();
/// The two-tab battle report popup, centred on its origin.
Prefab servantContestReportPopup();
/// The rank popup, centred on its origin.
Prefab servantContestRankPopup();

}  // namespace assets::fabs::families
