// The lower line of a recharge tier's row: the amount over a progress bar, and right of them the claim button, the
// recharge button and the claimed stamp over one another.
//
//   families::addRechargeProgress(root, {245, 48}).at(357.9659, 196.8118);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Owned newRechargeBar(Num width);

/// Returns the group `_gDowm`, which belongs on the row's centre line; `buttons` is a place within it.
Handle addRechargeProgress(Handle row, Point buttons);

}  // namespace assets::fabs::families
