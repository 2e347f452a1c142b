// The book of a wife's bonds and its two pages.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

constexpr Color kValueGrey{183, 183, 183};

void addHeadingBand(Handle page, Num y) {
  page.insertWithTag("imgBand", newSprite9Image({"assets/newImage/common/image9/img18.png", {24, 247, 24, 247}, 656}))
      .at(0, y);
  page.insertWithTag("_txtCur", newRichText({.color = color::title})).at(0, y);
  page.insertWithTag("_imgRight", newImage("assets/image/wives/book/image/11.png")).at(125, y);
  page.insertWithTag("_imgLeft", newImage("assets/image/wives/book/image/10.png")).at(-125, y);
}

/// Four attributes around a cross whose centre is at `centreY`.
void addAttributeGrid(Handle page, int centreY, Num crossHeight) {
  for (int i = 1; i <= 4; ++i) {
    int x = i % 2 == 1 ? -265 : 63;
    int y = centreY + (i <= 2 ? -64 : 64);
    page.insertWithTag(Joined("imgAttr", i), newImage(Joined("assets/image/book/icon/", i, ".png"))).at(x, y);
    page.insertWithTag(Joined("txtAttr", i), newRichText({.color = kValueGrey})).at(x + 60, y, Left);
  }
  page.insertWithTag("imgLineAcross", newImage(art::line)).at(0, centreY);
  page.insertWithTag("imgLineDown", newImage(art::line)).at(0, centreY).width(crossHeight).rotated(90);
}

/// A bond's row, centred on the origin.
Prefab createWifeFettersbookItem() {
  Prefab root;
  root.insertWithTag("_rect", newTouchArea(375, 120));
  root.insertWithTag("_gHead", newGroup()).at(-125, 0).scaled(0.65);
  root.insertWithTag("_txtBook", newRichText({.size = 22, .color = {239, 239, 239}})).at(-60, -20, Left);
  root.insertWithTag("_txtAdd", newRichText({.size = 22, .color = kValueGrey})).at(-60, 20, Left);
  root.insertWithTag("_gBtn", newGroup());
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(168, -42);
  root.insertWithTag("_imgLine", newImage("assets/newImage/common/line/line6.png")).at(0, 59);
  return root;
}

/// The frame and tabs around a page; the origin is the title plate.
Prefab createWifeFettersbook() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(42));
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-248, 83);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 26));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 26)).at(164, 0);
  root.insertWithTag("_gContent", newGroup());
  return root;
}

/// The servant's page; the origin is the book's title plate.
Prefab createWifeFettersbookTab1() {
  Prefab root;
  root.insertWithTag("imgPanel", newPanel(660, 640)).at(0, 110, Top);
  root.insertWithTag("imgLabel", newImage("assets/newImage/scene/waibangCome/image/img7.png")).at(-215, 322);
  root.insertWithTag("_bmVice", newBMText({.size = 30, .font = font::title})).at(-215, 322);
  root.insertWithTag("_txtSerName", newBodyText({.size = 26})).at(-215, 363);
  root.insertWithTag("_txtAttr", newBodyText()).at(-215, 398);
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = {255, 159, 0}})).at(-90, 155, Left);
  root.insertWithTag("_txtEffect", newBodyText({.width = 400, .yDis = "3"})).at(-90, 188, TopLeft);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(225, 378);
  root.insertWithTag("_gHead", newGroup()).at(-215, 218);
  addHeadingBand(root, 453);
  addAttributeGrid(root, 615, 261);
  root.insertWithTag("_txtTip", newRichText({.color = {118, 118, 118}})).at(328, 775, Right);
  return root;
}

/// The wife's page; the origin is the book's title plate.
Prefab createWifeFettersbookTab2() {
  Prefab root;
  root.insertWithTag("imgPanel", newPanel(660, 710)).at(0, 110, Top);
  root.insertWithTag("imgBackdrop", newImage("assets/newImage/scene/wife/bg/bg5.jpg")).at(0, 110, Top).width(660);
  root.insertWithTag("_gWife", newContainer(660, 350)).at(0, 285);
  addHeadingBand(root, 492);
  root.insertWithTag("imgTipBg", newImage(art::headingPlate)).at(0, 542);
  root.insertWithTag("_txtTip", newBodyText()).at(0, 542);
  addAttributeGrid(root, 688, 259);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(0, 860);
  return root;
}

}  // namespace

FABS_MODULE(createWifeFettersbookItem, createWifeFettersbook, createWifeFettersbookTab1, createWifeFettersbookTab2);
// The bond book popup hangs down from its origin, where its 946-high shared frame stands.
FABS_PLACE(centred, createWifeFettersbook);
// "The empty content holder `_gContent` at the origin" holds "the chosen tab's page", each page "in the popup's
// coordinates (the origin on the title plate, the page beginning 110 units below it)".
FABS_PLACE(in("createWifeFettersbook", "_gContent"), createWifeFettersbookTab1, createWifeFettersbookTab2);
// The bond row, 375 by 120 (its touch area), is centred on its origin; the controller lists it.
FABS_PLACE(row.box(375, 120, 187.5, 60), createWifeFettersbookItem);
}  // namespace assets::fabs::home::servantView::mainViewFabs
