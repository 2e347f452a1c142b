#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::btn_yellow {

/// The older yellow button.
Prefab createBtn() { return families::oldCaptionButton("assets/image/button/btn153.png", 154, 67); }

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::btn_yellow
