// The first recharge: its tab strip, its four reward pages and their award panel, and the VIP and service pages.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::firstChargeView::firstChargeViewFabs {
namespace {

constexpr std::string_view kClaimedStamp = "assets/image/tip/tip22.png";
constexpr Point kTitlePlace{375, 194};

/// Full screen; the current page goes into `_gView`, behind the bar and the tabs.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gView", newGroup());
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/firstCharge/bg/bg1.jpg"))
      .at(375, getRelativeOffsetY(1341), Bottom)
      .sized(750, 203);
  CusListOptions tabs{.width = 750, .height = 150, .lineCount = 1, .lineGap = 0, .columnGap = 0, .topPadding = 8};
  root.insertWithTag("_gCusListView", newRowList(tabs)).at(0, getRelativeOffsetY(1295), BottomLeft);
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(20, getRelativeOffsetY(1229)).mirrored();
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(730, getRelativeOffsetY(1229));
  return root;
}

/// A tab, from its top-left corner.
Prefab createItem() {
  Prefab root;
  root.insertWithTag("_gBtn", newGroup()).at(72.25, 69.5);
  root.insertWithTag("_imgWood", newImage("assets/newImage/scene/firstCharge/other/itemImg.jpg")).at(150.5, 62);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(118, 25);
  return root;
}

void addAwardHolder(Handle page) { page.insertWithTag("_gAward", newGroup()).at(0, getRelativeOffsetY(1326)); }

/// The page of the servant, full screen.
Prefab createFirstCharge() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/firstCharge/bg/bgType1.jpg")).height(1623);
  root.insertWithTag("_imgTitle1", newImage("assets/newImage/scene/firstCharge/title/titleType1.png")).at(kTitlePlace);
  root.insertWithTag("_imgTitle2", newImage("assets/newImage/scene/firstCharge/title/titleType1_1.png"))
      .at(kTitlePlace);
  root.insertWithTag("imgServant", newImage("assets/newImage/scene/firstCharge/other/imgServant.png"))
      .at(412, getRelativeOffsetY(484));
  root.insertWithTag("imgNameBg", newImage("assets/image/bg/bg167.png")).at(140, getRelativeOffsetMiddleY(374));
  root.insertWithTag("imgName", newImage("assets/image/servant/name3/24.png"))
      .at(142, getRelativeOffsetMiddleY(371))
      .scaled(0.6);
  root.insertWithTag("imgBadge", newImage("assets/newImage/scene/welfare/info/v1.png"))
      .at(570, getRelativeOffsetMiddleY(674));
  addAwardHolder(root);
  return root;
}

/// The page of the upgrade to level 100, full screen.
Prefab createUpgradeToHundred() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/firstCharge/bg/bgType2.jpg")).height(1623);
  root.insertWithTag("_txtYinPiao", newText({.text = "txt", .size = 30, .color = {254, 233, 90}}))
      .at(150, getRelativeOffsetMiddleY(314));
  root.insertWithTag("_gTitle", newGroup()).at(kTitlePlace);
  root.insertWithTag("_txtProp2", newText({.color = color::green})).at(375, getRelativeOffsetMiddleY(692));
  addAwardHolder(root);
  return root;
}

/// The page of the conferred title, full screen.
Prefab createTitleConferred() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/firstCharge/bg/bgType3.jpg")).height(1623);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/firstCharge/title/titleType3.png")).at(kTitlePlace);
  root.insertWithTag("imgConferred", newImage("assets/newImage/scene/firstCharge/title/title1.png"))
      .at(375, getRelativeOffsetMiddleY(684));
  addAwardHolder(root);
  return root;
}

/// The page of the five-star skin, full screen.
Prefab createFiveStarSkin() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/firstCharge/bg/bgType4.jpg"));
  root.insertWithTag("imgStage", newImage("assets/newImage/scene/firstCharge/bg/bg3.png"))
      .at(375, getRelativeOffsetY(482))
      .sized(750, 572);
  root.insertWithTag("_gSkin", newGroup()).at(375, getRelativeOffsetY(494)).scaled(1.3);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/firstCharge/title/titleType4.png")).at(kTitlePlace);
  root.insertWithTag("imgNotes", newImage("assets/newImage/scene/firstCharge/other/silverNotes.png"))
      .at(620, getRelativeOffsetY(592));
  root.insertWithTag("_txtProp2", newText({.text = "label", .color = color::green}))
      .at(730, getRelativeOffsetY(669), Right);
  double nameY = getRelativeOffsetY(689);
  Sprite9Options plate{"assets/newImage/common/image9/img25.png", {12, 70, 12, 70}, 265, 52};
  root.insertWithTag("imgNameBg", newSprite9Image(plate)).at(375, nameY).alpha255(178);
  root.insertWithTag("_txtName", newText({.text = ""})).at(325, nameY, Left);
  root.insertWithTag("_gSkinLvIcon", newGroup()).at(295, nameY).scaled(0.65);
  addAwardHolder(root);
  return root;
}

