#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::topView4 {

/// The bar in rank art, over the recruitment and servant screens.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage("assets/newImage/scene/rank/image/1.png")).sized(785, 78);
  root.insertWithTag("btnClose", newOverButton("assets/newImage/common/button/btn50.png")).at(375, 0.2671, Right);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the recruitment screens put it.
FABS_PLACE(at(375, 32).larger(edge::top | edge::sides,
                              "the 785 by 78 rank strip, centred 32 below the top edge, rises 7 above it and "
                              "overhangs each side by 17.5"),
           createTopView);
}  // namespace assets::fabs::common::topView4
