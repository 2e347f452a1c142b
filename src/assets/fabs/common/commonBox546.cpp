#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox546 {

/// The popup frame, 546 high.
Prefab createCommonBox546() { return families::popupFrame(546, families::FrameTrim::natural); }

FABS_MODULE(createCommonBox546);
FABS_PLACE(row, createCommonBox546);
}  // namespace assets::fabs::common::commonBox546
