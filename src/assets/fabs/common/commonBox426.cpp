#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox426 {

/// The popup frame, 426 high.
Prefab createCommonBox426() { return families::popupFrame(426, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox426);
FABS_PLACE(row, createCommonBox426);
}  // namespace assets::fabs::common::commonBox426
