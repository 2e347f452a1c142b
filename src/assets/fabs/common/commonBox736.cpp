#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox736 {

/// The popup frame, 736 high.
Prefab createCommonBox736() { return families::popupFrame(736, families::FrameTrim::natural); }

FABS_MODULE(createCommonBox736);
// The frame hangs from its origin, the centre of its title plate: the panel's top edge lies 38 above it and the panel
// reaches 698 below. A popup sets it at its own origin, or where it chooses; shown alone, the panel is centred.
FABS_PLACE(centred, createCommonBox736);
}  // namespace assets::fabs::common::commonBox736
