// A buff on offer, 660 x 150 around its origin: an icon slot, three lines, and a buy button over a bought stamp.
//
//   families::buffRow()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab buffRow();

/// The touch area and the faint rule along the row's foot.
void addBuffRowGround(Handle row, Num height, Num ruleY);

}  // namespace assets::fabs::families
