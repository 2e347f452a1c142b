// The hidden pack.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hiddenGiftView::hideGiftViewFabs {
namespace {

/// The pack's picture around the origin, and a hidden panel that asks whether to go on.
Prefab createHideRmbGiftView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/hideGift/bg.png")).at(0, -79.9943);
  root.insertWithTag("_gRes", newGroup()).at(0, -40);
  root.insertWithTag("_imgResTip", newImage("assets/image/scene2/hideGift/cn_resTip.png")).at(110, -40).width(51);
  root.insertWithTag("_gEffect", newGroup()).at(0, -42);
  root.insertWithTag("_imgLight", newImage("assets/image/scene2/hideGift/img1.png")).at(-190, -80);
  auto tip = root.insertWithTag("_gTip", newGroup()).at(0, 260).hidden();
  tip.insertWithTag("imgTipBg", newImage("assets/image/scene2/hideGift/bg2.png"));
  tip.insertWithTag("_txtGo", newRichText()).at(0, -60);
  tip.insertWithTag("_txtTip", newText({.color = {156, 156, 154}})).at(0, -20);
  tip.insertWithTag("_btnGo", common::btn_yellow::createBtn()).at(-120, 50);
  tip.insertWithTag("_btnCancel", common::btn_red::createBtn()).at(120, 50);
  return root;
}

}  // namespace

FABS_MODULE(createHideRmbGiftView);
// The hidden pack is laid out around its origin, which the controller puts at the middle; its picture is centred 80
// above the origin and its tip panel below it is hidden at first.
FABS_PLACE(popup.offCentre(edge::top,
                           "the pack's picture is centred 80 above the origin and the tip panel below it is hidden "
                           "at first"),
           createHideRmbGiftView);
}  // namespace assets::fabs::active::hiddenGiftView::hideGiftViewFabs
