#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::btn_commonTitle {

/// An image button with a bitmap-font caption.
Prefab createBtn() {
  Prefab root;
  root.insertWithTag("btn", newButton({"assets/newImage/scene/wujDungeon/btn/btn2.png"}));
  root.insertWithTag("bm_tip", newBMText({.size = 64, .font = font::commonTitle, .charSpace = -5}));
  return root;
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::btn_commonTitle
