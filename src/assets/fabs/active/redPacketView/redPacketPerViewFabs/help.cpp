// Helping another player's red packet, and the list of a packet's awards.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::redPacketView::redPacketPerViewFabs {
namespace {

using namespace draws;

constexpr std::string_view kInputBox = "assets/newImage/scene/newFeast/image9/1.png";
constexpr std::string_view kDropButton = "assets/newImage/common/button/btn40.png";
constexpr Color kLabelBrown{162, 121, 68};
constexpr Color kDropDownText{248, 239, 255};

/// The awards of all levels, about the origin.
Prefab createMoreAwardView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -540);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(690, 1040)).at(0, -480, Top);
  return root;
}

/// The awards of one level, hanging from the origin.
Prefab createAwardItemView() {
  Prefab root;
  root.insertWithTag("_imgBg", newPanel(670, 280)).anchor(Top);
  auto title = root.insertWithTag("_gTitle", newGroup()).at(0, 24);
  title.insertWithTag("img_1", newImage("assets/image/scene2/trade/image/image11.png"));
  root.insertWithTag("_rTxtUnlock", newRichText({.text = ""})).at(-315, 70, Left);
  root.insertWithTag("_rTxtTip1", newRichText({.text = ""})).at(-315, 120, BottomLeft);
  root.insertWithTag("_gFixedAward", newGroup());
  root.insertWithTag("_txtTip2", newText({.text = ""})).at(-315, 136, BottomLeft);
  root.insertWithTag("_gRandomAward", newGroup());
  return root;
}

/// The help popup, centred on the origin.
Prefab createHelpView() {
  Prefab root;
  root.insertWithTag("img_1", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 1035})).at(0, -516, Top);
  root.insertWithTag("img_2", newImage(art::titlePlate)).at(0, -480);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/redPacket/cn/cn_title4.png")).at(0, -480);
  root.insertWithTag("_btnClose", newTintButton(art::closeButton)).at(296, -480);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-311, -435);
  tabs.insertWithTag("btn1", newTabButton("WW", 28)).at(69, 44);
  tabs.insertWithTag("btn2", newTabButton("WW", 28)).at(233, 44);
  auto counts = root.insertWithTag("gMyInfo", newGroup()).at(180, -390);
  counts.insertWithTag("_rTxtHelpTimes", newRichText({.size = 22})).at(0, -12, Left);
  counts.insertWithTag("_rTxtBeHelpTimes", newRichText({.size = 22})).at(0, 13, Left);
  root.insertWithTag("_gMid", newGroup());
  return root;
}

void addPlayerPanel(Handle root) {
  constexpr std::string_view kPanel = "assets/image/scene2/allianceTribute/image/2.png";
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, -160);
  info.insertWithTag("_rTxtTip2", newText({.color = kLabelBrown})).at(-310, -25, Left);
  info.insertWithTag("img_1", newSprite9Image({kPanel, {13, 46, 13, 46}, 626, 470})).anchor(Top);
  info.insertWithTag("_gPlayer", newGroup());
  info.insertWithTag("_rTxtTip3", newRichText({.size = 22})).at(310, -25, Right);
}

void addServerChoice(Handle row) {
  auto choice = row.insertWithTag("gSelectArea", newGroup()).at(4, -320);
  choice.insertWithTag("img_1", newSprite9Image({kInputBox, {15, 39, 15, 39}, 132})).at(-296, -22, TopLeft);
  choice.insertWithTag("_rtxtAreaValue", newRichText({.text = "S999", .color = {201, 191, 179}})).at(-225, -2);
  auto servers = choice.insertWithTag("_gAreaScroll", newGroup()).at(-227, 18);
  servers.insertWithTag("_imgAreaScroll", newDropDownPlate(138, 124)).at(-69, 0, TopLeft);
  servers.insertWithTag("_dTableViewArea", newDelayTableView({138, 124})).at(-69, 0, TopLeft);
  choice.insertWithTag("_btnArea", newButton({.default_ = kDropButton})).at(-142, -2);
}

