// A mission's tile, from its top left corner: a framed picture over its stars, type and name, under an obtained stamp.
//
//   families::missionTile()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab missionTile();

}  // namespace assets::fabs::families
