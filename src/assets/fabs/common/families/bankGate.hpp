// The entry gate of the pawnshops and the silver exchanges, full screen: the picture `img_24` in `_gBg`, the
// introduction, the enter button and the notice, a bottom panel laid out from the left edge, and a titled top strip.
//
//   families::bankGate({.background = "assets/newImage/scene/pawnSilver/bg/bg.jpg",
//                       .title = "assets/newImage/scene/pawnSilver/title/cn_title1.png",
//                       .crossServerX = -105})
#pragma once

#include "assets/fabs/common/families/entryGate.hpp"

namespace assets::fabs::families {

struct BankGate {
  std::string_view background, title;
  Num crossServerX;           ///< of the cross-server mark in the top strip; there is none unless it is given
  bool hasLimitSlot = false;  ///< the empty group `_gActiveLimit`, in front of the introduction
  Num panelY = 1326;          ///< on the design canvas
  Point column{0, -61};       ///< the scroll view's bottom-left corner
  DateLines lines{.x = 15, .date = 11, .activeDate = 37, .area = 51, .time = 77, .ruleTip = 103, .areaAnchorY = 0};
  Point rule{125, 103}, noJoinLine{19, 132};
  Point award{662, -21}, awardDot{731, -44};
};

Prefab bankGate(const BankGate& look);

}  // namespace assets::fabs::families
