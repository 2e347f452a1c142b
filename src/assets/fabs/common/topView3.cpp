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
FABS_PLACE(at(375, 32), createTopView);
}  // namespace assets::fabs::common::topView3
