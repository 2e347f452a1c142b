#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::topView3 {

/// The bar of the award popups.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage(art::titlePlate)).width(750);
  root.insertWithTag("btnClose", newOverButton(art::closeButton)).at(375, 0, Right);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the screens that use it put it.
FABS_PLACE(at(375, 32), createTopView);
}  // namespace assets::fabs::common::topView3
