// The popup that asks for a pass, in the 426-high frame, centred near the origin.
//
//   families::passPopup()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab passPopup();

/// The prompt and the input in its box, for a popup with other buttons.
void addPassInput(Handle frame);

}  // namespace assets::fabs::families
