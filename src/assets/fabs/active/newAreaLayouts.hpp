// What the events of the two new areas, the grid dig and the demon hunt, have in common.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::newArea {

inline constexpr std::string_view kStone = "assets/image/scene/imperial/image/12.png";

/// `_bm_stone` on its badge.
void addStoneBadge(Handle parent, Point place);

/// The lower half of a page that hangs from its origin: the rules under a title, then the award under a tip.
void addRulesAndAward(Handle root, Num titleSize, Color titleColor);

/// Three columns, from the row's top-left corner.
Prefab bottomRankRow(const TextOptions& style);

}  // namespace assets::fabs::active::newArea
