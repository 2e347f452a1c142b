#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::summitBtn {

/// The older yellow button with a larger caption.
Prefab createBtn() {
  Prefab root = families::oldCaptionButton("assets/image/button/btn153.png", 154, 67, 26);
  root.child("btn").at(1.6774, 0);
  return root;
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::summitBtn
