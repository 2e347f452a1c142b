#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox736 {

/// The popup frame, 736 high.
Prefab createCommonBox736() { return families::popupFrame(736, families::FrameTrim::natural); }

FABS_MODULE(createCommonBox736);
FABS_PLACE(row, createCommonBox736);
}  // namespace assets::fabs::common::commonBox736
