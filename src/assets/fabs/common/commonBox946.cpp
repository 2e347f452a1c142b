#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox946 {

/// The popup frame, 946 high.
Prefab createCommonBox946() { return families::popupFrame(946, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox946);
// The frame hangs from its origin, the centre of its title plate: the panel's top edge lies 38 above it and the panel
// reaches 908 below. A popup sets it at its own origin, or where it chooses; shown alone, the panel is centred.
FABS_PLACE(centred, createCommonBox946);
}  // namespace assets::fabs::common::commonBox946
