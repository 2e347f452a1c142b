#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::commonBtn::btn_pruple {

/// The purple button, for checking and searching.
Prefab createBtn() {
  return families::captionButton({"assets/newImage/common/button/btn4.png", {236, 239, 255}, {21, 30, 49}});
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::commonBtn::btn_pruple
