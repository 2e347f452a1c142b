/*
 * Builds the popups, list rows and search page of the exchange. The two code word popups start
 * from `codeWordPopup` and the two kinds of row from `rowWithHead`; each factory then adds its own
 * nodes to the prefab it got back. `addPlayerValues` serves both a visit row and the card of a
 * found player, so those show four values under the same tags. `createVisitView` supplies tabs and
 * the empty `_gContent`, from whose origin the list and the search page are measured.
 */
#include "assets/fabs/common/families/silverPopups.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/silverMarket.hpp"

namespace assets::fabs::families::silverPopups {
namespace {

constexpr std::string_view kFieldArt = "assets/newImage/common/image9/img19.png";
constexpr std::string_view kPickerArt = "assets/newImage/scene/newFeast/image9/1.png";
constexpr Color kPickerInk{201, 191, 179};

// Only the title goes into the frame; what callers add goes beside it on the root. The panel spans
// y from 56 to 294, so inputs belong above 294 and the buttons at about 337 fall below it.
Prefab codeWordPopup(std::string_view title) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).insertWithTag("img_93", newImage(title));
  root.insertWithTag("img_92", newPanel(668, 238)).at(0, 56, Top);
  return root;
}

// The field is 274 x 49 on art that both callers size to 322 x 59, a margin of 24 at the sides and
// 5 above and below. Resize the three together.
Owned newCodeWordField(Align align) {
  return newInputField(
      {.holder = "Text Field", .width = 274, .height = 49, .holderColor = {127, 127, 127}, .align = align});
}

// An `anchorX` of 0 makes the text start at its x, which is why callers place these lines without
// giving an anchor.
Owned newLine(Num size = 24) { return newBodyText({.size = size, .anchorX = 0}); }

// Both kinds of row keep the width of 627 and the head at x = -226, so their texts have to start
// to the right of the head; the callers use about -145.
Prefab rowWithHead(Num height) {
  Prefab root;
  root.insertWithTag("img_172", newSprite9Image({art::row, {27, 207, 27, 207}, 627, height}));
  root.insertWithTag("_gHead", newGroup()).at(-226, 0);
  return root;
}

/// `_rtxt1` to `_rtxt4` in two columns.
void addPlayerValues(Handle parent, Point first, Point last) {
  // The two points are opposite corners and the other two places are derived from them, numbered
  // across and then down. With {-147, 6} and {85, 49}, `_rtxt2` lands at (85, 6) and `_rtxt3` at
  // (-147, 49).
  parent.insertWithTag("_rtxt1", newLine()).at(first);
  parent.insertWithTag("_rtxt2", newLine()).at(last.x, first.y);
  parent.insertWithTag("_rtxt3", newLine()).at(first.x, last.y);
  parent.insertWithTag("_rtxt4", newLine()).at(last);
}

// The card's y of 349 and the offset of -152 put the picture's top at 197, level with the panel
// `_imgDownBg` that `createSearchView` starts at 198. Changing one of these numbers shifts the
// card off its panel.
void addFoundPlayer(Handle root) {
  auto card = root.insertWithTag("_gInfo", newGroup()).at(0, 349);
  card.insertWithTag("img_21", newImage("assets/newImage/scene/pawnSilver/bg/bg4.jpg")).at(0, -152, Top);
  auto window = card.insertWithTag("container_3", newContainer(646, 673)).at(0, -152, Top);
  window.insertWithTag("_gRole", newGroup()).at(-4, 89);
  card.insertWithTag("img_382", newImage(art::plate)).at(0, 372).height(75);
  // Black at 178 of 255, about 70 percent, darkens the picture behind the values at y = 448 and
  // 490, and therefore goes in before them.
  card.insertWithTag("rect_26", newRect({658, 107, color::black})).at(0, 468).alpha255(178);
  card.insertWithTag("_txtName", newText({.color = color::name})).at(8, 360, {0.581, 0.6759});
  card.insertWithTag("_txtArea", newText({.color = color::name})).at(0, 386);
  addPlayerValues(card, {-209, 448}, {51, 490});
  card.insertWithTag("_btnVisit", common::newBtn_yellow::createBtn()).at(0, 594);
}

