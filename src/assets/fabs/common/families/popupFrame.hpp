// The standard popup window: a panel 704 wide, a title plate and a close button. The origin is the plate's centre.
//
//   families::popupFrame(946, families::FrameTrim::fixed)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Whether the title plate and the close button have a size of their own or that of their art.
enum class FrameTrim { fixed, natural };

Prefab popupFrame(Num height, FrameTrim trim);

}  // namespace assets::fabs::families
