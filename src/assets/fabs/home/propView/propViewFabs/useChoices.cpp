// What using an item asks: which disguise, what to unlock, how many.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/home/propView/itemParts.hpp"

namespace assets::fabs::home::propView::propViewFabs {
namespace {

Owned newBannerText(Num width, Num valign = {}) {
  return newRichText(
      {.text = "text", .size = 20, .width = width, .color = {253, 218, 133}, .align = 0.5, .valign = valign});
}

/// The two texts run down the banner a character to a line, and meet at its middle.
void addNameBanner(Handle root) {
  root.insertWithTag("imgBanner", newImage("assets/image/scene2/newRecruit/bg1.png")).at(640, 250);
  root.insertWithTag("_gSImgName", newGroup()).at(655, 230);
  root.insertWithTag("_txtSTechang", newBannerText(17.23, 1)).at(605, 248, Bottom);
  root.insertWithTag("_txtSspecialtyname", newBannerText(16.32)).at(605, 252, Top);
}

/// A servant over two columns, of which the player takes one; on the design canvas.
Prefab createDisguiseChoseView() {
  constexpr int kLeft = 200, kRight = 550;
  Prefab root;
  root.insertWithTag("continer", newContainer(750, 468.67))
      .at(375, 290)
      .insertWithTag("_gImgSer", newGroup())
      .at(0, 100);
  root.insertWithTag("imgPanel", newImage("assets/newImage/common/bg/36.png")).at(375, 830).sized(750, 1008);
  addNameBanner(root);
  root.insertWithTag("imgHeading", newImage("assets/newImage/common/tip/tip67.png")).at(375, 520);
  root.insertWithTag("imgRightHeading", newImage("assets/newImage/common/tip/tip65.png")).at(kRight, 655);
  root.insertWithTag("imgLeftHeading", newImage("assets/newImage/common/tip/tip66.png")).at(kLeft, 655);

  root.insertWithTag("_strBook", newRichText({.color = color::yellow})).at(kRight, 795);
  root.insertWithTag("_strHalo", newRichText({.color = color::yellow})).at(kLeft, 860);
  root.insertWithTag("_strServantTc", newRichText()).at(kRight, 715);
  root.insertWithTag("_strServantAttr", newRichText()).at(kRight, 750);
  root.insertWithTag("_strQzText", newRichText({.width = 257.42, .align = 0.5})).at(kLeft, 702, Top);
  root.insertWithTag("_strHaloNum", newRichText()).at(kLeft, 1040);
  root.insertWithTag("_CusListBookView", newGridList({.width = 222, .height = 184, .hAlign = 1, .columnCount = 3}))
      .at(kRight - 111, 1002, BottomLeft);
  root.insertWithTag("_gHalo", newGroup()).at(kLeft, 950);
  root.insertWithTag("_strFormat", newRichText({.color = color::yellow})).at(kRight, 1025);
  root.insertWithTag("_strTipPlan", newRichText({.size = 26})).at(375, 590);
  root.insertWithTag("_gPropIcon", newGroup()).at(kRight, 1092).scaled(0.7);
  root.insertWithTag("_btnZM", common::newBtn_blue::createBtn()).at(kRight, 1185);
  root.insertWithTag("_btnQZ", common::newBtn_yellow::createBtn()).at(kLeft, 1185);
  root.insertWithTag("_btnClose", newImage("assets/newImage/common/button/btn49.png")).at(695, 480);
  return root;
}

/// What an item can unlock; the origin is the title plate.
Prefab createChooseUnlockView() {
  Prefab root;
  addSpacedTitleFrame(root, "_gBox", common::commonBox736::createCommonBox736());
  root.insertWithTag("imgPanel", newPanel(668, 470)).at(0, 105, Top);
  root.insertWithTag("_txtTip", newCentredText({.size = 22, .color = color::body})).at(0, 70);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(660, 460)).at(0, 110, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(0, 630);
  return root;
}

/// One thing to unlock, centred on the origin.
Prefab createChooseUnlockViewItem() {
  Prefab root;
  root.insertWithTag("_btn", newTintButton("assets/newImage/scene/prop/img5.png"));
  root.insertWithTag("_gIcon", newGroup()).at(0, 18);
  root.insertWithTag("_txtName", newRichText({.size = 22, .color = {255, 225, 186}})).at(0, -75);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png"));
  return root;
}

/// Using several of an item at once; the origin is the title plate.
Prefab createPropMultiUse() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgBase", newPanel(660, 340, {40, 50, 40, 50})).at(0, 55, Top);
  root.insertWithTag("_gProp", newGroup()).at(-252, 144);
  root.insertWithTag("_txtName", newText({.text = "name", .size = 26, .color = color::amber})).at(-165, 88, TopLeft);
  root.insertWithTag("_txtEffect", newRichText({.text = "effect", .width = 470})).at(-165, 132, TopLeft);

  root.insertWithTag("imgCount",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {43, 43, 43, 43}, 660, 160}))
      .at(0, 235, Top);
  root.insertWithTag("_txtTip1", newText({.text = "num:"})).at(0, 272, Right);
  root.insertWithTag("_rtxtValue1", newRichText({.text = "1/2"})).at(0, 272, Left);
  auto quantity = root.insertWithTag("gBtns", newGroup()).at(0, 335);
  families::addQuantityChooser(quantity);
  families::addQuantityLimits(quantity);
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 448);
  addSkillOption(root.insertWithTag("_g_skill", newGroup()).at(325, 535), {"_txt_tip", "_img_rule", "_cb_autoup"});
  return root;
}

}  // namespace

FABS_MODULE(createDisguiseChoseView, createChooseUnlockView, createChooseUnlockViewItem, createPropMultiUse);
// The disguise item choice, 750 wide, without a popup frame.
FABS_PLACE(screen, createDisguiseChoseView);
// The unlock choice and the multi-use popup have their shared frame (736 and 546 high) at their origin.
FABS_PLACE(centred, createChooseUnlockView, createPropMultiUse);
// "The controller puts the choice tiles of `createChooseUnlockViewItem` into `_cusScrollView`", each "one choice tile,
// centred on its origin" at its picture's natural size; no point of the view's content is given.
FABS_PLACE(in("createChooseUnlockView", "_cusScrollView").centredOnOrigin(), createChooseUnlockViewItem);
}  // namespace assets::fabs::home::propView::propViewFabs
