#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox1166 {

/// The popup frame, 1166 high whatever the factory's name says.
Prefab createCommonBox946() { return families::popupFrame(1166, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox946);
// The frame hangs from its origin, the centre of its title plate: the panel's top edge lies 38 above it and the panel
// reaches 1128 below. A popup sets it at its own origin, or where it chooses; shown alone, the panel is centred.
FABS_PLACE(centred, createCommonBox946);
}  // namespace assets::fabs::common::commonBox1166
