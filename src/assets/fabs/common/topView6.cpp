#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::topView6 {

/// An activity's bar with a title plate; `gRule` is the place of the rule button.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage("assets/newImage/common/box/35.png")).sized(750, 78);
  root.insertWithTag("imgTitleBg", newSprite9Image({"assets/newImage/common/box/36.png", {28, 91, 23, 107}}))
      .at(0.3485, 0);
  root.insertWithTag("btnClose", newOverButton("assets/newImage/common/button/btn50.png")).at(375, 10.5, Right);
  root.insertWithTag("gRule", newGroup()).at(-275, 11.5232);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the screens that use it put it.
FABS_PLACE(at(375, 38), createTopView);
}  // namespace assets::fabs::common::topView6
