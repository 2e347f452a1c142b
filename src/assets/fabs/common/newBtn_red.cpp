#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::newBtn_red {

/// The button of a cancelling or hostile action.
Prefab createBtn() {
  return families::captionButton({"assets/newImage/common/button/btn3.png", {255, 240, 237}, {104, 39, 26}});
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::newBtn_red
