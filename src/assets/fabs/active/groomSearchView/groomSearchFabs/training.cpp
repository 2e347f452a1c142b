// The popups in which a child's skills are trained, automatically or by hand.
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

Owned newPlainCount(Handle box) {
  return newText({.text = "6", .color = color::body, .change_comp = box, .change_w = 1, .change_ow = 15});
}

Owned newRichCount(Handle box) {
  return newBodyText({.text = "6", .change_comp = box, .change_w = 1, .change_ow = 15});
}

/// `newCount` makes the text that the count's box widens with.
Prefab trainingPopup(Num listX, Owned (*newCount)(Handle box)) {
  constexpr std::string_view kCountBox = "assets/newImage/scene/servant/image/1.png";
  constexpr Insets kPlusInsets{13, 12, 11, 16};
  Prefab root;
  tournament::addFrameAndTitle(root, tournament::kSmallTitle);
  root.insertWithTag("imgBg", tournament::newContentPanel(668, 900)).at(0, 97.49, Top);
  CusListOptions skills{.width = 668,
                        .height = 895,
                        .hAlign = 1,
                        .lineGap = 15,
                        .topPadding = 10,
                        .bottomPadding = 20,
                        .isBounceEnabled = true};
  root.insertWithTag("_CusListView", newColumnList(skills)).at(listX, 102.72, Top);

  root.insertWithTag("_txtNumTip", newText({.text = "num:", .color = color::body})).at(-318.83, 65.74, Left);
  auto count = root.insertWithTag("_gNum", newGroup()).at(-263.38, 65.74);
  auto box = count.insertWithTag("imgNumBg", newSprite9Image({kCountBox, {15, 25, 15, 25}, 53.94, 32})).at(0, 2, Left);
  count.insertWithTag("_txtNum", newCount(box)).at(10, 2, Left);
  Face rest{art::addButton, kPlusInsets};
  Face pressed{"assets/newImage/common/button/btn1_over.png", kPlusInsets};
  count.insertWithTag("_btnAdd", newButton({rest, pressed})).at(58.09, 2).scaled(0.78);

  root.insertWithTag("_btnSave", common::newBtn_yellow::createBtn()).at(-160, 1059.02);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(160, 1059.02);
  return root;
}

/// Automatic training; the origin is on the title plate.
Prefab createAutoTrainView() {
  Prefab root = trainingPopup(0.96, newPlainCount);
  root.insertWithTag("_txtBTip", newText({.size = 22, .width = 680, .color = color::body})).at(0, 1136.53, Top);
  return root;
}

/// Training by hand; the origin is on the title plate.
Prefab createSkillTrainView() { return trainingPopup(2.06, newRichCount); }

void addSkillIcon(Handle row, std::string_view frameTag) {
  row.insertWithTag("imgIconBg", newImage("assets/newImage/scene/groomSearch/image/8.png")).at(78, 84);
  row.insertWithTag(frameTag, newImage("assets/newImage/scene/groomSearch/image/9.png")).at(78, 84);
  row.insertWithTag("_gIcon", newGroup()).at(78, 84).scaled(0.6);
}

Owned newDescription(Num width) { return newRichText({.width = width, .color = color::name, .yDis = "10"}); }

void addSeparator(Handle row) {
  row.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(0, 176, Left).width(668);
}

/// A skill to tick, from its top-left corner.
Prefab createAutoTrainItem() {
  Prefab root;
  addSkillIcon(root, "img_5");
  root.insertWithTag("_rtxtInfo", newDescription(403.66)).at(154.23, 80.55, Left);
  root.insertWithTag("_rectTap", newTouchArea(100, 100)).at(592.02, 82.15);
  root.insertWithTag("_btnCheck", newOverButton(art::tickBox)).at(592.3, 83.23);
  addSeparator(root);
  return root;
}

/// A skill with a slider, from its top-left corner.
Prefab createSkillTrainItem() {
  Prefab root;
  addSkillIcon(root, "img_6");
  root.insertWithTag("_rtxtInfo", newDescription(494.93)).at(157.43, 75.64, BottomLeft);
  auto amount = root.insertWithTag("gBtns", newGroup()).at(384.89, 118.29);
  families::addQuantityChooser(amount, {.minusTag = "_btnSubNum", .plusTag = "_btnAddNum"});
  addSeparator(root);
  return root;
}

}  // namespace

FABS_MODULE(createAutoTrainView, createSkillTrainView, createAutoTrainItem, createSkillTrainItem);
// Rows of the training popups' lists.
// A row of the auto-training list, placed from its top-left corner and 668 wide.
FABS_PLACE(in("createAutoTrainView", "_CusListView").box(668, 0).origin(0, 0), createAutoTrainItem);
// "The icon part of `createAutoTrainItem`" "and its separator", a row "placed from its top-left corner and 668 wide".
FABS_PLACE(in("createSkillTrainView", "_CusListView").box(668, 0).origin(0, 0), createSkillTrainItem);
// Popups in the 1166-high frame, which stands at the root's origin and hangs from it.
FABS_PLACE(centred, createAutoTrainView, createSkillTrainView);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
