// A row of cards to choose from, over OK and Cancel, in the 946-high frame. The origin is the title plate.
//
//   families::choosePopup()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab choosePopup();

}  // namespace assets::fabs::families
