// The frameless popup that tells a result: a band under a title, over a glow, with three lines and the group `_gAward`
// in the group `gInfo`. It lies around its origin.
//
//   families::damageResultPopup()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The three lines start as `text`.
Prefab damageResultPopup(std::string_view text = kPlaceholder);

/// All but the lines and the awards. Returns the empty group `gInfo` for them.
Handle addDamageResultBand(Handle root, Num height = 330, Num infoY = 40, Num titleY = -50);

}  // namespace assets::fabs::families
