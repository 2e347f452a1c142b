// The regions that several top bars have in common.
//
//   families::addNarrowStrip(root);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A strip `imgTopBg` with a title plate, and a close button that hangs from it by a tail.
Prefab hangingButtonBar(std::string_view strip, Point button, Point tail);

Handle addNarrowStrip(Handle bar);
Handle addWideCloseButton(Handle bar);
/// `imgTopBg2`, the other background of the activity bar.
Handle addSecondStrip(Handle bar);

}  // namespace assets::fabs::families
