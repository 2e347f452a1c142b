#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView2 {

/// The narrow strip of the entry gates and maps.
Prefab createTopView() {
  Prefab root;
  families::addNarrowStrip(root);
  families::addWideCloseButton(root).sized(140, 60);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the screens that use it put it.
FABS_PLACE(at(375, 45), createTopView);
}  // namespace assets::fabs::common::topView2
