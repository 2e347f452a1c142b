// The art that recurs on the treasure tomb's screens.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::treasureTombView {

inline constexpr std::string_view kScoreIcon = "assets/newImage/scene2/treasureTomb/image/img1.png";
inline constexpr std::string_view kNamePlate = "assets/newImage/scene2/treasureTomb/image/img5.png";
inline constexpr std::string_view kItemFrame = "assets/newImage/scene2/treasureTomb/image/img9.png";

/// The inside of the tomb, behind the packing and the fights.
inline void addChamber(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/newImage/scene2/treasureTomb/bg/bg2.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .sized(750, 1623);
}

/// `frame` as `_g_box`, with its title plate at `y` on the centre line and the title in it.
inline void addTitledFrame(Handle root, Prefab frame, Num y) {
  root.insertWithTag("_g_box", std::move(frame)).at(375, y).insertWithTag("_bm_title", newPopupTitle(48));
}

}  // namespace assets::fabs::active::treasureTombView
