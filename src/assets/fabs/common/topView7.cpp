#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView7 {

/// An activity's bar with a second background in reserve; `gRule` is the place of the rule button.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage("assets/newImage/common/box/37.png")).at(0, -3).sized(750, 73);
  families::addSecondStrip(root).hidden();
  root.insertWithTag("btnClose", newTintButton("assets/newImage/common/button/btn53.png")).at(375.0001, -5.5, Right);
  root.insertWithTag("gRule", newGroup()).at(-275, 1);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the screens that use it put it.
FABS_PLACE(at(375, 39), createTopView);
}  // namespace assets::fabs::common::topView7
