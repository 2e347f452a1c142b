// A book in a two-column list, 280 wide: its icon over its stars, and beside them its name and effect. The origin is
// the top-left corner.
//
//   families::bookPreviewItem()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab bookPreviewItem(Num height = 110);

}  // namespace assets::fabs::families