/// The award panel, which stands on a page's `_gAward`.
Prefab createShowAward() {
  constexpr Point kClaim{375, -285};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/firstCharge/bg/bg2.png")).at(375, -360).sized(750, 416);
  root.insertWithTag("_imgGet", newImage(kClaimedStamp)).at(kClaim).scaled(0.8);
  ButtonOptions claim{.default_ = "assets/newImage/scene/welfare/image/btnGet.png",
                      .over = "assets/newImage/scene/welfare/image/btnGet_over.png",
                      .text = "label",
                      .size = 22,
                      .isStroke = true,
                      .strokeColor = {99, 67, 35}};
  root.insertWithTag("_btnGet", newButton(claim)).at(kClaim).scaled(1.1);
  root.insertWithTag("_txtRechargeTip", newText()).at(375, -220);
  root.insertWithTag("_txtLogin", newText({.color = {254, 233, 89}})).at(375, -295);
  root.insertWithTag("_gAward", newGroup()).at(375, -411);
  auto choices = root.insertWithTag("_gBtnList", newGroup());
  for (int i = 1; i <= 3; ++i) {
    auto choice = choices.insertWithTag(Joined("gBtn", i), newGroup()).at(375 + 132 * (i - 2), -546);
    choice.insertWithTag("btn", newSwapButton("assets/newImage/scene/firstCharge/btn/btn_sc.png"));
    choice.insertWithTag("gTitle", newGroup());
    choice.insertWithTag("gEffect", newGroup());
  }
  root.insertWithTag("_gAwardEffect", newGroup()).at(kClaim);
  return root;
}

/// The VIP reward page, around its origin.
Prefab createVipView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gServant", newGroup()).at(0, 120.03);
  root.insertWithTag("_gAni", newGroup());
  Sprite9Options shade{"assets/newImage/scene/welfare/image/mask.png", {324, 247, 324, 247}, 750};
  root.insertWithTag("imgShade", newSprite9Image(shade)).at(0, 422, Bottom).height(getRelativeOffsetHeight(984));
  root.insertWithTag("_gBox", newGroup()).at(0, 14);
  root.insertWithTag("_gBoxEffect", newGroup()).at(0, 14);
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, 410);
  bottom.insertWithTag("imgPlate", newImage("assets/newImage/scene/welfare/image/newBottom.png"))
      .anchor(Top)
      .sized(750, 295);
  bottom.insertWithTag("imgTip", newImage("assets/newImage/scene/welfare/image/img12.png")).at(-377.9999, 3, TopLeft);
  root.insertWithTag("_gProp", newGroup()).at(0, 488);

  auto claim = root.insertWithTag("gBtn", newGroup());
  ButtonOptions button{.default_ = {"assets/newImage/common/button/btn2.png", kButtonInsets, 206, 84},
                       .over = {"assets/newImage/common/button/btn2_over.png", kButtonInsets, 206, 84},
                       .text = "label",
                       .size = 30,
                       .isStroke = true,
                       .strokeColor = {136, 99, 57},
                       .strokeOverColor = color::black};
  claim.insertWithTag("_btn", newButton(button)).at(0, 640).scaled(0.8);
  claim.insertWithTag("_imgGet", newImage(kClaimedStamp)).at(0, 640).scaled(0.8);
  root.insertWithTag("_txtDownTip", newText({.text = "label"})).at(0, 585);
  return root;
}

