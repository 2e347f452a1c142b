// The popup in which points are spent, in the 1166-high frame: the points at the top right, a scroll view for the goods
// and a note under the frame. The origin is the title plate.
//
//   families::redeemPopup({.pointsIcon = "assets/newImage/scene/happyReSugar/other/longxu.png"})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct RedeemPopup {
  std::string_view pointsIcon;  ///< with one, the points stand on a plate beside it and the goods begin a little lower
  Num titleSize = 48;
};

Prefab redeemPopup(const RedeemPopup& look = {});

}  // namespace assets::fabs::families
