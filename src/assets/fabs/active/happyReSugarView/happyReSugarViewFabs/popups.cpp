// The framed popups of sugar making. The origin of each is its title plate.
#include <utility>

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/candidateRow.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/common/families/redeemPopup.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs {
namespace {

Prefab titledPopup(Prefab&& frame) {
  Prefab root;
  root.insertWithTag("_gBox", std::move(frame)).insertWithTag("_bmTitle", newPopupTitle(48));
  return root;
}

void addPanel(Handle root, std::string_view tag, Num top, Num height) {
  root.insertWithTag(tag, newPanel(667, height)).at(0, top, Top);
}

/// The grey note under the frame, ending at `end`.
void addNote(Handle root, std::string_view tag, Point end, std::string_view text = kPlaceholder) {
  root.insertWithTag(tag, newText({.text = text, .size = 22, .color = color::grey})).at(end, Right);
}

void addMaltPlate(Handle group, double x, Num y) {
  group.insertWithTag("imgNumBg", newImage("assets/newImage/common/image9/img60.png")).at(x, y);
  group.insertWithTag("imgMalt", newImage("assets/newImage/scene/happyReSugar/other/malt.png")).at(x - 75, y);
}

void addConversion(Handle root) {
  constexpr double kItemY = 179.86;
  root.insertWithTag("imgFrom", newImage("assets/image/props/res/94.png")).at(-170, kItemY).scaled(0.8);
  root.insertWithTag("imgTo", newImage("assets/image/props/icon/6262.png")).at(170, kItemY).scaled(0.8);
  root.insertWithTag("imgArrow", newImage("assets/image/other/directionRight2.png")).at(0, kItemY);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(0, 280.21).width(663);
  root.insertWithTag("_rtxtCost", newRichText()).at(-5.18, 314.27);
  root.insertWithTag("_rtxtPerGet", newRichText()).at(-170, 252.27);
  root.insertWithTag("_rtxtForwardGet", newRichText()).at(170, 252.27);
}

/// How much sugar to make.
Prefab createMakeView() {
  Prefab root = titledPopup(common::commonBox546::createCommonBox546());
  auto malt = root.insertWithTag("_gNum", newGroup()).at(252.36, 73.95);
  addMaltPlate(malt, 0, 0);
  malt.insertWithTag("_txtMaltSugar", newText());
  addPanel(root, "img_14", 107.5, 301.33);
  addConversion(root);
  root.insertWithTag("_slider", newQuantitySlider({.value = 0, .width = 468.63, .shutSetAnchor = 1})).at(0, 357.72);
  root.insertWithTag("_btnSub", families::newMinusButton()).at(-280, 357.17);
  root.insertWithTag("_btnAdd", families::newPlusButton()).at(280, 355.15);
  root.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, 457.72);
  root.insertWithTag("_chkSkip", newOverCheckBox("assets/newImage/common/button/btn13.png", "over"))
      .at(214.93, 532.19)
      .sized(34, 34);
  root.insertWithTag("_txtSkip", newText({.color = color::grey})).at(336.6, 532.19, Right);
  return root;
}

/// The stall's code, to share.
Prefab createShareView() {
  Prefab root = titledPopup(common::commonBox426::createCommonBox426());
  addPanel(root, "img_14", 107.5, 186.09);
  root.insertWithTag("_rtxtTip1", newRichText({.color = color::body})).at(0, 70.59);
  root.insertWithTag("_rtxtPwd", newRichText({.size = 28})).at(0, 200.87);
  root.insertWithTag("_imgCopy", newImage("assets/newImage/common/button/btn42.png")).at(58.99, 194.81);
  root.insertWithTag("_btnShare", common::newBtn_yellow::createBtn()).at(0, 337.72);
  addNote(root, "_rtxtTip2", {333.6, 407.03});
  return root;
}

/// Visiting: three tabs over their page and the code search.
Prefab createVisitView() {
  Prefab root = titledPopup(common::commonBox1166::createCommonBox946());
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-248, 86);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(163, 0);
  tabs.insertWithTag("_btn3", newTabButton("btn2", 28)).at(326, 0);
  auto malt = root.insertWithTag("Group_2017", newGroup());
  addMaltPlate(malt, 268.14, 88.49);
  malt.insertWithTag("_txtNum", newText({.color = color::green})).at(268.14, 88.49);
  addPanel(root, "_imgBg1", 114.4, 158);
  for (const char* page : {"_gContent", "_gSearch"}) root.insertWithTag(page, newGroup()).at(0, 114);
  addNote(root, "_txtTip", {334.81, 1147.12});
  return root;
}

/// The candidates to choose from.
Prefab createChooseView() {
  Prefab root = titledPopup(common::commonBox1166::createCommonBox946());
  addPanel(root, "img_19", 70.84, 995.62);
  root.insertWithTag("_cusListView", newColumnList({.width = 640, .height = 958, .itemHeight = 165})).at(0, 88.81, Top);
  addNote(root, "_txtTip", {334.9, 1149.28}, "aaa");
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createChooseItem() { return families::candidateRow(); }

/// Whether to skip the paper game.
Prefab createSkipGameView() {
  Prefab root = titledPopup(common::commonBox426::createCommonBox426());
  addPanel(root, "img_14", 66.5, 209.79);
  root.insertWithTag("_rtxtSkip1", newRichText({.size = 26})).at(0, 139.87);
  root.insertWithTag("_rtxtSkip2", newRichText({.color = color::warning})).at(0, 200.33);
  root.insertWithTag("_btnSkip", common::newBtn_red::createBtn()).at(-155, 329.95);
  root.insertWithTag("_btnContinue", common::newBtn_yellow::createBtn()).at(155, 330.43);
  return root;
}

/// Spending points.
Prefab createReedemView() {
  return families::redeemPopup({.pointsIcon = "assets/newImage/scene/happyReSugar/other/longxu.png"});
}

}  // namespace

FABS_MODULE(createMakeView, createShareView, createVisitView, createChooseView, createChooseItem, createSkipGameView,
            createReedemView);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs
