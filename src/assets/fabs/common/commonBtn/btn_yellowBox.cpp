#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::common::commonBtn::btn_yellowBox {

/// The yellow box button of the event lines' dungeons.
Prefab createBtn() {
  constexpr Color fill{255, 243, 224}, outline{99, 68, 18};
  Prefab root;
  root.insertWithTag("btn", newTintButton("assets/newImage/scene/fjBailiqi/btn/btn2.png"));
  auto caption =
      newStrokeText({.text = families::kButtonCaption, .size = 32, .color = fill, .strokeColor = outline, .offset = 2});
  root.insertWithTag("tip", std::move(caption)).at(-0.0002, -9.0001);
  return root;
}

FABS_MODULE(createBtn);
// A button of two children, both centred on its origin.
FABS_PLACE(popup, createBtn);
}  // namespace assets::fabs::common::commonBtn::btn_yellowBox
