// The home screen's overlay, its icons and cards, and the prompts that it shows over itself.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::homeView::homeViewFabs {
namespace {

constexpr int kColumnX = 165;

/// An activity's icon, centred on the origin.
Prefab createActiveIcon() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_gEffect", newGroup());
  root.insertWithTag("_gIconTip", newGroup()).at(0, 33);
  root.insertWithTag("_gIconMark", newGroup()).at(-30, -25);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(32, -30);
  return root;
}

/// A notice card, centred on the origin.
Prefab createNoticeItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  auto figure = root.insertWithTag("_gRole", newGroup());
  figure.insertWithTag("_container", newContainer(325.1295, 223.9977)).at(-162, 0);
  root.insertWithTag("_gTipBg", newGroup()).at(100, 0);
  root.insertWithTag("_gTip", newGroup()).at(100, 0);
  root.insertWithTag("_gBtn", newGroup()).at(100, 70);
  root.insertWithTag("img_2", newImage("assets/newImage/scene/notice/bg_top.png"));
  return root;
}

void addSideButtons(Handle root) {
  root.insertWithTag("_btnBg", newSprite9Image({"assets/newImage/scene/home/btnBg.png", {112, 29, 112, 29}}))
      .at(60, getRelativeOffsetY(1110), Bottom);
  root.insertWithTag("_btnProp", newImage("assets/newImage/scene/home/btn2.png")).at(60, getRelativeOffsetY(990));
  auto mail = root.insertWithTag("_gMail", newGroup()).at(60, getRelativeOffsetY(870));
  mail.insertWithTag("btnMail", newImage("assets/newImage/scene/home/btn3.png"));
  mail.insertWithTag("_imgMailRed", newImage(art::redDot)).at(32, -32);
  auto automatic = root.insertWithTag("_gAuto", newGroup()).at(60, getRelativeOffsetY(750));
  automatic.insertWithTag("btnAuto", newImage("assets/newImage/scene/home/btn_xsy.png"));
  automatic.insertWithTag("_imgAutoRed", newImage(art::redDot)).at(32, -32);
}

/// The controls at the edges of the home screen, full screen.
Prefab createMainUI() {
  Prefab root;
  addSideButtons(root);
  auto scene = root.insertWithTag("_g_pScene", newGroup()).at(668.6825, getRelativeOffsetY(1129.12));
  scene.insertWithTag("_btn_scene", newTintButton("assets/newImage/scene/home/btn5.png"));
  scene.insertWithTag("img_5", newImage("assets/newImage/scene/home/tip1.png")).at(6, 0);
  root.insertWithTag("_gTopUI", newGroup());
  root.insertWithTag("_gBottom", newGroup());
  root.insertWithTag("_gActiveUI", newGroup());
  return root;
}

Owned newPromptBanner() {
  return newSprite9Image({"assets/newImage/common/bg/11.png", {143, 247, 143, 247}, 750, 298});
}

/// The prompt to renew a card, centred on the origin.
Prefab createRenewCard() {
  Prefab root;
  root.insertWithTag("_imgBg", newPromptBanner());
  root.insertWithTag("_rtxtTip1", newRichText()).at(0, -50);
  root.insertWithTag("_rtxtTip2", newRichText({.width = 620, .align = 0.5, .yDis = "3"})).at(0, 10);
  root.insertWithTag("_btnGo", common::commonBtn::btn_pruple::createBtn()).at(0, 95);
  return root;
}

/// The prompt at the end of a chapter, centred on the origin.
Prefab createChapterEndPop() {
  Prefab root;
  root.insertWithTag("img_bg", newPromptBanner());
  root.insertWithTag("_txt_tip1", newRichText({.width = 620, .align = 0.5, .yDis = "24"}));
  root.insertWithTag("_txt_tip2", newRichText({.align = 0.5})).at(0, 60, Top);
  return root;
}

void addSentItem(Handle root) {
  root.insertWithTag("img_3", newImage("assets/newImage/common/title/cn_title18.png")).at(0, -85);
  root.insertWithTag("_txtInfo", newRichText({.width = 600, .align = 0.5, .yDis = "4"})).at(0, 5);
  root.insertWithTag("_gIcon", newGroup()).at(0, 120);
}

/// Says that an item was sent; centred on the origin.
Prefab createSendPropPop1() {
  Prefab root;
  root.insertWithTag("img_1", newImage(art::banner)).sized(750, 514);
  addSentItem(root);
  return root;
}

