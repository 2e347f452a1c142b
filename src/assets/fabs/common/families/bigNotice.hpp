// The notice of a big prize, 750 wide and centred on the origin: a title over a clipped figure, a band, the prize's
// framed icon at the right and a plate that tells what was won.
//
//   families::bigNotice(families::PrizeIcon::framed)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Whether the notice has `_gBigIcon` and its frame.
enum class PrizeIcon { framed, none };

Prefab bigNotice(PrizeIcon icon);

}  // namespace assets::fabs::families
