// A slot `_gOne` for an award's icon, on the origin, under a ribbon that carries `_txtNum` across its top-left corner.
//
//   families::chanceAwardIcon()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab chanceAwardIcon();

}  // namespace assets::fabs::families
