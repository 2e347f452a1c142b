#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::common::commonBox1166 {

/// The popup frame, 1166 high whatever the factory's name says.
Prefab createCommonBox946() { return families::popupFrame(1166, families::FrameTrim::fixed); }

FABS_MODULE(createCommonBox946);
FABS_PLACE(row, createCommonBox946);
}  // namespace assets::fabs::common::commonBox1166
