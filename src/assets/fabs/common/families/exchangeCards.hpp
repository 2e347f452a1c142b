// The cards on which an item is exchanged for score: its picture, name, count and price, and the button.
//
//   families::smallExchangeCard(color::name)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// 657 x 274, from its top left corner.
Prefab wideExchangeCard(Color price = color::white);
/// Hangs from the origin.
Prefab smallExchangeCard(Color price = color::white);

}  // namespace assets::fabs::families
