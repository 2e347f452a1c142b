// A minigame's stamina, centred on the origin: a countdown on a plate, with the add button at its right end.
//
//   families::staminaStrip("assets/newImage/common/image9/img7.png", 220, 33)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab staminaStrip(std::string_view plate, Num width, Num height);

}  // namespace assets::fabs::families
