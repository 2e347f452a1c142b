// The award popup and the achievement row of the cake pusher and the coin pusher.
//
//   Prefab root = families::pusherAwardFrame();
//   families::addAwardSlots(root);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The popup as far as its two tabs, each followed by its red dot.
Prefab pusherAwardFrame();

/// The origin is the row's top centre; `title` is where the title stands on its plate.
Prefab pusherAchievementRow(Point title);

}  // namespace assets::fabs::families
