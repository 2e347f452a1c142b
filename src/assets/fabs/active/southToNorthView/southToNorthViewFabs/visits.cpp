// Water diversion's visit messages, and the search for a player to visit.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthViewFabs {
namespace {

constexpr Color kEntryWhite{248, 239, 255};
constexpr std::string_view kDropDownArrow = "assets/newImage/common/button/btn40.png";

Owned newNoMessageTip() { return newText({.text = "NoMsg", .size = 30}); }

Owned newRowText(std::string_view text, Color fill, Num width = natural) {
  return newRichText({.text = text, .size = 22, .width = width, .color = fill});
}

void addRowNumber(Handle row, double x, double y) {
  row.insertWithTag("img_172", newImage(art::rankBadge)).at(x, y);
  row.insertWithTag("_rtxtIndex", newText({.text = "100", .size = 26})).at(x - 0.5, y - 0.7);
}

/// The messages under two tabs; the origin is the title plate.
Prefab createVisitMsgView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-240.2, 114.2);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(164.2, 0);
  root.insertWithTag("_imgRed1", newImage(art::redCount)).at(-167.2, 95.3);
  root.insertWithTag("_imgRed2", newImage(art::redCount)).at(-2.5, 95.7);

  auto list = root.insertWithTag("_gScro", newGroup()).at(0, 610);
  list.insertWithTag("imgFrame", newPanel(644.38, 933.22));
  list.insertWithTag("_scrollView", newDelayTableView({629, 927})).at(-314.5, -463.5, TopLeft);
  root.insertWithTag("_txtTip", newNoMessageTip()).at(0, 586.8);
  return root;
}

/// The choice of a player to visit; the origin is the title plate.
Prefab createSelectMsgView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgFrame", newPanel(644.38, 727.73)).at(0, 1005.93, Bottom);

  auto list = root.insertWithTag("_gListShow", newGroup());
  list.insertWithTag("_scrollView2", newDelayTableView({629, 664})).at(0, 997.95, Bottom);
  list.insertWithTag("imgTop", newImage("assets/newImage/scene/wife/box/12.png")).at(0, 301.95);
  list.insertWithTag("_txtRecommend", newText({.text = "Recommend", .size = 26})).at(0, 298.9);

  root.insertWithTag("_btnGoTo", common::newBtn_yellow::createBtn()).at(0, 1062.5);
  root.insertWithTag("_rtxtProspect1", newRichText()).at(-308.1, 76, Left);
  root.insertWithTag("_rtxtProspect2", newRichText()).at(-308.1, 255.9, Left);
  root.insertWithTag("_txtTip", newNoMessageTip()).at(0, 588.8);
  return root;
}

/// A message with a score change and a time; the origin is the top centre.
Prefab createVisitMsgItem1() {
  Prefab root;
  addRowNumber(root, -281, 40.8);
  root.insertWithTag("_rtxtPlayName", newRowText("playerName", color::warning)).at(-244.8, 41.9, Left);
  root.insertWithTag("_rtxtUp", newRowText("text", color::name, 509.03)).at(-244.8, 77.2, TopLeft);
  root.insertWithTag("_rtxtDown", newRowText("score+123456", color::green)).at(-244.8, 169.9, Left);
  root.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 20, .color = color::grey}))
      .at(274.1, 171.3, Right);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 203.26);
  return root;
}

/// A message with awards; the origin is the top centre.
Prefab createVisitMsgItem2() {
  Prefab root;
  addRowNumber(root, -283, 29.8);
  root.insertWithTag("_rtxtPlayName", newRowText("playerName", color::warning)).at(-250, 31.9, Left);
  root.insertWithTag("_rtxtUp", newRowText("text", color::name, 540)).at(-250, 53.2, TopLeft);
  root.insertWithTag("_gAward", newGroup()).at(20, 84.8);
  root.insertWithTag("_imgLine", newImage(art::line)).at(0, 275.26);
  return root;
}