Owned newDropDownButton() { return newButton({.default_ = "assets/newImage/common/button/btn40.png"}); }

// Holds the server picker and the player picker. Both use the tag `img_168`, which stays
// unambiguous because each has its own group; look it up through `gSelectArea` or `gSelectPlayer`.
void addSearchRow(Handle root) {
  auto row = root.insertWithTag("gTop", newGroup()).at(0, 114);
  auto server = row.insertWithTag("gSelectArea", newGroup()).at(-7, -6);
  server.insertWithTag("img_168", newSprite9Image({kPickerArt, {15, 39, 15, 39}, 132})).at(-296, -22, TopLeft);
  server.insertWithTag("_rtxtAreaValue", newRichText({.text = "999", .color = kPickerInk})).at(-225, -2);
  auto servers = server.insertWithTag("_gAreaScroll", newGroup()).at(-227, 14);
  // The x of -69 is half the width of 138, which centres the plate on its group although it is
  // anchored at the top left. The player list does the same with -127 for 249.
  servers.insertWithTag("_imgAreaScroll", newDropDownPlate(138, 120)).at(-69, 0, TopLeft);
  server.insertWithTag("_btnArea", newDropDownButton()).at(-142, -2);

  auto player = row.insertWithTag("gSelectPlayer", newGroup()).at(-151, -6);
  player.insertWithTag("img_168", newSprite9Image({kPickerArt, {15, 63, 15, 63}, 207})).at(53, -20, TopLeft);
  // Hint and typed text have the same colour, so they can't be told apart by it.
  player
      .insertWithTag("_inputPlayID", newInputField({.holder = "..",
                                                    .width = 206,
                                                    .height = 42,
                                                    .textColor = kPickerInk,
                                                    .holderColor = kPickerInk,
                                                    .align = "center"}))
      .at(55, -21, TopLeft);
  player.insertWithTag("_btnQuery", common::commonBtn::btn_pruple::createBtn()).at(391, -4);
  player.insertWithTag("_btnPlayDown", newDropDownButton()).at(282, -1);
  auto players = player.insertWithTag("_gPerpleScroll", newGroup()).at(179, 18);
  players.insertWithTag("_imgPeopleScroll", newDropDownPlate(249, 123)).at(-127, 0, TopLeft);
}

}  // namespace

Prefab createExOrderView() {
  Prefab root = codeWordPopup("assets/newImage/common/title/cn_title_xgml.png");
  // The text says that there is no current code word, and stands until another is set.
  root.insertWithTag("_txtCurOrder", newText({.text = "当前密令：无", .color = color::body})).at(-291, 134, Left);
  root.insertWithTag("_txtChangeTip", newText({.color = color::body})).at(-291, 216, Left);
  root.insertWithTag("img_99", newImage(kFieldArt)).at(-7, 214).sized(322, 59);
  root.insertWithTag("_inputOrder", newCodeWordField("left")).at(-7, 210, {0.5, 0.4092});
  root.insertWithTag("_btnCopy", common::newBtn_yellow::createBtn()).at(131, 134);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(0, 337);
  return root;
}

Prefab createInputOrderView() {
  Prefab root = codeWordPopup("assets/newImage/common/title/cn_title_srml.png");
  root.insertWithTag("_txtTip", newText({.size = 30, .color = color::body})).at(0, 121);
  root.insertWithTag("img_99", newImage(kFieldArt)).at(0, 199).sized(322, 59);
  root.insertWithTag("_inputOrder", newCodeWordField("center")).at(0, 199);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-140, 337);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(140, 338);
  return root;
}