/// The same popup, lengthened downwards by a two-column list.
Prefab createSendPropPop2() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/treasureShip/image/img70.png";
  Prefab root;
  root.insertWithTag("img_1", newSprite9Image({art::banner, {360, 247, 87, 247}, 750, 930})).at(0, -257, Top);
  addSentItem(root);
  root.insertWithTag("imgTipBg", newImage(art::shade)).at(0, 220).sized(257, 45);
  root.insertWithTag("imgR", newImage(kOrnament)).at(200, 220).mirrored();
  root.insertWithTag("imgL", newImage(kOrnament)).at(-200, 220);
  root.insertWithTag("_txtTip1", newRichText({.size = 26})).at(0, 220);
  root.insertWithTag("img_67", newSprite9Image({"assets/newImage/scene/home/img10.png", {64, 222, 36, 222}}))
      .at(0, 255, Top)
      .height(380);
  root.insertWithTag("_txtTip2", newRichText()).at(-kColumnX, 280);
  root.insertWithTag("_txtTip3", newRichText()).at(kColumnX, 280);
  root.insertWithTag("_cusListView", newColumnList({.width = 670, .height = 325})).at(0, 305, Top);
  return root;
}

/// A row of that list, centred on the origin.
Prefab createSendPropPop2Item() {
  Prefab root;
  root.insertWithTag("rect_3", newTouchArea(670, 68));
  root.insertWithTag("_txtInfo1", newRichText({.size = 22, .width = 330, .align = 0.5, .yDis = "2"})).at(-kColumnX, 0);
  root.insertWithTag("_txtInfo2", newRichText({.size = 22})).at(kColumnX, 0);
  root.insertWithTag("img_68", newImage(art::line)).at(0, 34).width(670);
  return root;
}

/// The card of an honour's red packet, full screen around the middle.
Prefab createHonorRedPacket() {
  Prefab root;
  auto card = root.insertWithTag("g_9", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  card.insertWithTag("_g_role", newGroup()).at(375, -667);
  card.insertWithTag("img_4", newImage("assets/newImage/scene/home/img11.png")).at(375, -400).sized(750, 334);
  card.insertWithTag("img_6", newImage("assets/image/user/title/6378.png")).at(375, -545).scaled(1.35);
  card.insertWithTag("_txt_name", newRichText({.size = 36})).at(375, -420);
  card.insertWithTag("_txt_bless", newRichText({.size = 30})).at(375, -355);
  card.insertWithTag("_txt_tip", newRichText({.size = 26})).at(670, -200, Right);
  card.insertWithTag("_checkNo", newTickBox("over")).at(700, -200);
  return root;
}

}  // namespace

FABS_MODULE(createActiveIcon, createNoticeItem, createMainUI, createRenewCard, createChapterEndPop, createSendPropPop1,
            createSendPropPop2, createSendPropPop2Item, createHonorRedPacket);
// An activity icon goes into the overlay's `_gActiveUI`, the slot group "for the activity icons", a layer at the
// screen's top-left corner in which the controller places each icon itself: until then it stands at that corner,
// about its centre.
FABS_PLACE(in("createMainUI", "_gActiveUI")
               .centredOnOrigin()
               .larger(edge::left | edge::top,
                       "its layer waits at the top-left corner until the controller places it, and it lies about that"),
           createActiveIcon);
// No holder is named for the notice card, centred on its origin.
FABS_PLACE(popup, createNoticeItem);
// The home overlay, in the coordinates of the design canvas, its origin at the screen's top-left corner; and the
// honour red-packet card, full screen, kept relative to the screen's vertical middle.
FABS_PLACE(screen, createMainUI, createHonorRedPacket);
// The banners and the first gift popup are centred on their origin.
FABS_PLACE(popup, createRenewCard, createChapterEndPop, createSendPropPop1);
// As the first gift popup, laid out about its origin, its backdrop hanging from 257 above it to 673 below.
FABS_PLACE(popup.larger((edge::top | edge::bottom).onShort(),
                        "the 930-high backdrop reaches a few units below a short screen's foot"),
           createSendPropPop2);
// A row 670 wide and 68 high, centred on its origin.
FABS_PLACE(in("createSendPropPop2", "_cusListView").box(670, 68, 335, 34), createSendPropPop2Item);
}  // namespace assets::fabs::home::homeView::homeViewFabs
