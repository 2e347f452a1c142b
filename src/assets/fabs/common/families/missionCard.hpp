// A team event's mission card, 650 wide from its top-left corner, and the preview of the awards that missions lead to.
//
//   families::missionCard({.picture = "assets/newImage/scene/saveFamine/image/1.png"})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The band behind "reward:" and its like.
inline constexpr std::string_view kRewardBand = "assets/newImage/scene/deadRising/bg/img13.png";
/// The stamp on an award that has been received.
inline constexpr std::string_view kReceivedStamp = "assets/newImage/common/tip/cn_tip_yihuode.png";

struct MissionCard {
  std::string_view picture;  ///< in the icon's frame, if there is one
  Num height = 289;
  Num bottomInset = 30;
  Num iconFrameSize = 110;
  Point iconFrame{87, 90};
  Num textX = 165;  ///< of the name and the introduction
  Point progress{34.1249, 198.5721};
  Point band{18.8243, 237.3178}, label{34.1249, 236.1971};
  Num awardsY = 257.0867;
  Point claim{556.832, 221.8517};  ///< the button, and the stamp that takes its place
};

Prefab missionCard(const MissionCard& look);

/// A list, 668 wide, for the cards or the preview's rows.
Owned newMissionList(Num height, Num topPadding = {});

/// Fills a 1166-high frame on the origin with the preview's panel, list and count line.
void addAwardSteps(Handle root);
/// A row of that list, from its top-left corner: a target over its awards.
Prefab awardStepRow();

}  // namespace assets::fabs::families
