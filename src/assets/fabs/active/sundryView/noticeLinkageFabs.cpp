// The paged notice.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::sundryView::noticeLinkageFabs {
namespace {

/// Full screen: a picture between two arrows, with a toggle under it.
Prefab createMainView() {
  constexpr std::string_view kArrow = "assets/image/other/direction1.png";
  Prefab root;
  auto notice = root.insertWithTag("gMain", newGroup()).at(373.3659, 668.0755);
  notice.insertWithTag("_gBg", newGroup());
  notice.insertWithTag("_rectTap", newTouchArea(506.7315, 887.1439)).at(0, -32.2241);
  notice.insertWithTag("imgDateBg", newImage("assets/image/image9/image116.png"))
      .at(-253, -400, Left)
      .sized(446, 30)
      .alpha255(191);
  notice.insertWithTag("_richTextDate", newRichText({.size = 22, .color = color::orange})).at(-240, -400, Left);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/common/button/btn49.png")).at(679.7195, 211.2301);
  root.insertWithTag("_btnCheck", newOverButton(art::tickBox)).at(481.6585, 1136.096);
  root.insertWithTag("_txtTip1", newText({"today not show"})).at(660.7286, 1132.097, Right);
  root.insertWithTag("_imgArrowR", newImage(kArrow)).at(723.3669, 695.8835);
  root.insertWithTag("_imgArrowL", newImage(kArrow)).at(23.3761, 695.8859).rotated(180);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The paged notice, full screen in the coordinates of the 1334-high design: its notice "centred on the screen" at
// (373.3659, 668.0755), the arrows at the screen's edges beside it and the toggle under it. It has no background of
// its own, so on a taller screen it stands about the middle, the notice centred on that screen too.
FABS_PLACE(at(0, 0).aboutMiddle(), createMainView);
}  // namespace assets::fabs::active::sundryView::noticeLinkageFabs
