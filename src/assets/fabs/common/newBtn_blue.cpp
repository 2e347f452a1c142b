#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::newBtn_blue {

/// The button of a secondary action.
Prefab createBtn() {
  return families::captionButton({"assets/newImage/common/button/btn5.png", {237, 249, 255}, {23, 52, 77}});
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::newBtn_blue
