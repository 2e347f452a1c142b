// A child's placard, and the popups and rows of the children's marriages.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/childView/placard.hpp"

namespace assets::fabs::home::childView::childViewFabs {
namespace {

constexpr std::string_view kFigureFrame = "assets/newImage/scene/marriage/image/5.png";

Prefab marriagePopup(std::string_view title) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgTitle", newImage(title));
  return root;
}

/// Returns the amount, which starts centred on its plate.
Handle addGold(Handle root) {
  auto gold = root.insertWithTag("gGold", newGroup()).at(240, 62);
  gold.insertWithTag("imgPlate", newSprite9Image({"assets/image/image9/image149.png", {8, 51, 8, 51}, 180, 30}));
  gold.insertWithTag("imgGold", newImage(art::gold)).at(-90, 0);
  return gold.insertWithTag("_txtGold", newText());
}

/// A marriage row without its texts.
Prefab marriageRow() {
  constexpr Sprite9Options kHighlight{"assets/newImage/scene/child/image/4.png", {21, 215, 21, 215}, natural, 193.8882};
  Prefab root;
  root.insertWithTag("_imgBtnBg", newSprite9Image({"assets/newImage/scene/child/image/2.png", {30, 244, 30, 244}}))
      .height(225.8691);
  root.insertWithTag("imgPanel", newSprite9Image({"assets/newImage/scene/child/image/5.png", {21, 214, 21, 214}}))
      .height(195.3916);
  root.insertWithTag("_gLight", newGroup());
  root.insertWithTag("_imgLight", newSprite9Image(kHighlight)).hidden();
  root.insertWithTag("_imgLight2", newSprite9Image(kHighlight)).hidden();
  root.insertWithTag("_gType", newGroup()).at(280, -65);
  return root;
}

void addMarriageLines(Handle row, Num x, std::initializer_list<std::string_view> tags) {
  int y = -57;
  for (std::string_view tag : tags) {
    row.insertWithTag(tag, newRichText()).at(x, y, Left);
    y += 38;
  }
}

void addRecordSide(Handle side, std::string_view tagStem) {
  for (int i = 1; i <= 3; ++i) side.insertWithTag(Joined(tagStem, i), newText()).at(0, 38 * (i - 1), Left);
}

/// The placard, on the design canvas.
Prefab createPlacardView() {
  Prefab root = placardBackground();
  auto texts = addPlacardHeadings(root, 150.1995);
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    texts.insertWithTag(kPlacardLines[i], newRichText()).at(i % 2 == 0 ? -230 : 60, -40 + 37.08 * row, Left);
  }
  texts.insertWithTag("_txtTip", newText({.text = "*徒弟科举后可前往结拜堂与其他玩家结拜", .size = 20}))
      .at(355, 100, Right);
  return root;
}

/// An in-law with a portrait, centred on the origin.
Prefab createMarriageItem() {
  Prefab root = marriageRow();
  root.insertWithTag("_gHead", newGroup()).at(-225, 0);
  addMarriageLines(root, -125, {"_rtxtName", "_rtxtCount", "_rtxtMyAdd", "_rtxtOtherAdd"});
  return root;
}

/// Past marriages; the origin is the title plate.
Prefab createMarryRecord() {
  Prefab root = marriagePopup("assets/newImage/scene/marriage/title/cn_title3.png");
  root.insertWithTag("imgPanel", newPanel(667, 953.5321)).at(0, 92, Top);
  root.insertWithTag("_txtNoMarry", newText({.size = 28})).at(0, 569);
  root.insertWithTag("_cusListView", newColumnList({.width = 653, .height = 927, .leftPadding = 12})).at(0, 104, Top);
  root.insertWithTag("_txtNum", newText()).at(0, 64);
  root.insertWithTag("_txtTip", newText({.size = 22})).at(0, 1078);
  return root;
}

/// A past marriage; the origin is the top-left corner.
Prefab createRecordItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/marriage/image/2.png", {30, 244, 30, 244}, 675}))
      .at(315, 0, Top);
  addRecordSide(root.insertWithTag("gMy", newGroup()).at(25, 42), "_txtMy");
  addRecordSide(root.insertWithTag("gMate", newGroup()).at(340, 42), "_txtMate");
  root.insertWithTag("_txtTime", newText({.color = color::tab})).at(25, 168, Left);
  root.insertWithTag("_txtQinjia", newText({.color = color::tab})).at(610, 168, Right);
  return root;
}

/// A child over the partners to choose from; the origin is the title plate.
Prefab createMarryChooseList() {
  Prefab root = marriagePopup("assets/newImage/scene/marriage/title/cn_title9.png");
  addGold(root);
  root.insertWithTag("_txtUp", newText()).at(-325, 92, Left);
  auto child = root.insertWithTag("gTop", newGroup()).at(0, 116);
  child.insertWithTag("imgPanel", newPanel(668, 205)).anchor(Top);
  auto clip = child.insertWithTag("container", newContainer(667, 205)).anchor(Top);
  clip.insertWithTag("imgFrame", newImage(kFigureFrame)).at(-215, 0);
  clip.insertWithTag("_gRole", newGroup()).at(-215, 50).scaled(0.5);
  double y = 39.4;
  for (std::string_view tag : {"_txtName", "_txtFather", "_txtTitle", "_txtPower"}) {
    child.insertWithTag(tag, newText()).at(-80, y, Left);
    y += 42.06;
  }

  root.insertWithTag("_txtBottom", newText()).at(-325, 362, Left);
  root.insertWithTag("imgPanel", newPanel(668, 689.8991)).at(0, 390, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 668, .height = 679, .leftPadding = 12})).at(0, 395, Top);
  root.insertWithTag("_txtNoMarry", newText({.text = "no list", .size = 28})).at(0, 735);
  return root;
}

