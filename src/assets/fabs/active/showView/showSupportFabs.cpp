// The page on which players support the pageant's venues.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::showView::showSupportFabs {
namespace {

/// Full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/35.png")).at(371.57, 0, Top).sized(750, 78);
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn50.png"))
      .at(0.9995 * W(), 0.0111 * H(), TopRight);
  root.insertWithTag("img_1", newImage("assets/newImage/common/box/3.png")).at(0.5 * W(), 0.0264 * H());
  root.insertWithTag("imgTitle", newImage("assets/image/scene2/show/title/title7.png")).at(0.5 * W(), 0.0354 * H());
  root.insertWithTag("_listScroll",
                     newScrollView({.topPadding = 10, .bottomPadding = 10, .horizontalScrollDisabled = true}))
      .at(104, 296.92, TopLeft)
      .sized(620, getRelativeOffsetY(910));
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The support view, full screen with its title strip, title picture and close button.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::active::showView::showSupportFabs
