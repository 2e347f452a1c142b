// The visit messages, and looking a player up.
#include "assets/fabs/common/courtOffice.hpp"
#include "assets/fabs/common/families/queriedRolePanel.hpp"
#include "assets/fabs/common/families/visitMessageRow.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

void addQueryPage(Handle root) {
  auto page = root.insertWithTag("_gContent", newGroup()).at(0.0006, 167.83);
  auto other = page.insertWithTag("gOther", newGroup());
  other.insertWithTag("_txtEnemyTip", newText({.size = 28, .color = {205, 188, 168}})).at(-300.3073, 0, Left);
  other.insertWithTag("_textPian", newText({.size = 22})).at(343.4201, 971, TopRight);
  other.insertWithTag("myTip", newImage("assets/image/tip/tip141.png")).at(-232.8322, 160);
  other.insertWithTag("_boxInfo", newSprite9Image({"assets/image/box/box92.png", {105, 293, 105, 293}, 640, 649}))
      .at(0, 194.2208, Top);
  page.insertWithTag("_gQuery", newGroup()).at(0, 56.7713);
  page.insertWithTag("_gQueryList", newColumnList({.width = 660, .height = 610, .hAlign = 1}))
      .at(0.0001, 208.9247, Top);
  page.insertWithTag("_btnKill", newBtn_yellow::createBtn()).at(0, 910);
  page.insertWithTag("_btnAddFight", newBtn_yellow::createBtn()).at(150, 910);
  page.insertWithTag("_gInput", newGroup()).at(0, 70);
}

/// Visit message popup; the origin is its title plate.
Prefab createVisitMsgView() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("imgFrame", newPanel(660, 905)).at(0, 125, Top);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-249.28, 95);
  for (int i = 1; i <= 3; ++i)
    tabs.insertWithTag(Joined("_btn", i), newTabButton(Joined("btn", i), 26)).at(170 * (i - 1), 0);
  root.insertWithTag("_CusListView_9", newColumnList({.width = 660, .height = 905, .hAlign = 1})).at(0.0038, 125, Top);
  root.insertWithTag("_txtNoMsg", newText({.text = "NoMsg", .size = 38})).at(0, 566.0715);
  addQueryPage(root);
  return root;
}

/// A message with a challenge button, from its top-left corner.
Prefab createVisitMsgItem2() {
  Prefab root;
  families::addVisitHeading(root, {34.9995, 30.0016}, {32.9991, 30.001}, {69.9996, 17.0005});
  families::addVisitLine(root, "_rtxtMid", {.text = "defeat name"}, {69.9996, 57.0003});
  families::addVisitLine(root, "_rtxtDown", {.text = "score"}, {69.9996, 97.0005});
  families::addVisitTime(root, {649.999, 17.0006});
  root.insertWithTag("_btnChallenge", newBtn_blue::createBtn()).at(575.9995, 67.0005);
  families::addVisitSeparator(root, "imgLine", {329.9995, 127.0006});
  return root;
}

/// A message that tells of a win streak, from its top-left corner.
Prefab createVisitMsgItem1() {
  Prefab root;
  families::addVisitHeading(root, {34.9995, 28.0021}, {32.9977, 28.0016}, {69.9999, 15.0012});
  families::addVisitLine(root, "_rtxtMid", {.text = "defeat name", .width = 553.6387}, {69.9999, 45.0011});
  RichTextOptions streak{.text = "win 8 times", .size = 20, .color = color::warning};
  families::addVisitLine(root, "_rtxtKill", streak, {69.9999, 87.4953});
  families::addVisitLine(root, "_rtxtDown", {.text = "score"}, {69.9999, 110.0009});
  families::addVisitTime(root, {649.9976, 15.0007});
  families::addVisitSeparator(root, "_imgLine", {329.9998, 145.001});
  return root;
}