/// A player who can be visited; the origin is the top centre.
Prefab createVisitMsgItem3() {
  Prefab root;
  addRowNumber(root, -281, 40.8);
  root.insertWithTag("_gHead", newGroup()).at(-224.1, 118.1);
  root.insertWithTag("_rtxtPlayName", newRowText("playerName", {238, 176, 90})).at(-140, 57.6, Left);
  root.insertWithTag("_rtxtMapNum", newRowText("map num:11", color::name)).at(-140, 93, TopLeft);
  root.insertWithTag("_rtxtScore", newRowText("score:123456", color::name)).at(-140, 150.6, Left);
  root.insertWithTag("_btnGoTo", common::newBtn_yellow::createBtn()).at(231.2, 110.2);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 203.26);
  return root;
}

Owned newSelectorBox(Num width) {
  return newSprite9Image({"assets/newImage/common/image9/img21.png", {15, 63, 15, 63}, width});
}

// The origin of each drop-down list is the middle of its top edge.

void addServerSelector(Handle row) {
  auto selector = row.insertWithTag("gSelectArea", newGroup()).at(-175.21, 0);
  selector.insertWithTag("img_168", newSelectorBox(181.24)).at(-138.29, -25.04, TopLeft);
  selector.insertWithTag("_rtxtAreaValue", newText({.text = "10001"})).at(-57.99, -3.44);
  auto list = selector.insertWithTag("_gAreaScroll", newGroup()).at(-60.49, 14.46);
  list.insertWithTag("_imgAreaScroll", newDropDownPlate(137.79, 120)).at(-68.9, 0, TopLeft);
  selector.insertWithTag("_btnArea", newButton({kDropDownArrow})).at(25.51, -3.44);
}

void addPlayerSelector(Handle row) {
  constexpr Color kHolderGrey{161, 161, 160};
  auto selector = row.insertWithTag("gSelectPlayer", newGroup()).at(-2.34, 0);
  selector.insertWithTag("img_168", newSelectorBox(224.28)).at(-124.86, -24.04, TopLeft);
  InputFieldOptions playerId{
      .holder = "Enter", .size = 26, .width = 205.64, .height = 44, .holderColor = kHolderGrey, .align = "center"};
  selector.insertWithTag("_inputPlayID", newInputField(playerId)).at(-113.86, -24.04, TopLeft);
  selector.insertWithTag("_btnPlayDown", newButton({kDropDownArrow})).at(110.04, -3.44);
  auto list = selector.insertWithTag("_gPerpleScroll", newGroup()).at(-11.76, 18.36);
  list.insertWithTag("_imgPeopleScroll", newDropDownPlate(210, 123.21)).at(-105, 0, TopLeft);
  list.insertWithTag("gItem", newGroup());
}

/// The search strip, centred on its origin; both drop-down lists start open.
Prefab createMsgFind() {
  Prefab root;
  Sprite9Options plate{"assets/image/scene2/allianceTribute/image/3.png", {48, 205, 48, 205}, 632, 122.37};
  root.insertWithTag("img_435", newSprite9Image(plate));
  auto row = root.insertWithTag("gTop", newGroup()).at(5, 3.44);
  addServerSelector(row);
  addPlayerSelector(row);
  row.insertWithTag("_btnQuery", common::commonBtn::btn_pruple::createBtn()).at(226.3, -0.64);
  return root;
}

/// An entry of the server list, centred on its origin.
Prefab createSelectAreaItem() {
  Prefab root;
  ButtonOptions caption{.text = "10001", .defaultColor = kEntryWhite};
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png", caption));
  return root;
}

