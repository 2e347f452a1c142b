#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::btn_red {

/// The older red button.
Prefab createBtn() { return families::oldCaptionButton("assets/image/button/btn154.png", 167, 73); }

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::btn_red
