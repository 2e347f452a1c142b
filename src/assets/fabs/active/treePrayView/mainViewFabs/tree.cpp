// One tree's view, the gold view and their popups.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treePrayView::mainViewFabs {
namespace {

constexpr std::string_view kClose = "assets/newImage/scene/treePray/btn/btn2.png";

void addTreeTexts(Handle panel) {
  constexpr int kLeft = -290, kNextEffectY = 100, kNextNumberY = 272;
  auto texts = panel.insertWithTag("gText", newGroup());
  texts.insertWithTag("_txtLv", newRichText()).at(0, 25);
  texts.insertWithTag("_txtTip", newRichText()).at(0, 198);
  auto effects = texts.insertWithTag("_gEffect", newGroup());
  effects.insertWithTag("_txtCurEffect", newRichText()).at(kLeft, 66, Left);
  effects.insertWithTag("_txtNextEffect", newRichText()).at(kLeft, kNextEffectY, Left);
  auto numbers = texts.insertWithTag("_gNum", newGroup());
  numbers.insertWithTag("_txtCurNum", newRichText()).at(kLeft, 238, Left);
  numbers.insertWithTag("_txtNextNum", newRichText()).at(kLeft, kNextNumberY, Left);
  texts.insertWithTag("_txtMaxEffect", newRichText()).at(kLeft, kNextEffectY, Left);
  texts.insertWithTag("_txtMaxNum", newRichText()).at(kLeft, kNextNumberY, Left);
  texts.insertWithTag("_txtTip2", newRichText()).at(300, 365, Right);
  texts.insertWithTag("_txtTip3", newRichText()).at(312, 405, Right);
  texts.insertWithTag("_txtTime", newRichText()).at(0, -40);
}

void addTreePanel(Handle root) {
  auto newMessageBand = [](Num height) {
    return newCusScrollView(
        {.width = 750, .height = height, .horizontalScrollDisabled = true, .verticalScrollDisabled = true});
  };
  auto panel = root.insertWithTag("Group_1559", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  panel.insertWithTag("_gBg", newGroup()).at(0, -30);
  panel.insertWithTag("_imgGift", newImage("assets/newImage/scene/znqGift/event/4/img1.png")).at(150, -330, Top);
  panel.insertWithTag("_cusScrollView", newMessageBand(300)).at(0, -330);
  panel.insertWithTag("_cusScrollViewMy", newMessageBand(50)).at(0, -195);
  panel.insertWithTag("_btnClose", newTintButton(kClose)).at(320, -8);

  auto server = panel.insertWithTag("_gProSer", newGroup()).at(0, 145);
  server.insertWithTag("_progressSer", newBar(art::greenFill, 600)).setValue(50);
  server.insertWithTag("_txtProSer", newRichText());
  auto personal = panel.insertWithTag("_gProPer", newGroup()).at(0, 320);
  personal.insertWithTag("_progressPer", newBar(art::greenFill, 600)).setValue(50);
  personal.insertWithTag("_txtProPer", newRichText());
  addTreeTexts(panel);
  panel.insertWithTag("_gUpAni", newGroup()).at(0, 295);
}

/// They keep to the panel above them, not to the bottom edge.
void addPrayerControls(Handle root) {
  constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";
  auto controls = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  controls.insertWithTag("_btnUse", newTintButton("assets/newImage/scene/treePray/btn/btn4.png")).at(375, 1186);
  auto stock = controls.insertWithTag("gProp", newGroup()).at(375, 1296);
  stock.insertWithTag("imgBg", newImage(kStrip)).sized(240, 45);
  stock.insertWithTag("_imgProp", newImage("assets/image/props/icon/5934.png")).at(-90, 0).scaled(0.5);
  stock.insertWithTag("_txtPropNum", newRichText()).at(15, 0);
  auto option = controls.insertWithTag("gOneKey", newGroup()).at(650, 1296);
  option.insertWithTag("imgBg", newImage(kStrip)).sized(200, 45);
  option.insertWithTag("_txtOneKey", newRichText());
  option.insertWithTag("_checkOneKey", newTickBox("over")).at(-88, 0);
}

void addHandPanel(Handle root) {
  constexpr Point kWindowCorner{-326.5, 208.5};
  auto popup = root.insertWithTag("_gAni", newGroup()).hidden();
  popup.insertWithTag("_gAniMask", newGroup());
  auto panel = popup.insertWithTag("Group_46", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  panel.insertWithTag("imgBg", newSprite9Image({art::banner, {329, 247, 159, 247}, 750, 730})).at(375, 667);
  panel.insertWithTag("imgTitle", newImage("assets/newImage/scene/treePray/language/cn_tip5.png")).at(375, 465);
  auto window = panel.insertWithTag("container_1", newContainer(653, 417)).at(375, 770);
  window.insertWithTag("imgPicture", newImage("assets/newImage/scene/treePray/bg/bg5.jpg"))
      .at(kWindowCorner, BottomLeft);
  window.insertWithTag("_imgHand", newImage("assets/newImage/scene/treePray/image/img14.png"))
      .at(kWindowCorner, BottomLeft);
}

/// A tree's level and progress, in screen coordinates.
Prefab createTreeView() {
  Prefab root;
  addTreePanel(root);
  addPrayerControls(root);
  addHandPanel(root);
  root.insertWithTag("_gMaskUp", newGroup());
  return root;
}

/// The gold gathered so far, on the screen's middle.
Prefab createGoldView() {
  Prefab root;
  auto panel = root.insertWithTag("Group_1559", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/treePray/bg/bg3.png")).sized(750, 846);
  panel.insertWithTag("imgTitle", newImage("assets/newImage/scene/treePray/language/cn_tip4.png")).at(0, -300);
  panel.insertWithTag("_progress", newBar(art::orangeFill, 380)).at(0, 170).setValue(50);
  panel.insertWithTag("_txtGold", newRichText({.size = 22})).at(0, 170);
  panel.insertWithTag("_imgGold", newImage(art::gold)).at(-195, 170).scaled(0.7);
  panel.insertWithTag("_btnClose", newTintButton(kClose)).at(315, -340);
  panel.insertWithTag("_btnGet", newTintButton("assets/newImage/scene/treePray/btn/btn3.png")).at(0, 315);
  panel.insertWithTag("_txtBtn", newStrokeText({.size = 30})).at(0, 270);
  panel.insertWithTag("_txtTip", newRichText({.size = 26, .width = 700, .yDis = "5"})).at(0, 370, Top);
  return root;
}

/// A tree's new level, centred on the origin.
Prefab createUpPop() {
  Prefab root;
  root.insertWithTag("img_6", newImage(art::banner)).sized(750, 514);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -85);
  root.insertWithTag("_imgGold", newImage(art::gold));
  root.insertWithTag("_imgArrow", newImage("assets/image/other/upgrade.png")).at(75, 0);
  root.insertWithTag("_txtInfo", newRichText({.size = 28})).at(0, 110);
  return root;
}

/// A message that drifts across the tree, from the middle of its left end.
Prefab createGDanmu() {
  Prefab root;
  root.insertWithTag("_imgBox", newImage("assets/newImage/scene/treePray/image/img9.png")).anchor(Left);
  root.insertWithTag("_txtDanmu", newRichText()).at(20, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createTreeView, createGoldView, createUpPop, createGDanmu);
// The tree view, a full-screen view without a background of its own, and the gold panel, centred on the screen's
// middle.
FABS_PLACE(screen, createTreeView, createGoldView);
// The level-up popup is centred on its origin, which the controller places.
FABS_PLACE(popup, createUpPop);
// "One scrolling-message row, its origin at the left end of its middle line", which the controller "moves"; "which
// rows the controller puts into the two clip-only bands" is left open, so no holder is named and it is shown alone.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kY), createGDanmu);
}  // namespace assets::fabs::active::treePrayView::mainViewFabs