// The scroll view covers y from 108 to 1055 inside a panel from 88 to 1084, and it scrolls
// vertically only.
Prefab createUpView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("img_157", newImage("assets/newImage/scene/pawnSilver/title/cn_title2.png"));
  root.insertWithTag("img_92_0", newPanel(668, 996)).at(0, 88, Top);
  root.insertWithTag("_scrollView",
                     newScrollView({.width = 645, .height = 947, .horizontalScrollDisabled = true, .Friction = 0.97}))
      .at(0, 108, Top);
  root.insertWithTag("img_436", newImage("assets/image/image9/image149.png")).at(239, 58);
  root.insertWithTag("img_158", newImage(silverMarket::kMoney)).at(180, 57);
  root.insertWithTag("_txtMoney", newText({.size = 20})).at(253, 58);
  return root;
}

Prefab createUpItem() {
  Prefab root = rowWithHead(199);
  root.insertWithTag("_rtxtName", newLine(26)).at(-144, -63);
  root.insertWithTag("_rtxtCurEffect", newLine()).at(-144, -14);
  root.insertWithTag("_rtxtNextEffect", newLine()).at(-144, 24);
  root.insertWithTag("_rtxtConsumeTip", newLine()).at(-144, 62);
  // Caption, coin and amount are three nodes that read as one line, so they move together.
  root.insertWithTag("_rtxtConsume", newLine()).at(16, 62);
  root.insertWithTag("_imgMoney", newImage(silverMarket::kMoney)).at(-11, 64);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(215, -59);
  // Lies nearly over the button, at (222, -55) against (215, -59); both are visible as built.
  root.insertWithTag("_imgMax", newImage("assets/newImage/common/tip/tip19.png")).at(222, -55).scaled(0.7);
  return root;
}

Prefab createVisitView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("img_184", newImage("assets/newImage/common/title/cn_title_bftr.png"));
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-247, 78);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(164, 0);
  // Stays empty here. With the group at y = 110, the list's panel of height 936 ends at 1046.
  root.insertWithTag("_gContent", newGroup()).at(0, 110);
  return root;
}

Prefab createVisitList() {
  Prefab root;
  root.insertWithTag("_imgBg", newPanel(668, 936)).anchor(Top);
  root.insertWithTag("_txtTip", newText({.size = 28})).at(0, 493);
  // Starting at 16 and 906 high, the table ends at 922, inside the panel's 936; the sort button is
  // below both.
  root.insertWithTag("_dTableView", newDelayTableView({634, 906})).at(0, 16, Top);
  root.insertWithTag("_btnSort", common::newBtn_yellow::createBtn()).at(0, 975);
  return root;
}

Prefab createSearchView() {
  Prefab root;
  root.insertWithTag("img_435_0", newPanel(653, 195, {48, 50, 48, 50})).anchor(Top);
  root.insertWithTag("_txtTip1", newText({.text = "tip1", .size = 28, .color = color::body})).at(-300, 29, Left);
  root.insertWithTag("_imgDownBg", newPanel(651, 674)).at(0, 198, Top);
  root.insertWithTag("_txtNoTip", newText({.text = "tip", .size = 26, .color = color::grey})).at(0, 514);
  addFoundPlayer(root);
  // Goes in after the card, because the open lists reach over it: the server list ends at 114 - 6
  // + 14 + 120 = 242, while the card's picture starts at 197.
  addSearchRow(root);
  return root;
}

Prefab createVisitItem() {
  Prefab root = rowWithHead(180);
  root.insertWithTag("_rtxtName", newLine(26)).at(-147, -64);
  root.insertWithTag("_txtArea", newText({.size = 26, .color = color::body})).at(-147, -39, Left);
  addPlayerValues(root, {-147, 6}, {85, 49});
  root.insertWithTag("_btnVisit", common::newBtn_yellow::createBtn()).at(215, -48);
  return root;
}

Prefab createSelectAreaItem() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png",
                                           {.text = "10001区", .size = 20, .defaultColor = {248, 239, 255}}));
  return root;
}

}  // namespace assets::fabs::families::silverPopups
