// The strip of leading ranks, 750 wide, that hangs from its origin: a collapsed and an expanded background, each with a
// toggle at its foot, under a band of column heads. Its rows are `topRankRow`s.
//
//   families::touchTopRankStrip({.rank = -295, .name = -117, .area = 87, .score = 223})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

// The art of the toggles, here and in the top-rank panels.
inline constexpr std::string_view kToggleLine = "assets/newImage/scene/canal/other/line1.png";
inline constexpr std::string_view kToggleMore = "assets/newImage/scene/canal/tip/tip2.png";
inline constexpr std::string_view kToggleLess = "assets/newImage/scene/canal/tip/tip1.png";

/// The toggles are buttons, and the expanded strip has a link to the whole list.
Prefab topRankStrip();
/// A lower strip whose toggles are touch areas.
Prefab touchTopRankStrip(const RankPlaces& heads = {-279, -100, 92, 256});

// Regions, in drawing order.

/// `_GroupMore` with its background. Returns the empty group `_GMore` for the toggle.
Handle addCollapsedStrip(Handle root, Num height, Num toggleY);
/// `_GroupLess` with its background. Returns the empty group `_GLess` for the toggle.
Handle addExpandedStrip(Handle root, Num height, Num toggleY);
/// `_GroupClickMore`, the link to the whole list; it goes into `_GroupLess`.
Handle addMoreRanksLink(Handle expanded);
/// The band and the heads on it. Returns the heads' group.
Handle addStripHeads(Handle root, RankColumns heads);

}  // namespace assets::fabs::families
