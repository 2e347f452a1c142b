// The rank popup in the older art, 700 x 1100, with its rows, and the frame that other popups of that art share.
//
//   families::classicPlayerRankPopup({.title = "assets/image/title/title52.png", .heads = kHeads, .own = kOwnValues})
#pragma once

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kClassicTitlePlate = "assets/image/scene/famousBulid/image/2.png";
inline constexpr std::string_view kClassicCloseButton = "assets/image/scene/famousBulid/button/close.png";
inline constexpr std::string_view kClassicRowLine = "assets/image/scene2/unionclash/other/line5.png";
inline constexpr double kClassicRankX = -257.639;

struct ClassicPlayerRankPopup {
  std::string_view title;
  RankColumns heads;
  RankColumns own;  ///< the player's own values, each placed by its top-left corner
  Num frameY = 0;
};

/// Centred on its origin.
Prefab classicPlayerRankPopup(const ClassicPlayerRankPopup& look);
/// A row of its table, centred on its origin; `thirdTag` names the column between the name and the score. Its columns
/// are in the warning colour, the rank number keeps the player rank row's grey blue.
Prefab classicPlayerRankRow(std::string_view thirdTag);

// Regions, in drawing order.

/// `imgBg`, centred on the origin.
Handle addClassicFrame(Handle root, Num width = 700, Num height = 1100);
/// The plate, `title` and `_btnClose`, on the line `y` of the group `top`.
void addClassicTitle(Handle top, double y, std::string_view titleTag, std::string_view title);
/// The plate and the close button alone.
void addClassicTitlePlate(Handle top, Num y);
void addClassicCloseButton(Handle top, Num y);
/// The group `gMid` with its panel and the band of `heads`. The caller places it.
Handle addClassicListArea(Handle root, RankColumns heads, Num panelHeight = 800, Num panelY = 0);
/// A dark band at `y` with `heads` on it.
void addClassicHeads(Handle parent, RankColumns heads, Num y, Num height);
/// Where a table hangs from in `gMid`.
inline constexpr Point kClassicTableCorner{-316.0042, -323.0003};
/// The group `gBottom` with its panel. The caller places it.
Handle addClassicFooter(Handle root, Num height = 140, Num panelY = 0);

}  // namespace assets::fabs::families
