#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView9 {

/// The narrow strip with a title plate.
Prefab createTopView() {
  Prefab root;
  families::addNarrowStrip(root);
  root.insertWithTag("img_1", newImage("assets/newImage/common/other/titleBg1.png"));
  families::addWideCloseButton(root);
  return root;
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where most of the screens that use it put it.
FABS_PLACE(at(375, 38).larger(edge::top,
                              "the 56-high strip, centred 17 above the origin 38 below the top edge, rises 7 "
                              "above it"),
           createTopView);
}  // namespace assets::fabs::common::topView9
