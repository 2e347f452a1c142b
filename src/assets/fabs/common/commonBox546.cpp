#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox546 {

/// The popup frame, 546 high.
Prefab createCommonBox546() { return families::popupFrame(546, families::FrameTrim::natural); }

FABS_MODULE(createCommonBox546);
// The frame hangs from its origin, the centre of its title plate: the panel's top edge lies 38 above it and the panel
// reaches 508 below. A popup sets it at its own origin, or where it chooses; shown alone, the panel is centred.
FABS_PLACE(centred, createCommonBox546);
}  // namespace assets::fabs::common::commonBox546
