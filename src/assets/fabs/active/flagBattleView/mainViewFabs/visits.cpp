// The flag battle's visit messages. A row hangs from its origin, on its centre line.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

constexpr double kTextX = -255;

void addCard(Handle row, Num height) {
  row.insertWithTag("_imgBg", newSprite9Image({art::row, {38, 289, 34, 264}, 690, height})).anchor(Top);
}

void addIndex(Handle row, std::string_view badgeTag) {
  row.insertWithTag(badgeTag, newImage(art::rankBadge)).at(-302, 38);
  row.insertWithTag("_rtxtIndex", newText({.text = "100", .size = 26})).at(-302, 38);
}

Handle addLine(Handle row, std::string_view tag, Num y, RichTextOptions text) {
  text.size = 22;
  return row.insertWithTag(tag, newRichText(text)).at(kTextX, y, TopLeft);
}

Handle addTime(Handle row) {
  return row.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 20, .color = color::grey}))
      .at(328, 26, Right);
}

void addAttackButton(Handle row, Num y) {
  row.insertWithTag("_btnAttack", common::btn_yellow::createBtn()).at(262, y).scaled(0.8781);
}

/// Three tabs over the messages, full screen.
Prefab createVisitMsgView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/13.jpg", 0.5 * W(), 0.5 * H()))
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("imgFrame", newPanel(710, getRelativeOffsetHeight(1170))).at(0.5 * W(), 145, Top);
  root.insertWithTag("_gTitle", common::topView3::createTopView()).at(0.5 * W(), 33);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(112, 114);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(172, 0);
  tabs.insertWithTag("_btn3", newTabButton("btn2", 28)).at(344, 0);
  root.insertWithTag("_imgRedAward", newImage(art::redCount)).at(528, 92);
  root.insertWithTag("_scrollView", newCusScrollView({705, getRelativeOffsetY(1160)})).at(0.5 * W(), 150, Top);
  root.insertWithTag("_txtTip", newText({.text = "NoMsg", .size = 30})).at(375, 0.5162 * H());
  root.insertWithTag("_gSortList", newGroup());
  return root;
}

/// A message without a button. Each of its two lines has two alternatives.
Prefab createVisitMsgItem1() {
  Prefab root;
  addCard(root, 127.96);
  addIndex(root, "imgIndexBg");
  addLine(root, "_rtxtPlayName", 14, {.text = "playerName"});
  addLine(root, "_rtxtMid1", 46, {.text = "rank：123456", .width = 553.64});
  addLine(root, "_rtxtMid2", 46, {.text = "rank：123456", .color = color::warning});
  addTime(root);
  root.insertWithTag("_imgLine", newImage("assets/image/other/line24.png")).at(0, 81);
  addLine(root, "_rtxtDown1", 90, {.text = "delBlood：300000"});
  addLine(root, "_rtxtDown2", 90, {.text = "rank：123456"});
  return root;
}

/// A message with an attack button.
Prefab createVisitMsgItem2() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  addIndex(root, "img_172");
  addLine(root, "_rtxtPlayName", 26, {.text = "playerName"}).anchor(Left);
  addLine(root, "_rtxtUp", 46, {.text = "rank：123456", .width = 553.64, .color = color::name});
  addLine(root, "_rtxtDown", 80, {.text = "delBlood：123456", .color = color::name});
  addTime(root);
  addAttackButton(root, 86);
  return root;
}

/// A message with an award.
Prefab createVisitMsgItem3() {
  Prefab root;
  addCard(root, 191.37);
  addIndex(root, "img_172");
  addLine(root, "_rtxtPlayName", 14, {.text = "玩家名字有八个字（10000区）", .width = 561.79});
  root.insertWithTag("_gAwardItem", newGroup()).at(-205, 110);
  addTime(root).at(328, 155, TopRight);
  addAttackButton(root, 100);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(262, 100);
  return root;
}

}  // namespace

FABS_MODULE(createVisitMsgView, createVisitMsgItem1, createVisitMsgItem2, createVisitMsgItem3);
// The visit message popup, "a full-screen page placed in screen coordinates (the root's origin is the screen's top-left
// corner)".
FABS_PLACE(screen, createVisitMsgView);
// The first and third row forms, "690 wide, 128 high" and "690 wide, 191 high", hang from their top centre on
// backgrounds 127.96 and 191.37 high; the second form's background is a holder and its size is not given. It goes
// into the same scroll view laid out on the same frame (the index badge "at the left end" at (-302, 38), the time "in
// the top right corner" at (328, 26), the button "at the right"), so it is as wide and hangs from its top centre too;
// its height is what it draws.
FABS_PLACE(in("createVisitMsgView", "_scrollView").box(690, 127.96, 345, 0), createVisitMsgItem1);
FABS_PLACE(in("createVisitMsgView", "_scrollView").box(690, 191.37, 345, 0), createVisitMsgItem3);
// The second form, "a message with an attack button", laid out on the others' frame, hangs from its top centre too.
FABS_PLACE(in("createVisitMsgView", "_scrollView").box(690, 0).origin(345, 0), createVisitMsgItem2);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