void addLookUpRow(Handle root) {
  auto row = root.insertWithTag("gCheck", newGroup()).at(0, 20);
  row.insertWithTag("img_1", newImage("assets/image/scene2/allianceTribute/image/3.png")).at(0, -330);
  row.insertWithTag("_rTxtTip1", newText({.color = kLabelBrown})).at(-295, -385, Left);
  row.insertWithTag("img_2", newSprite9Image({kInputBox, {13, 46, 13, 46}, 208})).at(0, -320);
  row.insertWithTag("_textField", newTextField(24, 199, 34)).at(0, -320);
  addServerChoice(row);
  row.insertWithTag("_btnPlayDown", newButton({.default_ = kDropButton})).at(125, -319);
  row.insertWithTag("_btnCheck", common::btn_yellow::createBtn()).at(230, -320);
  auto saved = row.insertWithTag("_gPerpleScroll", newGroup()).at(22, -301);
  saved.insertWithTag("_imgPeopleScroll", newDropDownPlate(210, 124)).at(-127, 0, TopLeft);
  saved.insertWithTag("_dTableViewPerple", newDelayTableView({210, 124})).at(-127, 0, TopLeft);
}

/// The page on which a player is looked up and helped, centred on the origin.
Prefab createCheckHelpView() {
  Prefab root;
  root.insertWithTag("img_1", newPanel(650, 855)).at(0, -428, Top);
  addPlayerPanel(root);
  addLookUpRow(root);
  root.insertWithTag("gBottom", newGroup()).at(0, 372).insertWithTag("_btnHelp", common::btn_yellow::createBtn());
  root.insertWithTag("_txtNoTip1", newText({.text = ""})).at(0, 85);
  return root;
}

/// The player who was found, hanging from the origin.
Prefab createPlayerView() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/image/bg/bg122.png")).at(0, -40, Top);
  root.insertWithTag("_gPlayerFigure", newGroup()).at(0, 235);
  auto name = root.insertWithTag("gName", newGroup()).at(0, 335);
  name.insertWithTag("img_1", newImage("assets/image/bg/bg16.png"));
  name.insertWithTag("_txtName", newText({.text = "NAMENAME", .color = color::highlight}));
  root.insertWithTag("_gOffice", newGroup()).at(158, 116);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 415);
  info.insertWithTag("img_1", newImage("assets/image/bg/bg12.png")).sized(550, 90);
  info.insertWithTag("_rTxtPower", newRichText({.size = 22})).at(-240, -20, Left);
  info.insertWithTag("_rTxtArea", newRichText({.size = 22})).at(50, -20, Left);
  info.insertWithTag("_rTxtHelp", newRichText({.size = 22})).at(-240, 20, Left);
  info.insertWithTag("_rTxtBeHelp", newRichText({.size = 22})).at(50, 20, Left);
  return root;
}

/// A row of the drop-down of servers, centred on the origin.
Prefab createSelectAreaItem() {
  constexpr ButtonOptions kCaption{.text = "10001区", .size = 20, .defaultColor = kDropDownText};
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png", kCaption));
  return root;
}

/// A row of the drop-down of saved players, centred on the origin.
Prefab createSaveItem() {
  auto newLine = [](std::string_view text) { return newRichText({.text = text, .size = 20, .color = kDropDownText}); };
  Prefab root;
  root.insertWithTag("img_1", newDropDownPlate(210, 61));
  root.insertWithTag("_txtName", newLine("玩家名字八个字啊")).at(-100, -14, Left);
  root.insertWithTag("_txtNum", newLine("编号：123456789")).at(-100, 13, Left);
  return root;
}