/// An entry of the player list; its centre lies a little left of the origin.
Prefab createSaveItem() {
  Prefab root;
  root.insertWithTag("img_195", newDropDownPlate(210, 61)).at(-24.66, 0);
  root.insertWithTag("_txtName", newRichText({.text = "nickName", .color = kEntryWhite})).at(-121, -14, Left);
  root.insertWithTag("_txtNum", newRichText({.text = "ID: 123456789", .color = kEntryWhite})).at(-121, 13, Left);
  return root;
}

/// The player who was found, centred on the origin.
Prefab createQueryRoleView() {
  Prefab root;
  root.insertWithTag("img_530", newImage("assets/image/bg/bg122.png"));
  auto window = root.insertWithTag("container_2", newContainer(640, 707.03)).at(0, -56.05);
  window.insertWithTag("_gRole", newGroup()).at(-32.19, 116.4).scaled(1.1);
  root.insertWithTag("_gImgTop", newGroup()).at(248.73, -174.26);

  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 182.11);
  info.insertWithTag("img_533", newImage("assets/image/bg/bg16.png"));
  Sprite9Options plate{art::plate, {7, 23, 7, 29}, 600.68, 86.04};
  info.insertWithTag("img_533_0", newSprite9Image(plate)).at(0, 75.7);
  info.insertWithTag("_rtxtName", newRichText());
  info.insertWithTag("_rtxt1", newRichText()).at(-264.4, 55.99, Left);
  info.insertWithTag("_rtxt2", newRichText()).at(-9.5, 54.79, Left);
  info.insertWithTag("_rtxt3", newText()).at(-264.4, 96.89, Left);
  info.insertWithTag("_rtxt4", newRichText()).at(-9.5, 95.49, Left);
  return root;
}

}  // namespace

FABS_MODULE(createVisitMsgView, createSelectMsgView, createVisitMsgItem1, createVisitMsgItem2, createVisitMsgItem3,
            createMsgFind, createSelectAreaItem, createSaveItem, createQueryRoleView);
// "The player search strip", its plate "632 by 122.37 ... centred on the origin"; no holder is given for it.
FABS_PLACE(row.box(632, 122.37, 316, 61.185), createMsgFind);
// The role panel is centred on its origin, the middle of its background.
FABS_PLACE(popup, createQueryRoleView);
// Both popups stand in the 1166-high shared frame at the origin, which reaches from 38 above it to 1128 below.
FABS_PLACE(centred, createSelectMsgView, createVisitMsgView);
// `_gAreaScroll` is "the server list ... the controller inserts the server entries", each a button "centred on the
// entry's origin"; its backing, 137.79 by 120, hangs from the group's origin. Where the entries go in the list, and
// how they are spaced, is left to the controller, which no design gives: an entry stands centred on the group's
// origin, the top centre of the backing, until the controller places it.
FABS_PLACE(in("createMsgFind", "gTop/gSelectArea/_gAreaScroll").centredOnOrigin(), createSelectAreaItem);
// The first player entry inside the drop-down list from its top-left corner at (-105, 0): its plate, 210 by 61 from
// (-129.66, -30.5) of the entry, fills the list's width and the top half of its height.
FABS_PLACE(in("createMsgFind", "gTop/gSelectPlayer/_gPerpleScroll").at(24.66, 30.5), createSaveItem);
// "The controller fills both tables with rows of these factories", the message table "629 by 927": each row hangs from
// its top on its centre line, where its separator lies, and ends with it, "at (0, 203.26)" or "at (0, 275.26); the
// row's lower edge". So a row is the table's width. The third row's go-to button, "at (231.2, 110.2), at the right end
// of the row", reaches 20 past it, for the table to clip, as its design places it.
FABS_PLACE(in("createVisitMsgView", "_gScro/_scrollView").box(629, 203.26, 314.5, 0), createVisitMsgItem1,
           createVisitMsgItem3);
FABS_PLACE(in("createVisitMsgView", "_gScro/_scrollView").box(629, 275.26, 314.5, 0), createVisitMsgItem2);
}  // namespace assets::fabs::active::southToNorthView::southToNorthViewFabs
