#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::activeTitle {

/// An activity's title bar, with its top edge on the origin.
Prefab createTitle() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::imperialStrip, {22, 245, 22, 245}})).at(-4, 32.9979).sized(744, 67);
  root.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton))
      .at(380.9957, -0.0071, TopRight)
      .sized(166, 70);
  root.insertWithTag("_btnRule", newTintButton("assets/image/scene/ring/button/btn1.png"))
      .at(-316.3539, 29.6944)
      .sized(49, 47)
      .hidden();
  root.insertWithTag("_txtTitle", newStrokeText({.text = "标题", .size = 30, .strokeColor = {155, 107, 81}})).at(0, 28);
  return root;
}

FABS_MODULE(createTitle);
// The bar's top edge lies on its origin, on the screen's centre line at the top.
// The close button, right-aligned at x 381, overhangs the 744-wide bar's right end by 13.
FABS_PLACE(at(375, 0).larger(edge::right, "the close button reaches 6 past the right edge"), createTitle);
}  // namespace assets::fabs::common::activeTitle
