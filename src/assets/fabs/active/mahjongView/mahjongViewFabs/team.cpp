// The dialogs with which mahjong teams are formed.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::mahjongView::mahjongViewFabs {
namespace {

constexpr int kButtonsY = 338;
constexpr std::string_view kFieldBacking = "assets/newImage/scene/newFeast/image9/1.png";

void addSmallFrame(Handle root, std::string_view title, Num panelHeight = 230) {
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).insertWithTag("img_142", newImage(title));
  root.insertWithTag("img_143", newPanel(668, panelHeight)).at(0, 60, Top);
}

/// Creating a team; the origin is the title plate.
Prefab createFoundTeam() {
  Prefab root;
  addSmallFrame(root, "assets/newImage/common/title/cn_title38.png");
  root.insertWithTag("img_156", newImage("assets/image/scene/horseRace/image/image22.png")).at(0, 139.3);
  root.insertWithTag("_textField", newTextField(30, 438.4, 42.9)).at(0, 138.7);
  root.insertWithTag("_txtTip", newText({.text = "允许随机加入"})).at(-112, 228.7);
  root.insertWithTag("_btnCreate", common::newBtn_yellow::createBtn()).at(-150, kButtonsY);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, kButtonsY);
  return root;
}

void addServerPicker(Handle root) {
  auto picker = root.insertWithTag("gSelectArea", newGroup()).at(17.2, 163.2);
  picker.insertWithTag("img_168", newSprite9Image({kFieldBacking, {15, 39, 15, 39}, 132.5})).at(-295.7, -22.2, TopLeft);
  picker.insertWithTag("_rtxtAreaValue", newRichText({.text = "999区", .color = {201, 191, 179}})).at(-225, -2.3);
  auto list = picker.insertWithTag("_gAreaScroll", newGroup()).at(-227.5, 14.5);
  Sprite9Options backing{"assets/image/scene/battlefield/button/btn8.png", {16, 45, 16, 45}, 137.8, 141.6};
  list.insertWithTag("_imgAreaScroll", newSprite9Image(backing)).at(-69.4, -1.3, TopLeft);
  list.insertWithTag("_dTableViewArea", newDelayTableView({138, 141})).at(-69.4, 4.1, TopLeft);
  picker.insertWithTag("_btnArea", newButton({"assets/newImage/common/button/btn40.png"})).at(-141.5, -2.3);
}

/// Looking a team up, with the server list open; the origin is the title plate.
Prefab createQueryTeam() {
  Prefab root;
  addSmallFrame(root, "assets/newImage/common/title/cn_title39.png", 227.9);
  root.insertWithTag("img_156", newSprite9Image({kFieldBacking, {13, 46, 13, 46}, 319})).at(125.7, 163.2);
  root.insertWithTag("_textField", newTextField(24, 289.1, 34.4)).at(128.5, 163.2);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-151.8, kButtonsY);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(148.2, kButtonsY);
  addServerPicker(root);
  return root;
}

/// An entry of the server list, centred on its origin.
Prefab createSelectAreaItem() {
  Prefab root;
  ButtonOptions caption{.text = "10001区", .size = 20, .defaultColor = {248, 239, 255}};
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png", caption));
  return root;
}

/// The team that was found; the origin is the title plate.
Prefab createQueryResult() {
  Prefab root;
  addSmallFrame(root, "assets/newImage/common/title/cn_title40.png");
  auto info = root.insertWithTag("gInfo", newGroup());
  auto addLine = [&](std::string_view tag, std::string_view text, Num y) {
    info.insertWithTag(tag, newRichText({.text = text, .size = 22})).at(-274.4, y, Left);
  };
  addLine("_rtxtName", "name", 106);
  addLine("_rtxtNum", "num", 140);
  addLine("_rtxtleader", "leader", 174);
  addLine("_rtxtUserID", "userID", 208);
  addLine("_rtxtScore", "score", 242);
  root.insertWithTag("_btnApply", common::newBtn_yellow::createBtn()).at(0, kButtonsY);
  return root;
}

/// The applications; the origin is the title plate.
Prefab createApplyList() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title42.png"));
  root.insertWithTag("imgBg", newPanel(668, 875.8)).at(0, 122, Top);
  root.insertWithTag("_delayTableView", newDelayTableView({.width = 650, .height = 847, .topPadding = 20}))
      .at(0, 136.2, Top);
  root.insertWithTag("_txtTip", newText()).at(-272.2, 77.5, Left);
  root.insertWithTag("_rtxtNum", newRichText()).at(-216.2, 1062);
  root.insertWithTag("_btnRefuse", common::newBtn_red::createBtn()).at(218.8, 1062);
  return root;
}

/// A player with two buttons, centred on its origin.
Prefab createMenberItem() {
  Prefab root;
  root.insertWithTag("img_434", newSprite9Image({art::row, {27, 207, 27, 207}})).height(172.5);
  root.insertWithTag("imgHeadBg", newImage("assets/image/headBg/headBg1.png")).at(-221.2, 6.9);
  root.insertWithTag("_gHead", newGroup()).at(-221.2, 6.9);
  root.insertWithTag("_rtxtName", newRichText()).at(-146.3, -25, Left);
  root.insertWithTag("_rtxtArea", newRichText()).at(-146.3, 25, Left);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(216, -35);
  root.insertWithTag("_btnOut", common::newBtn_red::createBtn()).at(216, 35);
  return root;
}

}  // namespace

FABS_MODULE(createFoundTeam, createQueryTeam, createSelectAreaItem, createQueryResult, createApplyList,
            createMenberItem);
// "A player row", its background "172.5 high ... centred at the origin", in a list that no screen of the module names.
FABS_PLACE(row.box(0, 172.5).centredOnOrigin(), createMenberItem);
// The server list "takes `createSelectAreaItem` rows", "a group holding one caption button `_btn` at its origin" at its
// art's natural size: no size of the row is given.
// A server of the drop-down, its button centred on the origin: the origin stands on the centre line of the 138-wide
// drop-down.
FABS_PLACE(in("createQueryTeam", "gSelectArea/_gAreaScroll/_dTableViewArea").box(138, 0).centredOnOrigin(),
           createSelectAreaItem);
// The three small dialogs sit in the 426-high frame, which hangs from their origin.
FABS_PLACE(centred, createQueryTeam, createQueryResult, createFoundTeam);
// The apply list sits in the 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createApplyList);
}  // namespace assets::fabs::active::mahjongView::mahjongViewFabs
