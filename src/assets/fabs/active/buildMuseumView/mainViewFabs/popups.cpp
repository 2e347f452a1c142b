// The escort's messages, its change of city and the dispatch of a team. A popup's origin is its title plate.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::buildMuseumView::mainViewFabs {
namespace {

// This left edge is shared by the message texts and the servant panel. A row is 660 wide about its
// centre, so it begins at -330 and leaves 90 to the left of the text for the index badge.
constexpr double kTextX = -240;

// The group stands at x -250 and the second tab 163 to its right, so the tab origins fall at -250
// and -87 of the popup. The caller picks the tag and the height, since code finds the tabs by that
// tag.
Handle addTabs(Handle root, std::string_view tag, Num y) {
  auto tabs = root.insertWithTag(tag, newGroup()).at(-250, y);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(163, 0);
  return tabs;
}

/// The messages under two tabs.
Prefab createVisitMsgView() {
  Prefab root;
  // Children draw in the order they are inserted, so the frame has to come first and the list
  // after its panel.
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_dwxx.png"));
  root.insertWithTag("imgBg", newPanel(667, 703)).at(0, 140, Top);
  // The panel runs from 140 down to 843, so 491 puts this text at its middle.
  root.insertWithTag("_txtTip", newText({.text = "NoMsg", .size = 30})).at(0, 491);
  // The view covers 152 to 830, which keeps the rows about 12 inside the panel at top and bottom.
  root.insertWithTag("_scrollView", newVerticalScrollView(667, 678)).at(0, 152, Top);
  addTabs(root, "gTab", 112);
  return root;
}

// Badge and number share one point; the number is inserted second so that it shows on top of the
// badge.
void addIndex(Handle row) {
  row.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(-285, 36);
  row.insertWithTag("_rtxtIndex", newText({.text = "100", .size = 26})).at(-285, 36);
}

// Anchored at its right end, the time grows leftwards and stays 12 inside the row's edge at 330,
// however long it gets.
void addTime(Handle row) {
  row.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 20, .color = color::name})).at(318, 30, Right);
}

// Both anchors are 0, so the point later given to `at` is the line's top left corner. A given
// width must fit the row: 554 from -240 ends at 314, and 455 from -130 ends at 325.
Owned newMessageLine(Color fill, Num width = natural, std::string_view text = "rank：123456") {
  return newRichText({.text = text, .size = 22, .width = width, .anchorX = 0, .anchorY = 0, .color = fill});
}

// The panel is 565 by 130. From -240 it reaches 325, just inside the row's right edge at 330; with
// a top of 150 it ends at 280, and with 110 at 240.
void addServantPanel(Handle row, Num top) {
  row.insertWithTag("imgServantBg",
                    newSprite9Image({"assets/newImage/common/image9/img19.png", {20, 20, 20, 20}, 565, 130}))
      .at(kTextX, top, TopLeft);
}

// Callers pass a height 2 above the row's lower edge: 364 in the 366-high row, 258 in the 260-high
// one. Change the row height and this value together.
void addSeparator(Handle row, Num y) {
  row.insertWithTag("imgLine", newImage("assets/newImage/common/line/line4.png")).at(0, y);
}