/// The bar that finds a player by ID, centred on its origin.
Prefab createMsgFind() {
  Prefab root;
  Sprite9Options background{"assets/image/scene2/allianceTribute/image/3.png", {48, 205, 48, 205}, 632, 122.3652};
  root.insertWithTag("img_435", newSprite9Image(background)).hidden();
  auto bar = root.insertWithTag("gTop", newGroup()).at(4.9998, 3.4415);
  auto player = bar.insertWithTag("gSelectPlayer", newGroup()).at(-2.3362, 0);
  player.insertWithTag("img_168", newSprite9Image({"assets/newImage/common/image9/img21.png", {15, 63, 15, 63}, 400}))
      .at(-300.5889, -23.9998, TopLeft);
  InputFieldOptions id{
      .holder = "Enter", .size = 26, .width = 380, .height = 44, .holderColor = {161, 161, 160}, .align = "center"};
  player.insertWithTag("_inputPlayID", newInputField(id)).at(-291, -22.9998, TopLeft);
  player.insertWithTag("_btnPlayDown", newButton({"assets/newImage/common/button/btn40.png"})).at(110.0318, -1.3189);
  auto dropDown = player.insertWithTag("_gPerpleScroll", newGroup()).at(-291, 18.3281);
  dropDown.insertWithTag("_imgPeopleScroll", newDropDownPlate(380, 123.2108)).anchor(TopLeft);
  dropDown.insertWithTag("gItem", newGroup()).at(0, 1.4143);
  bar.insertWithTag("_btnCheck", commonBtn::btn_pruple::createBtn()).at(226.3286, -0.6013);
  return root;
}

/// A saved player in the drop-down; the origin is the middle of its left edge.
Prefab createSaveItem() {
  constexpr Color kLilac{248, 239, 255};
  Prefab root;
  root.insertWithTag("_imgName", newDropDownPlate(380, 61)).at(0, -0.0007, Left);
  root.insertWithTag("_txtName", newRichText({.text = "nickName", .color = kLilac})).at(20, -14.0001, Left);
  root.insertWithTag("_txtNum", newRichText({.text = "ID: 123456789", .color = kLilac})).at(20, 13, Left);
  return root;
}

/// The player who was found; it lies below its origin.
Prefab createQueryRoleView() { return families::queriedRolePanel(); }

/// A query result, from its top-left corner.
Prefab createQueryItem() {
  Prefab root;
  root.insertWithTag("img_117", newSprite9Image({courtArt::memberRow, {47, 181, 47, 181}, 650, 210}))
      .at(-1.2355, -1.2355, TopLeft);
  addMemberDetails(root, 0, 0);
  root.insertWithTag("_btnSelect", btn_yellow::createBtn()).at(565, 100);
  root.insertWithTag("_imgTaoTai", newImage(courtArt::eliminated)).at(565, 100).scaled(0.8);
  root.insertWithTag("_btnItemAddFight", btn_yellow::createBtn()).at(565, 167);
  return root;
}

}  // namespace

FABS_MODULE(createVisitMsgView, createVisitMsgItem2, createVisitMsgItem1, createMsgFind, createSaveItem,
            createQueryRoleView, createQueryItem);
// "A row's origin is its top-left corner; the row is 660 wide".
FABS_PLACE(in("createVisitMsgView", "_CusListView_9").box(660, 0).origin(0, 0), createVisitMsgItem1);
// A visit message row 660 wide whose origin is its top-left corner.
FABS_PLACE(in("createVisitMsgView", "_CusListView_9").box(660, 0).origin(0, 0), createVisitMsgItem2);
// "Its rows are the query rows of `createQueryItem`, 650 wide", each with "the row's origin ... its top-left corner".
FABS_PLACE(in("createVisitMsgView", "_gContent/_gQueryList").box(650, 0).origin(0, 0), createQueryItem);
// The queried role panel, "centred on x = 0, y growing downwards from the origin", for "`_gQuery` at y 56.7713: an
// empty group" of the content block.
FABS_PLACE(in("createVisitMsgView", "_gContent/_gQuery"), createQueryRoleView);
// The find bar, "centred on its origin", for "`_gInput` at y 70: an empty group" of the content block.
FABS_PLACE(in("createVisitMsgView", "_gContent/_gInput").centredOnOrigin(), createMsgFind);
// "A saved-player row of the find bar's drop-down", its plate "380 by 61 ... anchored at its left middle", for "a plain
// group `gItem` ... for the saved-player rows" in the drop-down, "which is 123.2108 high: room for two rows of 61":
// the first stands in its top half.
FABS_PLACE(in("createMsgFind", "gTop/gSelectPlayer/_gPerpleScroll/gItem").at(0, 30.5), createSaveItem);
// The visit message view's origin is that of its shared frame, the centre of the title plate, 38 below its top.
FABS_PLACE(centred, createVisitMsgView);
}  // namespace assets::fabs::common::commonYamen2
