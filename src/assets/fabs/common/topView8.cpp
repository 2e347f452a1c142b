#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::topView8 {

/// The home strip, which hangs below the origin. The controller shows one of its two buttons.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage("assets/newImage/common/box/38.png")).anchor(Top).sized(750, 98);
  root.insertWithTag("_gTitle", newGroup()).at(0, 69);
  root.insertWithTag("btnBack", newTintButton("assets/newImage/common/button/btn55.png")).at(375, 64, Right);
  root.insertWithTag("btnOut", newTintButton("assets/newImage/common/button/btn54.png")).at(375, 64, Right);
  return root;
}

FABS_MODULE(createTopView);
// This bar's strip is "anchored at its top centre (0.5, 0) at the origin: the strip hangs below the origin", and the
// home top puts it "at the origin": it hangs from the middle of the screen's top edge.
FABS_PLACE(at(375, 0), createTopView);
}  // namespace assets::fabs::common::topView8