/// Another player's visit, hanging from its origin.
Prefab createVisitMsgItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(660, 366)).anchor(Top);
  addIndex(root);
  root.insertWithTag("_rtxtPlayName", newMessageLine(color::warning, natural, "playerName")).at(kTextX, 18);
  addTime(root);
  root.insertWithTag("_rtxtMid1", newMessageLine(color::name, 554)).at(kTextX, 50);
  // This label and `_rtxtMid2` share the line at 82. The value begins at -130, which leaves the
  // label 110 before the two would overlap.
  root.insertWithTag("_txtMidTip2", newText({.size = 22, .color = color::warning})).at(kTextX, 82, TopLeft);
  root.insertWithTag("_rtxtMid2", newMessageLine(color::warning, 455)).at(-130, 82);

  // The group sits at the row's origin, so its children keep row coordinates. It also holds the
  // separator, which therefore disappears with the rest when the group is hidden.
  auto team = root.insertWithTag("_gTeam", newGroup());
  team.insertWithTag("_rtxtDown1", newMessageLine(color::name, natural, "delBlood：300000")).at(kTextX, 114);
  addServantPanel(team, 150);
  team.insertWithTag("_gServantList", newGroup());
  // Button and stamp share the point (0, 322), halfway between the panel's end at 280 and the
  // separator at 364. Neither starts hidden, so the code that fills the row decides which one
  // shows.
  team.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(0, 322);
  team.insertWithTag("_imgComplete", newImage("assets/newImage/common/tip/cn_tip_yihusong.png")).at(0, 322).scaled(0.8);
  addSeparator(team, 364);
  return root;
}

/// A finished escort, hanging from its origin.
Prefab createEscortMsgItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(660, 260)).anchor(Top);
  // The panel goes in ahead of the texts and ends at 240, 18 above the separator.
  addServantPanel(root, 110);
  addIndex(root);
  root.insertWithTag("_rtxtMid1", newMessageLine(color::name, 551)).at(kTextX, 42);
  root.insertWithTag("_rtxtMid2", newMessageLine(color::name)).at(kTextX, 74);
  addTime(root);
  addSeparator(root, 258);
  return root;
}

// The pair is mirrored about the centre line. The confirm tag is the caller's, while cancelling
// has the same tag in both popups.
void addChoice(Handle root, std::string_view confirmTag) {
  root.insertWithTag(confirmTag, common::newBtn_yellow::createBtn()).at(-140, 1065);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(140, 1065);
}

void addNote(Handle root) { root.insertWithTag("_txtTip", newText({.size = 22})).at(345, 1148, Right); }

/// Moving on to another city.
Prefab createChangeCityView() {
  Prefab root;
  // The namespace selects the taller frame; the function has the same name in both box namespaces.
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_gBg", newGroup()).at(0, 205);
  auto strip = root.insertWithTag("gTop", newGroup()).at(0, 328);
  strip.insertWithTag("imgBg", newImage("assets/newImage/scene/buildMuseum/image/img12.jpg"))
      .sized(656, 73)
      .alpha255(178);
  // The view is 634 by 62 inside a strip of 656 by 73, a margin of 11 at the sides and 5.5 above
  // and below.
  auto introduction = strip.insertWithTag("cusScrollView", newVerticalScrollView(634, 62));
  // The fixed width makes a long text wrap and grow downwards, the way the view scrolls. Starting
  // at 15 and 604 wide, it ends at 619 of 634, so both margins are 15.
  introduction.insertWithTag("_txtIntro", newText({.text = "balabala", .size = 22, .width = 604})).at(15, 4, TopLeft);

  auto info = root.insertWithTag("_gInfo", newGroup()).at(0, 372);
  info.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/buildMuseum/image/img11.jpg", {20, 20, 20, 20}}))
      .at(0, 275);
  info.insertWithTag("imgHeadingBg", newImage(art::headingPlate)).at(0, 34);
  info.insertWithTag("_txtInfoTip", newText({.size = 26})).at(0, 34);
  // Positions here count from the group at 372: the list covers 442 to 915 of the popup, and the
  // move tips at 958 and 995 follow below it.
  info.insertWithTag("_cusScrollView", newVerticalScrollView(645, 473)).at(0, 70, Top);
  // 406 is the group's 372 plus the heading's 34, so these two lines straddle the heading's centre
  // line. They hang from the root, so hiding `_gInfo` leaves them in place.
  auto own = root.insertWithTag("_gMyinfo", newGroup()).at(165, 406);
  own.insertWithTag("_rtxtRelicNum", newRichText({.size = 22})).at(0, -13, Left);
  own.insertWithTag("_rtxtScore", newRichText({.size = 22})).at(0, 13, Left);

  root.insertWithTag("_rtxtMoveTip1", newRichText()).at(0, 958);
  root.insertWithTag("_rtxtMoveTip2", newRichText({.size = 22})).at(0, 995);
  addChoice(root, "_btnOk");
  addNote(root);
  // This lies at the middle of the list area, 442 to 915, and is inserted last so that it draws
  // over the list.
  root.insertWithTag("_txtNo", newText({.size = 28})).at(0, 678);
  return root;
}

