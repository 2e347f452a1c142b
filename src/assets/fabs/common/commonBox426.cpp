#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox426 {

/// The popup frame, 426 high.
Prefab createCommonBox426() { return families::popupFrame(426, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox426);
// The frame hangs from its origin, the centre of its title plate: the panel's top edge lies 38 above it and the panel
// reaches 388 below. A popup sets it at its own origin, or where it chooses; shown alone, the panel is centred.
FABS_PLACE(centred, createCommonBox426);
}  // namespace assets::fabs::common::commonBox426
