// The tall card that presents an opponent: a figure in a window, a plate with name and values, and captioned rows of
// award icons. The origin is the card's top-left corner. The tips start on one spot; the controller spreads them out.
//
//   families::npcPreviewRow({.scene = "assets/newImage/scene/flagBattle/bg33.png", .icons = families::kCentredIcons})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A tip's icon group, from the left end of its strip.
struct NpcIcons {
  Point at = {10, 25};
  Num scale = 0.75;
};
inline constexpr NpcIcons kCentredIcons{{319.5, 25}, 1};

struct NpcPreviewRow {
  std::string_view scene;  ///< the picture behind the figure; without one there is an empty group `_gPreview`
  NpcIcons icons;
};

/// With name, HP and score, and two tips.
Prefab npcPreviewRow(const NpcPreviewRow& look = {});

struct NpcAwardRow {
  std::string_view scene;  ///< the picture behind the figure
  int tipCount = 2;
  Point figure = {-0.3634949, 13.134};  ///< from the window's centre
  Point plate = {338, 211};             ///< the group `gInfo`
  Num nameY = 87;                       ///< in that group
};

/// With an orange name over the HP alone, and its tips in a group `_gAward`.
Prefab npcAwardRow(const NpcAwardRow& look);

// Regions, for a card that is put together otherwise.

Handle addNpcCard(Handle row, std::string_view tag = "_imgBg");
Handle addNpcScene(Handle row, std::string_view path);
/// The container that clips the figure's group, which lies at `figure` from its centre.
Handle addNpcWindow(Handle row, Point figure = {-0.3634949, 13.134}, std::string_view figureTag = "_gImgNpc");
/// The group `gInfo` with its plate but no texts.
Handle addNpcPlate(Handle row);
/// `_txtNpcName`, `_txtHp` and `_txtScore` on that plate.
void addNpcValues(Handle plate);
/// A group at the origin of `parent` that holds just a tip's strip.
Handle addNpcTipStrip(Handle parent, std::string_view tag);
/// `_gRightTip1` with its strip, `_txtTip1` and `_gIcon1`, for the number 1.
Handle addNpcTip(Handle parent, int number, NpcIcons icons = kCentredIcons);

}  // namespace assets::fabs::families