// The handle is returned so that a caller can still change the coin, as the bonus row does when it
// anchors it by its left edge.
Handle addGold(Handle parent, std::string_view tag, Num x, Num y) {
  return parent.insertWithTag(tag, newImage(art::gold)).at(x, y).scaled(0.7);
}

/// Putting a team together.
Prefab createDispatchView() {
  constexpr TextOptions kValue{.size = 22};
  constexpr ButtonOptions kOrder{.text = "button", .size = 26, .defaultColor = color::tab};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgListBg", newPanel(667, 569)).at(0, 410, Top);
  root.insertWithTag("_txtServantNum", newText(kValue)).at(-325, 62, Left);
  root.insertWithTag("imgGoldBg", newImage("assets/image/image9/image149.png")).at(245, 62);
  addGold(root, "imgGold", 178, 62);
  root.insertWithTag("_txtGold", newText(kValue)).at(205, 62, Left);

  auto team = root.insertWithTag("_gTop", newGroup()).at(0, 90);
  team.insertWithTag("imgBg", newPanel(667, 250)).anchor(Top);
  team.insertWithTag("_txtTotalAptitude", newText(kValue)).at(-310, 30, Left);
  team.insertWithTag("_txtTotalAttribute", newText(kValue)).at(310, 30, Right);
  team.insertWithTag("_txtAttackAdd", newText(kValue)).at(-220, 68);
  team.insertWithTag("_txtDamageAdd", newText(kValue)).at(0, 68);
  team.insertWithTag("_txtHpAdd", newText(kValue)).at(220, 68);
  team.insertWithTag("_gServant", newGroup()).at(0, 165);

  // The label ends 28 left of the coin and the amount starts 28 right of it. Both grow outwards,
  // so the coin stays put whatever the texts are.
  auto cost = root.insertWithTag("_gCost", newGroup()).at(0, 1004);
  cost.insertWithTag("_txtCostTip", newText()).at(-28, 0, Right);
  addGold(cost, "_imgGold", 0, 0);
  cost.insertWithTag("_txtCost", newText()).at(28, 0, Left);
  addChoice(root, "_btnDispatch");
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title9.png"));
  // The two order buttons lie on the same point with `_btnUp` on top; neither is hidden here, so
  // the code using the popup has to show one at a time.
  auto order = root.insertWithTag("_gBtn", newGroup()).at(250, 378);
  order.insertWithTag("_btnDown", newOverButton("assets/image/scene/battlefield/button/btn12.png", kOrder));
  order.insertWithTag("_btnUp", newOverButton("assets/image/scene/battlefield/button/btn11.png", kOrder));
  addTabs(root, "_gTab", 382);
  addNote(root);
  return root;
}

