// The VIP offer that the home screen raises.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::homeVipView::homeVipViewFabs {
namespace {

/// A title, a countdown and a scrolling text, in the middle of the design canvas.
Prefab createMainView() {
  Prefab root;
  auto view = root.insertWithTag("_gView", newGroup()).at(375, 667);
  view.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/homeVip/bg/bg1.png", {500, 300, 600, 300}, 750, 1177}));
  view.insertWithTag("_gTitle", newGroup()).at(0, -390);
  view.insertWithTag("_btnJumpTo", newSwapButton("assets/newImage/common/button/btn83.png")).at(7, 479);
  view.insertWithTag("_txtJumpTo", newStrokeText({.text = "txt", .size = 29})).at(0, 476);
  view.insertWithTag("imgTimeBg", newImage("assets/newImage/common/other/countdownBottom.png")).at(0, -245);
  view.insertWithTag("_rtxtTime", newRichText({.size = 26})).at(0, -245);
  view.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn70.png")).at(315, -470);
  auto text = view.insertWithTag("scrollView", newVerticalScrollView(585, 465)).at(0, -190, Top);
  text.insertWithTag("_rtxtTxt", newRichText({.width = 585, .yDis = "15"})).at(292.5, 0, Top);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The home VIP popup, its panel centred on the design point (375, 667).
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::home::homeVipView::homeVipViewFabs