/// A partner to choose; the origin is the top-left corner.
Prefab createMarryChooseItem() {
  Prefab root;
  auto clip = root.insertWithTag("container", newContainer(668, 205)).anchor(TopLeft);
  clip.insertWithTag("_gRole", newGroup()).at(-225, 50).scaled(0.5);
  clip.insertWithTag("imgFrame", newImage("assets/newImage/scene/marriage/image/8.png")).at(-225, 0);
  root.insertWithTag("_txtName", newText()).at(235, 52, Left);
  root.insertWithTag("_txtPower", newText()).at(235, 152, Left);
  root.insertWithTag("_txtTitle", newText()).at(235, 102, Left);
  root.insertWithTag("_btnMarry", common::newBtn_yellow::createBtn()).at(560, 102);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(334, 205);
  return root;
}

/// An in-law beside the partner's side, centred on the origin.
Prefab createMarriageItem2() {
  Prefab root = marriageRow();
  addMarriageLines(root, -300, {"_rtxtName", "_rtxtCount", "_rtxtMyAdd", "_rtxtOtherAdd"});
  addMarriageLines(root, 25, {"_rtxtName_1", "_rtxtFamily_1", "_rtxtAdd_1"});
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line8.png")).height(174);
  return root;
}

/// The children who can marry; the origin is the title plate.
Prefab createMarryChildSelect() {
  Prefab root = marriagePopup("assets/newImage/scene/marriage/title/cn_title6.png");
  addGold(root).at(-58, 0, Left);
  root.insertWithTag("imgPanel", newPanel(667, 930.4387)).at(0, 92, Top);
  root.insertWithTag("_cusListView",
                     newGridList({.width = 668, .height = 918, .columnCount = 2, .lineGap = 12, .leftPadding = 12}))
      .at(0, 98, Top);
  root.insertWithTag("_btnSort", common::newBtn_yellow::createBtn()).at(0, 1070);
  root.insertWithTag("_txtNoChild", newStrokeText({.size = 40, .color = color::warning})).at(0, 557);
  return root;
}

/// A child who can marry; the origin is the top-left corner.
Prefab createMarryChildSelectItem() {
  Prefab root;
  auto card = root.insertWithTag("gCard", newGroup()).at(153.5, 210);
  card.insertWithTag("imgPanel", newPanel(307, 420));
  card.insertWithTag("imgFrame", newSprite9Image({kFigureFrame, {50, 50, 50, 50}})).at(0, -65);
  card.insertWithTag("_gHonor", newGroup()).at(-110, -140);
  card.insertWithTag("_gRole", newGroup()).at(0, -45).scaled(0.5);
  card.insertWithTag("imgNameBg", newSprite9Image({"assets/image/bg/bg151.png", {13, 50, 13, 50}})).at(0, 70);
  card.insertWithTag("_txtName", newText()).at(0, 70);
  card.insertWithTag("_txtAttr", newText()).at(0, 110);
  card.insertWithTag("_btnMarry", common::newBtn_yellow::createBtn()).at(0, 165);
  return root;
}

/// The bonus that the tree prayer gives, centred on the origin.
Prefab createTreePrayAdd() {
  Prefab root;
  root.insertWithTag("imgPlate", newImage("assets/newImage/scene/treePray/image/img13.png"));
  root.insertWithTag("_imgTxt", newImage("assets/newImage/scene/treePray/language/cn_tip7.png")).at(-55, 0);
  root.insertWithTag("_txtAdd", newRichText({.size = 26, .color = color::green})).at(70, 0);
  return root;
}

}  // namespace

FABS_MODULE(createPlacardView, createMarriageItem, createMarryRecord, createRecordItem, createMarryChooseList,
            createMarryChooseItem, createMarriageItem2, createMarryChildSelect, createMarryChildSelectItem,
            createTreePrayAdd);
// The child's placard, across the canvas.
FABS_PLACE(screen, createPlacardView);
// The child choice, partner choice and record popups have the 1166-high shared frame at their origin.
FABS_PLACE(centred, createMarryChildSelect, createMarryChooseList, createMarryRecord);
// The controller places the bonus badge itself, its origin at the badge's centre.
FABS_PLACE(row.centredOnOrigin(), createTreePrayAdd);
// The marriage rows, 225.8691 high, have their origin at their centre; the controller places them.
FABS_PLACE(row.box(0, 225.8691).centredOnOrigin(), createMarriageItem2, createMarriageItem);
// "A record row laid out from its top left", its background "675 wide".
FABS_PLACE(in("createMarryRecord", "_cusListView").box(675, 0).origin(0, 0), createRecordItem);
// "A candidate row 668 by 205 whose origin is its top-left corner", "668 wide, the list's width", in a list whose
// "`leftPadding` 12" sets it 12 right of the list's centre, as those numbers do.
FABS_PLACE(in("createMarryChooseList", "_cusListView").box(668, 205), createMarryChooseItem);
// A child card 307 by 420, laid out from its top left.
FABS_PLACE(in("createMarryChildSelect", "_cusListView").box(307, 420), createMarryChildSelectItem);
}  // namespace assets::fabs::home::childView::childViewFabs
