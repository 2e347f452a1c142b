// Raising a servant's skills and books, and the toast that says what was unlocked.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

/// A skill's row; the origin is the top centre. Each effect starts on its label and is indented by the controller.
Prefab createSkillItem() {
  constexpr struct {
    std::string_view label, value;
    int y;
  } kLines[] = {{"_txtCurTip", "_rtxtCur", 66}, {"_txtNextTip", "_rtxtNext", 102}, {"_txtCostTip", "_rtxtCost", 138}};
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(750, 182.4774)).at(0, 4.4431, Top);
  root.insertWithTag("_gHead", newGroup()).at(-290, 95);
  root.insertWithTag("_gTag", newGroup()).at(90, 38);
  root.insertWithTag("_txtName", newText({.size = 26})).at(-205, 38, Left);
  for (const auto& line : kLines) {
    root.insertWithTag(line.label, newText({.color = color::grey})).at(-205, line.y, TopLeft);
  }
  for (const auto& line : kLines) root.insertWithTag(line.value, newRichText({.width = 400})).at(-205, line.y, TopLeft);
  root.insertWithTag("_imgLine", newImage(art::line)).at(0, 185).sized(750, 4);
  root.insertWithTag("_btnGoto", newImage("assets/newImage/common/button/btn84.png")).at(285, 95);
  root.insertWithTag("_btnUp", newImage("assets/newImage/common/button/btn85.png")).at(285, 95);
  root.insertWithTag("_txtTip", newText({.text = "max", .width = 147, .color = color::warning})).at(360, 95, Right);
  root.insertWithTag("_imgRule", newImage("assets/image/scene2/show/image/img37.png")).at(-10, 38);
  return root;
}

/// One way to raise a book, centred on the origin.
Prefab createBookUpItem() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(664, 155));
  root.insertWithTag("_gIcon", newGroup()).at(-255, 0);
  root.insertWithTag("_txtNeedNum", newRichText()).at(-180, -25, Left);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(230, 0);
  root.insertWithTag("_txtUpRatio", newRichText()).at(-180, 25, Left);
  return root;
}

/// A book over the place of its upgrade rows; the origin is the top centre.
Prefab createBookView() {
  Prefab root;
  auto top = root.insertWithTag("gTop", newGroup());
  top.insertWithTag("imgBg", newPanel(668, 181)).anchor(Top);
  top.insertWithTag("_gBook", newGroup()).at(-250, 90);
  top.insertWithTag("_rtxtName", newRichText()).at(-170, 35, Left);
  top.insertWithTag("_rtxtSkinLv", newRichText()).at(-170, 72, Left);
  top.insertWithTag("_rtxtHanlin", newRichText()).at(-170, 72, Left);
  top.insertWithTag("_rtxtCur", newRichText()).at(-170, 109, Left);
  top.insertWithTag("_rtxtCurValue", newRichText()).at(-30, 109, Left);
  top.insertWithTag("_rtxtNext", newRichText({.color = color::grey})).at(-170, 146, Left);
  top.insertWithTag("_rtxtNextValue", newRichText({.color = color::grey})).at(-30, 146, Left);
  root.insertWithTag("_gBottom", newGroup()).at(0, 270);

  auto fiveTimes = root.insertWithTag("_gFive", newGroup()).at(310, 550);
  fiveTimes.insertWithTag("_txtFive", newText({.color = color::grey})).at(-26, 0, Right);
  fiveTimes.insertWithTag("_checkBoxUpFive", newOverCheckBox("assets/newImage/common/button/btn13.png", "over"))
      .sized(34, 34);
  root.insertWithTag("_txtDownTip", newText({.color = color::grey})).at(330, 595, Right);
  return root;
}

/// A banner above the origin and, under it, two columns of what was unlocked.
Prefab createUnlockToastView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {250, 224, 34, 224}, 750, 288})).at(0, -280, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title18.png")).at(0, -115);
  root.insertWithTag("_CusListView1", newGridList({.width = 742, .height = 410, .hAlign = 1, .columnCount = 2}))
      .at(0, 12, Top);
  root.insertWithTag("_txtTip1", newText({.width = 650, .align = "center"})).at(0, -5, Bottom);
  root.insertWithTag("_txtTip2", newText({.size = 26, .width = 650, .align = "center"})).at(0, 60);
  return root;
}

/// A book with its stars and effect; the origin is the top-left corner.
Prefab createUnlockToastItem1() { return families::bookPreviewItem(112.1094); }

/// A book's raised level; the origin is the top-left corner.
Prefab createUnlockToastItem2() {
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(280, 30)).anchor(TopLeft);
  root.insertWithTag("_txtLV", newText({.text = "<book>lv+10", .size = 22, .color = color::green})).at(20, 3, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createSkillItem, createBookUpItem, createBookView, createUnlockToastView, createUnlockToastItem1,
            createUnlockToastItem2);
// "The book panel, built around its top centre", its top plate "668 by 181 ... anchored at its top centre on the
// panel's origin"; no holder is named.
FABS_PLACE(row.box(668, 0).origin(334, 0), createBookView);
// The skill row, 750 wide, built around the row's top centre.
FABS_PLACE(row.box(750, 0).origin(375, 0), createSkillItem);
// "The controller puts book upgrade rows (`createBookUpItem`, 664 wide, within the width of the book panel's 668-wide
// top plate) into `_gBottom`", the group "under the plate", each row's plate "664 by 155 ... centred on the row's
// origin"; no point of the group is given.
FABS_PLACE(in("createBookView", "_gBottom").box(664, 155).centredOnOrigin(), createBookUpItem);
// The unlock toast is built around its horizontal centre, its banner ending just below the origin.
FABS_PLACE(popup, createUnlockToastView);
// The level-up line, 280 by 30, its touch area's top-left corner on the origin.
FABS_PLACE(in("createUnlockToastView", "_CusListView1").box(280, 30), createUnlockToastItem2);
// The book preview item, 280 by 112.1094, built from its top-left corner.
FABS_PLACE(in("createUnlockToastView", "_CusListView1").box(280, 112.1094), createUnlockToastItem1);
}  // namespace assets::fabs::home::servantView::mainViewFabs
