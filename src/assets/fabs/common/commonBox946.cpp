#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox946 {

/// The popup frame, 946 high.
Prefab createCommonBox946() { return families::popupFrame(946, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox946);
FABS_PLACE(row, createCommonBox946);
}  // namespace assets::fabs::common::commonBox946