/// A servant for the team, centred on its origin; four states share the right end.
Prefab createServantItem() {
  constexpr Point kState{235, 0};
  Prefab root;
  root.insertWithTag("rect", newTouchArea(660, 214));
  root.insertWithTag("_gHead", newGroup()).at(-240, 0);
  // The step of 42 less 105 gives -63, -21, 21 and 63, four lines balanced about the row's centre.
  // Another line count needs another offset. The first line alone is orange.
  for (int line = 1; line <= 4; ++line) {
    root.insertWithTag(Joined("_rtxt", line),
                       newRichText({.size = 26, .color = line == 1 ? color::orange : color::lightGrey}))
        .at(-145, 42 * line - 105, Left);
  }
  // Of the states at this point just this one starts hidden; the cooldown, dispatch and escort
  // marks are visible until the caller picks one.
  root.insertWithTag("_btnAttack", common::commonBtn::btn_pruple::createBtn()).at(kState).hidden();
  auto cooldown = root.insertWithTag("_gCool", newGroup()).at(kState);
  cooldown.insertWithTag("_txtCoolTip", newText()).at(0, -16);
  cooldown.insertWithTag("_txtCoolTime", newText({.color = color::warning})).at(0, 16);
  root.insertWithTag("_imgDispatch", newImage("assets/image/scene/cabinet/other/go1.png")).at(kState);
  root.insertWithTag("_imgEscort", newImage("assets/newImage/common/tip/cn_tip_hsz.png")).at(kState).scaled(0.8);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 106);
  return root;
}

/// A bonus to buy for the team, centred on its origin.
Prefab createAddItem() {
  constexpr TextOptions kValue{.size = 22, .color = color::body};
  Prefab root;
  root.insertWithTag("rect", newTouchArea(660, 214));
  root.insertWithTag("_gIcon", newGroup()).at(-250, 0);
  // Three lines need an offset of 84 to be balanced: -42, 0 and 42.
  for (int line = 1; line <= 3; ++line)
    root.insertWithTag(Joined("_rtxt", line), newBodyText({.size = 22})).at(-175, 42 * line - 84, Left);
  // The coin and its amount stand level with the third text line, at 42.
  addGold(root, "_imgGold", 0, 42).anchor(Left);
  root.insertWithTag("_txtNeedGold", newText({.text = "1", .size = 22, .color = color::body})).at(42, 42, Left);
  root.insertWithTag("_btnSub", newOverButton("assets/image/scene/battlefield/button/btn9.png")).at(145, 0);
  root.insertWithTag("_btnAdd", newOverButton("assets/image/button/btn55.png")).at(290, 0);
  // The number sits midway between the minus button at 145 and the plus button at 290.
  root.insertWithTag("_txtBuyNum", newText({"100"})).at(218, 0);
  // In row coordinates the label starts at 70, the coin is centred at 200 and the number starts at
  // 222. A label wider than about 130 would reach the coin.
  auto expected = root.insertWithTag("_gCostItem", newGroup()).at(70, 76);
  expected.insertWithTag("_txtExpectTip", newText(kValue)).anchor(Left);
  addGold(expected, "_imgGold2", 130, 0);
  expected.insertWithTag("_txtExpectNum", newText(kValue)).at(152, 0, Left);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 106);
  return root;
}

}  // namespace

// The list names the factories; the `add...` helpers and `newMessageLine` just build parts of them
// and stay out. A new popup or row needs an entry here as well as a placement below.
FABS_MODULE(createVisitMsgView, createVisitMsgItem, createEscortMsgItem, createChangeCityView, createDispatchView,
            createServantItem, createAddItem);
// The message popup sits in the 946-high frame, the change-city and dispatch popups in the 1166-high one, each
// hanging from the root's origin.
FABS_PLACE(centred, createVisitMsgView, createChangeCityView, createDispatchView);
// The scroll view takes "rows of `createVisitMsgItem` and `createEscortMsgItem`"; each row "hangs from its origin (top
// centre)", about 366 and 260 high: one under the other on the view's centre line.
FABS_PLACE(in("createVisitMsgView", "_scrollView").onCentreLine(), createVisitMsgItem, createEscortMsgItem);
// "Rows centred on their origins. No factory of the module builds a list for them": each "a row about 214 high".
FABS_PLACE(row.box(0, 214).centredOnOrigin(), createServantItem, createAddItem);
}  // namespace assets::fabs::active::buildMuseumView::mainViewFabs
