// A block of awards in the older art, hanging from its origin: a title plate with the slot `_gRank` on it, and the
// group `_gAward` from which the icons are placed.
//
//   families::awardBlock(725, -362.5)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kAwardBlockArt = "assets/image/scene/imperial/image/10.png";
inline constexpr std::string_view kAwardBlockPlate = "assets/image/scene/imperial/image/11.png";
inline constexpr Insets kAwardBlockInsets{21, 220, 21, 220};

/// `left` is the x of the background's left edge.
Prefab awardBlock(Num width, Num left);

/// `_gRank` and `_gAward`, for a block in other art.
void addAwardBlockPlaces(Handle block, Num rankY);

}  // namespace assets::fabs::families
