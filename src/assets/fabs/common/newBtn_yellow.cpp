#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::newBtn_yellow {

/// The button of a screen's main action.
Prefab createBtn() {
  return families::captionButton({"assets/newImage/common/button/btn2.png", {255, 249, 237}, {77, 52, 23}});
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::newBtn_yellow
