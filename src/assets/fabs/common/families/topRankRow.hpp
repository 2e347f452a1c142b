// The one-line rows of a top-rank panel, centred on their origin: a touch area behind the texts `_txtIndex`,
// `_txtName`, `_txtArea` and `_txtScore`. Each form takes the places of these four, or a table of other columns.
//
//   families::topRankRow({.rank = -295, .name = -117, .area = 87, .score = 223})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

/// 60 high with the touch area `_rect`, for the top-rank strip.
Prefab topRankRow(const RankPlaces& x = {-278.0051, -97.7635, 94.7137, 255.9946});

/// 30 high with the touch area `_rect`, for the top-rank panels.
Prefab slimTopRankRow(const RankPlaces& x = {-280, -105, 100, 250});
Prefab slimTopRankRowOf(RankColumns columns);
/// A slim row over a separator, with the six columns of the rank row in `_gItemRow`.
Prefab sixColumnTopRankRow();

/// Where the rich-text row centres its four columns.
inline constexpr RankPlaces kRichTopRankPlaces{-290, -100, 100, 260};
/// 750 wide, of rich texts; its touch area is no root field.
Prefab richTopRankRow(const RankPlaces& x = kRichTopRankPlaces, Num height = 35);
Prefab richTopRankRowOf(RankColumns columns, Num height = 35);

/// Fills `row` with a line 28 high over a separator; its touch area is no root field.
void addRuledTopRankLine(Handle row, RankColumns columns, Num size = 22);

}  // namespace assets::fabs::families
