// One half of a two-way switch: a button 76 x 45 with an outlined caption.
//
//   group.insertWithTag("_btn_next", families::newSwitchButton()).at(38, 0);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Owned newSwitchButton();

}  // namespace assets::fabs::families
