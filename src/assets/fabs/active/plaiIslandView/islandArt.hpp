// The art that recurs on the island's screens.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::plaiIslandView {

inline constexpr std::string_view kBox = "assets/newImage/scene/plaiIsland/dynamic/event1/302.png";
inline constexpr std::string_view kBoxStand = "assets/newImage/scene/plaiIsland/image/img5.png";
inline constexpr std::string_view kBossTag = "assets/image/servant/activeSkill/tag2.png";
inline constexpr std::string_view kMarkButton = "assets/newImage/scene/summerPalace/button/btn1.png";
inline constexpr std::string_view kNamePlate = "assets/newImage/common/box/9.png";

struct BoxFigure {
  std::string_view standTag, boxTag;
  Num standScale = 1, boxScale = 0.6;
  Point at{0, 0};
};
/// The box on its stand. Returns the box.
Handle addBoxFigure(Handle parent, const BoxFigure& look);
/// The group `_g_box`: the figure over `_txt_open` on a strip of the given size. The caller places it.
Handle addCarriedBox(Handle parent, Num stripWidth, Num stripHeight);

/// The group `tag` with two clouds that cover the screen.
void addClouds(Handle root, std::string_view tag);

}  // namespace assets::fabs::active::plaiIslandView