/// What the service asks of the player. The controller lines up the parts of `_g_limit`.
void addServiceTerms(Handle root) {
  auto terms = root.insertWithTag("_g_old", newGroup());
  terms.insertWithTag("imgHeading", newImage("assets/newImage/scene/welfare/other/img6.png")).at(0, -520.309);
  terms.insertWithTag("imgSubheading", newImage("assets/newImage/scene/welfare/other/img5.png")).at(0, -485.1168);
  terms.insertWithTag("_img_txt3", newImage("assets/newImage/scene/welfare/other/img7.png")).at(0, -533.5632);
  auto limit = terms.insertWithTag("_g_limit", newGroup()).at(-6.0623, -531.613);
  limit.insertWithTag("_img_txt", newImage("assets/newImage/scene/welfare/other/img1.png"));
  limit.insertWithTag("_g_num", newGroup());
  limit.insertWithTag("_g_limitType", newGroup());
  limit.insertWithTag("_img_txt4", newImage("assets/newImage/scene/welfare/other/img4.png"));
  terms.insertWithTag("_txt_need", newRichText({.width = 606.2607, .align = 0.5, .yDis = "3"})).at(0, 374.1515);
  Sprite9Options bar{"assets/newImage/scene/welfare/image/img18.png", {9, 9, 9, 9}, 377.231, 55.6154};
  terms.insertWithTag("imgBar1", newSprite9Image(bar)).at(0, -108.4724);
  terms.insertWithTag("imgBar2", newSprite9Image(bar)).at(0, -42.0234);
  terms.insertWithTag("_txt_tip", newText({.size = 28})).at(0, -108.4724);
}

/// The service page, centred on its origin.
Prefab createServiceView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/welfare/bg/bg_kf.jpg")).sized(750, 1624);
  root.insertWithTag("imgFrame1", newImage("assets/newImage/scene/welfare/image/img16.png")).at(0, -290.0001);
  root.insertWithTag("imgFrame2", newImage("assets/newImage/scene/welfare/image/img17.png")).at(0, -285.0001);
  root.insertWithTag("_img_lianzi", newImage("assets/newImage/scene/welfare/bg/top_kf.png"))
      .at(0, -609.2017, Top)
      .sized(750, 457);
  root.insertWithTag("_g_head", newGroup()).at(0, -285.0001).scaled(0.77);
  root.insertWithTag("_btn_goto", common::newBtn_yellow::createBtn()).at(0, 403.0283);
  auto letter = root.insertWithTag("_cs_text", newCusScrollView({497, 428})).at(0, -143.6108, Top).hidden();
  RichTextOptions text{.width = 482.1346, .color = {31, 16, 16}, .yDis = "7"};
  letter.insertWithTag("_txt_service", newRichText(text)).at(7.0753, 7.232605, TopLeft);
  addServiceTerms(root);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItem, createFirstCharge, createUpgradeToHundred, createTitleConferred,
            createFiveStarSkin, createShowAward, createVipView, createServiceView);
// `_gView` is "an empty group at the origin: the holder of the current page. ... The four reward pages are built for
// it."
FABS_PLACE(in("createMainView", "_gView"), createFirstCharge, createUpgradeToHundred, createTitleConferred,
           createFiveStarSkin);
// A tab of the strip, laid out right and down from its origin: nothing states its size, so it is taken as its wooden
// plate's, centred at (150.5, 62), 301 by 124 from its top-left corner, the red dot at its upper right.
FABS_PLACE(in("createMainView", "_gCusListView").box(301, 124), createItem);
// "The award panel: all its children lie above its origin (negative y) and are centred on x 375, so that the panel
// stands on a page's `_gAward` group", "at x 0 and `getRelativeOffsetY(1326)` (8 units above the foot of the
// screen)".
FABS_PLACE(in("createFirstCharge", "_gAward"), createShowAward);
// The service page is laid out around its origin, its 750 x 1624 background centred there.
FABS_PLACE(popup, createServiceView);
// The main view is laid out in screen coordinates, x 375 the centre line and y growing downwards from the top.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 7 below the bottom edge"), createMainView);
// The VIP page is "laid out around its origin", as the service page is; where the controller puts that origin is not
// said, so it stands at the middle of the screen. Its bottom plate hangs to 705 below it, and its shade, anchored 422
// below it, grows upwards by the whole of a taller screen's extra height.
FABS_PLACE(popup.larger(edge::bottom.onShort() | edge::top.onTall(),
                        "the bottom plate reaches 38 below a 1334 screen's foot, and on a taller one the shade, grown "
                        "by all of the extra height, reaches 40 above its top"),
           createVipView);
}  // namespace assets::fabs::active::firstChargeView::firstChargeViewFabs
