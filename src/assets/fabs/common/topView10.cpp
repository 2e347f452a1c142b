#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView10 {

/// A bar with no close button; `gRule` is the place of the rule button.
Prefab createTopView() {
  Prefab root;
  families::addSecondStrip(root);
  root.insertWithTag("gRule", newGroup()).at(-295, 1);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the screens that use it put it.
FABS_PLACE(at(375, 39), createTopView);
}  // namespace assets::fabs::common::topView10