/// The page of the help that was received, about the origin.
Prefab createHelpMsgView() {
  Prefab root;
  root.insertWithTag("img_1", newPanel(650, 855)).at(0, -360, Top);
  root.insertWithTag("_txtTip1", newText({.size = 26}));
  root.insertWithTag("_delayScrollView", newDelayScrollView({642, 850})).at(-321, -360, TopLeft);
  return root;
}

/// A message of that page, centred on the origin.
Prefab createHelpMsgItem() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(-215, 0);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_rTxtName", newRichText({.color = color::highlight})).at(-115, -50, Left);
  info.insertWithTag("_rTxtTip1", newRichText()).at(-115, -20, Left);
  info.insertWithTag("_rTxtTip2", newRichText({.color = color::green})).at(-115, 10, Left);
  info.insertWithTag("_rTxtTime", newRichText()).at(-115, 40, Left);
  root.insertWithTag("img_1", newSprite9Image({"assets/newImage/common/line/line4.png", {1, 215, 1, 215}, 625}))
      .at(0, 95);
  return root;
}

/// The banner that says the help arrived, centred on the origin.
Prefab createHelpSuccessView() {
  Prefab root;
  root.insertWithTag("img_1", newImage(art::banner)).sized(750, 514);
  root.insertWithTag("_imgTitle", newImage("assets/newImage/scene/redPacket/cn/cn_title6.png")).at(0, -90);
  root.insertWithTag("gInfo", newGroup()).at(0, 100).insertWithTag("_rTxtTip1", newRichText({.text = ""}));
  return root;
}

}  // namespace

FABS_MODULE(createMoreAwardView, createAwardItemView, createHelpView, createCheckHelpView, createPlayerView,
            createSelectAreaItem, createSaveItem, createHelpMsgView, createHelpMsgItem, createHelpSuccessView);
// The help popup is centred on its origin, the success notice's backing too; the more-awards frame stands about the
// origin, its top 540 above it.
FABS_PLACE(popup, createMoreAwardView, createHelpView, createHelpSuccessView);
// The two help pages, each "centred on its origin", go into the help popup's `_gMid`, "empty, at the origin: the group
// of the page under the tabs".
FABS_PLACE(in("createHelpView", "_gMid").centredOnOrigin(), createCheckHelpView, createHelpMsgView);
// `_gPlayer` lies "at its origin (the top centre of the player panel): the group of the player card", which is "laid
// out downwards from its origin".
FABS_PLACE(in("createCheckHelpView", "gInfo/_gPlayer").at(0, 0), createPlayerView);
// The server list's "rows `createSelectAreaItem`", "a row of the server list": one button at its natural size, no
// size of the row given.
// A server of the drop-down, its button centred on the origin: the origin stands on the centre line of the 138-wide
// drop-down.
FABS_PLACE(in("createCheckHelpView", "gCheck/gSelectArea/_gAreaScroll/_dTableViewArea").box(138, 0).centredOnOrigin(),
           createSelectAreaItem);
// "A row of the saved-player list, 210 by 61", its backing centred on the origin.
FABS_PLACE(in("createCheckHelpView", "gCheck/_gPerpleScroll/_dTableViewPerple").box(210, 61, 105, 30.5),
           createSaveItem);
// The help message view's "rows `createHelpMsgItem`", "one help message", its texts at x −115 and its separator
// "625 wide" at y 95; no size of the row nor where its origin stands in it is given. The separator, at no x and so on
// the origin's vertical line, gives the row its width, centred across on its origin; its height is what it draws.
FABS_PLACE(in("createHelpMsgView", "_delayScrollView").box(625, 0).centredOnOrigin(display::kX), createHelpMsgItem);
// "Its content is a stack of award panels `createAwardItemView` (670 wide)", each "laid out downwards from its top
// centre": one under the other on the scroll view's centre line.
FABS_PLACE(in("createMoreAwardView", "_cusScrollView").onCentreLine(), createAwardItemView);
}  // namespace assets::fabs::active::redPacketView::redPacketPerViewFabs
