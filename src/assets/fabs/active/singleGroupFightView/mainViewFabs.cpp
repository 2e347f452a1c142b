// The group fight: signing up for one of two plans, the activity screen, the plans' popups, awards and ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/arrowBand.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::singleGroupFightView::mainViewFabs {
namespace {

using namespace families;

constexpr std::string_view kTableLine = "assets/newImage/scene/singleGroupFight/image/img7.png";
constexpr std::string_view kPlanMark = "assets/newImage/scene/singleGroupFight/image/img13.png";
constexpr std::string_view kChosenMark = "assets/newImage/common/tip/tip73.png";
constexpr std::string_view kHalfBubble = "assets/newImage/common/other/dialog_half.png";

void addMoreIcons(Handle parent) {
  for (int i = 1; i <= 4; ++i) {
    parent.insertWithTag(Joined("_imgMore", i), newImage("assets/newImage/scene/newManyBoss/other/rule.png"));
  }
}

/// A small table that explains the info line of the same number; the third line has none.
struct Callout {
  int number;
  int columns;
  double columnPitch;
  double width, height;
  double lineWidth;
  double lineGap;
  bool isUpsideDown;  ///< then its list stands on its bottom edge
};
constexpr Callout kCallout1{1, 2, 150, 300, 245, 295, 0, true};
constexpr Callout kCallout2{2, 3, 160, 500, 246, 495, -1, true};
constexpr Callout kCallout4{4, 2, 200, 400, 250, 295, -1, false};

/// The x of a column's centre, counted from 1.
double columnX(const Callout& table, double column) { return (column - (table.columns + 1) / 2.0) * table.columnPitch; }

/// Fills the hidden group `popup`. Returns the box, which the caller may mirror.
Handle addCalloutTable(Handle popup, const Callout& table, Point place, std::string_view stripTag,
                       std::string_view trackTag) {
  auto callout = popup.insertWithTag("Group_2340", newGroup()).at(place);
  auto box =
      callout.insertWithTag("img_396", newSprite9Image({"assets/newImage/common/other/dialog5.png", {28, 50, 28, 50}}));
  box.sized(table.width, table.height);
  if (table.isUpsideDown) {
    box.at(0, -205, Bottom).flipped();
  } else {
    box.at(0, 105, Top);
  }

  const double bottom = table.isUpsideDown ? 36 : 351, top = bottom - 186;
  callout.insertWithTag(stripTag, newImage("assets/newImage/scene/singleGroupFight/image/img15.png"))
      .at(0, top - 17)
      .sized(table.width - 1, table.isUpsideDown ? 34 : 35);
  for (int i = 1; i <= table.columns; ++i) {
    callout.insertWithTag(Joined("_txtTitle", table.number, "_", i), newBodyText({.size = 22}))
        .at(columnX(table, i), top - 17);
  }
  callout.insertWithTag("img_399", newImage(kTableLine)).at(0, top).width(table.lineWidth);
  CusListOptions rows{.width = table.width, .height = 186, .lineGap = table.lineGap};
  callout.insertWithTag(Joined("_cusListViewPop", table.number), newColumnList(rows))
      .at(0, table.isUpsideDown ? bottom : top, table.isUpsideDown ? Bottom : Top);
  for (int i = 1; i < table.columns; ++i) {
    callout.insertWithTag(i == 1 ? "img_399_0" : "img_399_0_0", newImage(kTableLine))
        .at(columnX(table, i + 0.5), bottom, Right)
        .width(218)
        .rotated(90);
  }

  auto track = callout.insertWithTag(trackTag, newGroup()).at(table.width / 2 - 5, top);
  track
      .insertWithTag(Joined("_popLine", table.number, "B"),
                     newImage("assets/newImage/scene/singleGroupFight/image/img9.png"))
      .anchor(Top)
      .height(185);
  track
      .insertWithTag(Joined("_popLine", table.number, "G"),
                     newImage("assets/newImage/scene/singleGroupFight/image/img8.png"))
      .anchor(Top);
  return box;
}

void addInfoStrip(Handle page) {
  page.insertWithTag("img_243", newSprite9Image({"assets/image/scene2/headChange/image1.png", {37, 232, 37, 232}}))
      .at(375, 120)
      .height(80);
  page.insertWithTag("_txtTime", newRichText({.color = {255, 159, 0}})).at(375, 120);
  page.insertWithTag("imgTextBg", newSprite9Image({"assets/image/bg/bg24.png", {14, 39, 14, 39}, 720, 190}))
      .at(375, 168, Top)
      .alpha(0.8);
  constexpr int kLineY[] = {200, 245, 290, 330};
  for (int i = 1; i <= 3; ++i) {
    page.insertWithTag(Joined("_txtTip", i), newRichText({.color = {254, 233, 90}})).at(15, kLineY[i - 1], Left);
  }
  for (int i = 1; i <= 4; ++i) page.insertWithTag(Joined("_txtDetail", i), newBodyText()).at(170, kLineY[i - 1], Left);
  addMoreIcons(page);
}

struct Proposer {
  std::string_view figure;
  Num scale;
  Num x;
  std::string_view bubbleTag;
  Insets bubbleEdge;
  std::string_view plateTag;
};

/// The character who offers plan `number`. The bubble grows upwards with its text; the left one is mirrored.
void addProposer(Handle page, int number, const Proposer& look) {
  auto man = page.insertWithTag(Joined("_gMan", number), newGroup()).at(look.x, getRelativeOffsetMiddleY(820));
  man.insertWithTag("img_66", newImage(look.figure)).scaled(look.scale);
  auto info = man.insertWithTag(Joined("_gMan", number, "Info"), newGroup());
  // Above the figure and clear of the plan panel's lines: between lines 2 and 3 on the design screen, and between
  // line 3 and the choose buttons on a taller one.
  auto chat = info.insertWithTag(Joined("gChat", number), newGroup()).at(0, -108);
  auto bubble =
      chat.insertWithTag(look.bubbleTag, newSprite9Image({kHalfBubble, look.bubbleEdge, 310, 80})).anchor(Bottom);
  if (number == 1) bubble.mirrored();
  RichTextOptions talk{.size = 22, .width = 290, .yDis = "5", .change_comp = bubble, .change_h = 1, .change_oh = 22};
  chat.insertWithTag(Joined("_txtChat", number), newRichText(talk)).at(0, -36, Bottom);
  info.insertWithTag(Joined("_imgChoose", number), newImage(kChosenMark)).at(0, 140);
  info.insertWithTag(look.plateTag, newImage("assets/newImage/common/button/btn64_over.png")).at(0, 205);
  info.insertWithTag(Joined("_txtPlan", number), newStrokeText({.size = 26, .color = color::body, .offset = 2}))
      .at(0, 205);
}

struct PlanLine {
  std::string_view markTag;
  Num markY, textY, valign;
};

/// The three lines of plan `number`, and its choose button under the chosen mark.
Handle addPlanPanel(Handle page, int number, const PlanLine (&lines)[3], Num buttonX) {
  auto panel = page.insertWithTag(Joined("_gDetail", number), newGroup());
  for (const PlanLine& line : lines) {
    panel.insertWithTag(line.markTag, newImage(kPlanMark)).at(212, line.markY).scaled(0.6).alpha255(63);
  }
  for (int i = 0; i < 3; ++i) {
    RichTextOptions text{.width = 450, .color = color::ink, .valign = lines[i].valign, .yDis = "8"};
    panel.insertWithTag(Joined("_txtPop", number, "Left", i + 1), newRichText(text)).at(150, lines[i].textY, TopLeft);
  }
  panel.insertWithTag(Joined("_btnChoose", number), common::newBtn_yellow::createBtn()).at(buttonX, 890);
  panel.insertWithTag(Joined("_imgChoose", number + 2), newImage(kChosenMark)).at(buttonX, 890);
  return panel;
}

/// The proposer's words near the bottom edge, and the plan's title. Returns the bubble.
Handle addPlanTalk(Handle panel, int number, Num x, Insets edge) {
  auto chat = panel.insertWithTag(Joined("gChat", number + 2), newGroup()).at(0, getRelativeOffsetY(0));
  auto bubble = chat.insertWithTag("img_515", newSprite9Image({kHalfBubble, edge, 280, 128})).at(x, 1095).flipped();
  chat.insertWithTag(Joined("_txtPop", number, "Left4"), newRichText({.size = 22, .width = 260, .color = color::name}))
      .at(x, 1109.52);
  panel.insertWithTag(Joined("_bmTitle", number), newBMText({.size = 38, .font = font::zxTitle, .charSpace = 3}))
      .at(375, 454);
  return bubble;
}

void addPlans(Handle page) {
  addProposer(page, 1, {"assets/image/otherRole/home/9.png", 1.4, 190, "img_64", {44, 162, 44, 26}, "img_249"});
  addProposer(page, 2, {"assets/image/otherRole/home/3.png", 1.7, 560, "img_65", {29, 156, 55, 18}, "img_249_0"});
  auto first = addPlanPanel(page, 1, {{"img_519", 526, 515}, {"img_519_0", 608, 595}, {"img_519_1", 727, 715}}, 270);
  first.insertWithTag("_btnSend", common::newBtn_yellow::createBtn()).at(480, 890);
  addPlanTalk(first, 1, 300, {48, 28, 48, 137});
  auto second = addPlanPanel(
      page, 2, {{"img_519_2", 516, 505, 0.5}, {"img_519_0_0", 608, 595}, {"img_519_1_0", 724, 710, 0.5}}, 375);
  addPlanTalk(second, 2, 450, {48, 65, 48, 107}).mirrored();
}

/// The sign-up screen, full screen. Both plans' panels lie on the picture scroll.
Prefab createSignUpView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/image/story/scene/19.jpg"));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  root.insertWithTag("_gRule", newGroup()).at(83, 36);
  root.insertWithTag("_gChat", newGroup());

  auto page = root.insertWithTag("gTopInfo", newGroup());
  addInfoStrip(page);
  auto scroll = page.insertWithTag("gDraw", newGroup());
  scroll.insertWithTag("_imgDraw", newImage("assets/newImage/scene/singleGroupFight/image/img5.png")).at(375, 380, Top);
  scroll.insertWithTag("img_246", newImage("assets/newImage/scene/singleGroupFight/image/img3.png")).at(375, 380);
  scroll.insertWithTag("_imgDrawBottom", newImage("assets/newImage/scene/singleGroupFight/image/img4.png"))
      .at(375, 440);
  page.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/jinlongTemple/btn/btn4.png", {.overScale = 0.8}))
      .at(680, 420);
  page.insertWithTag("_txtDown", newRichText({.color = {118, 118, 118}})).at(375, getRelativeOffsetY(1240));
  addPlans(page);

  auto addPopup = [&](int number) {
    auto popup = root.insertWithTag(Joined("_gPop", number), newGroup()).hidden();
    popup.insertWithTag(Joined("_gPop", number, "Mask"), newGroup());
    return popup;
  };
  addCalloutTable(addPopup(1), kCallout1, {500.44, 478.28}, "img_1", "Group_3577").mirrored();
  addCalloutTable(addPopup(2), kCallout2, {444.5735, 526.02}, "img_1_0", "Group_3611").mirrored();
  addCalloutTable(addPopup(4), kCallout4, {195.19, 445}, "img_1_0_0", "Group_3612").mirrored();
  root.insertWithTag("_gMask", newGroup());
  return root;
}

/// A row of a call-out, with an empty group under each of `colorTags` behind the columns from the second on.
Prefab calloutRow(const Callout& table, Num touchWidth, Num height, std::initializer_list<std::string_view> colorTags) {
  Prefab root;
  root.insertWithTag("rect_37", newTouchArea(touchWidth, height));
  int column = 1;
  for (std::string_view tag : colorTags) root.insertWithTag(tag, newGroup()).at(columnX(table, ++column), 0);
  for (int i = 1; i <= table.columns; ++i)
    root.insertWithTag(Joined("_txt", i), newBodyText({.size = 22})).at(columnX(table, i), 0);
  root.insertWithTag("img_403", newImage(kTableLine)).at(0, -15).width(table.width - 5);
  return root;
}

/// A row of the first call-out, centred on its origin.
Prefab createPop1Item() { return calloutRow(kCallout1, 300, 32, {}); }

/// A row of the second call-out, centred on its origin.
Prefab createPop2Item() { return calloutRow(kCallout2, 500, 31, {"_gColor2", "_gColor3"}); }

/// A row of the last call-out, centred on its origin.
Prefab createPop4Item() { return calloutRow(kCallout4, 300, 31, {"_gColor"}); }

/// The activity screen, full screen.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/singleGroupFight/bg/bg2.jpg")).height(1623);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 240);
  auto plan = root.insertWithTag("_gBtnPlan", newGroup()).at(80, 500);
  plan.insertWithTag("_btnPlan", newOverButton("assets/newImage/scene/singleGroupFight/btn/btn1.png"));
  plan.insertWithTag("_imgPlan1", newImage("assets/newImage/scene/singleGroupFight/language/tip1.png"));
  plan.insertWithTag("_imgPlan2", newImage("assets/newImage/scene/singleGroupFight/language/tip2.png"));
  root.insertWithTag("_gServant", newGroup()).at(520, getRelativeOffsetY(979)).scaled(1.2);
  root.insertWithTag("_gFigure", newGroup()).at(520, getRelativeOffsetY(1104)).scaled(1.2);
  root.insertWithTag("_btnHaveSend", newOverButton("assets/newImage/common/button/btn73.png"))
      .at(90, getRelativeOffsetY(1094));
  root.insertWithTag("_bmHaveSend", newButtonCaption(50, -4)).at(90, getRelativeOffsetY(1124));
  auto chat = root.insertWithTag("gChatTxt", newGroup()).at(340, getRelativeOffsetY(634));
  chat.insertWithTag("img_177", newSprite9Image({art::bubble, {48, 123, 48, 123}})).mirrored();
  chat.insertWithTag("_txtChat", newRichText({.width = 340, .color = color::name, .yDis = "3"})).at(0, -10);
  root.insertWithTag("_gChat", newGroup());
  root.insertWithTag("_gNotice", newGroup());
  return root;
}

/// The 1166-high frame with its title, centred on the origin.
Prefab planPopup() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -540.3);
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  return root;
}

struct PlanText {
  std::string_view tag;
  Point corner;
  RichTextOptions style;
};

/// The block of plan `number`, hanging from `top`.
void addPlanBlock(Handle root, int number, Num top, std::initializer_list<PlanText> texts) {
  std::string_view suffix = number == 1 ? "" : "_0";
  auto block = root.insertWithTag(Joined("g", number), newGroup()).at(0, top);
  block.insertWithTag(Joined("img_299", suffix), newSprite9Image({art::row, {27, 207, 27, 207}, natural, 360}))
      .anchor(Top);
  block.insertWithTag(Joined("img_301", suffix), newImage(kPlanMark)).at(0, 45);
  block.insertWithTag(Joined("_txtPlan", number), newBodyText({.size = 32})).at(0, 45);
  for (PlanText text : texts) {
    text.style.color = color::body;
    block.insertWithTag(text.tag, newRichText(text.style)).at(text.corner, TopLeft);
  }
  block.insertWithTag(Joined("_imgChoose", number), newImage(kChosenMark)).at(250, 45);
}

/// Both plans in detail, centred on the origin.
Prefab createPlanDetailView() {
  Prefab root = planPopup();
  root.insertWithTag("img_2_0", newPanel(667, 980)).at(0, -465, Top);
  for (int i = 1; i <= 4; ++i) {
    root.insertWithTag(Joined("_txtDetail", i), newBodyText({.size = 22, .yDis = "4"}))
        .at(i < 4 ? -325 : -200, -468 + 40 * i, Left);
  }
  addPlanBlock(root, 1, -250,
               {
                   {"_txt1_1", {-290, 100}, {.width = 560}},
                   {"_txt2_1", {-290, 175}},
                   {"_txt2_2", {-165, 175}, {.width = 460, .yDis = "5"}},
                   {"_txt3_1", {-290, 270}, {.width = 580}},
               });
  addPlanBlock(root, 2, 130,
               {
                   {"_txt4_1", {-290, 100}, {.width = 560, .valign = 0.5}},
                   {"_txt5_1", {-290, 175}},
                   {"_txt5_2", {-165, 175}, {.width = 460, .yDis = "5"}},
                   {"_txt6_1", {-290, 270}},
                   {"_txt6_2", {-165, 270}, {.width = 460, .valign = 0.5, .yDis = "5"}},
               });
  addMoreIcons(root);
  root.insertWithTag("_gPopMask", newGroup());
  auto addPopup = [&](int number) { return root.insertWithTag(Joined("_gPop", number), newGroup()).hidden(); };
  addCalloutTable(addPopup(1), kCallout1, {121.0681, -147.94}, "img_5", "Group_3637").mirrored();
  addCalloutTable(addPopup(2), kCallout2, {47.25, -74.055}, "img_5_0", "Group_3638");
  addCalloutTable(addPopup(4), kCallout4, {-137.14, 91.98}, "img_5_0_0", "Group_3639").mirrored();
  return root;
}

void addNoteUnderFrame(Handle root) {
  root.insertWithTag("_txtTip2",
                     newRichText({.size = 22, .width = 660, .color = color::midGrey, .align = 1, .yDis = "2"}))
      .at(345, 594, TopRight);
}

/// The servants sent under the first plan, centred on the origin.
Prefab createMySendPlan1() {
  Prefab root = planPopup();
  root.insertWithTag("img_2", newPanel(667, 950)).at(0, -440, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 940})).at(0, -435, Top);
  root.insertWithTag("_txtTip1", newBodyText({.size = 22})).at(-325, -470, Left);
  root.insertWithTag("_txtNum", newBodyText({.size = 22})).at(325, -470, Right);
  addNoteUnderFrame(root);
  return root;
}

/// The player's own card and the list of the second plan, centred on the origin.
Prefab createMySendPlan2() {
  Prefab root = planPopup();
  root.insertWithTag("img_2", newPanel(667, 220)).at(0, -440, Top);
  root.insertWithTag("img_2_0", newPanel(667, 700)).at(0, 500, Bottom);
  root.insertWithTag("_gMyHead", newGroup()).at(-230, -330);
  root.insertWithTag("_txtMyName", newBodyText()).at(-120, -392, Left);
  root.insertWithTag("_txtAttr", newBodyText({.size = 22})).at(-120, -350, Left);
  root.insertWithTag("_txtCriRatio", newBodyText({.size = 22})).at(-120, -310, Left);
  root.insertWithTag("_txtCriAdd", newBodyText({.size = 22})).at(-120, -270, Left);
  addArrowBand(root.insertWithTag("Group_562", newGroup()).at(0, -170), "_txtTopTip", 3);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 630})).at(0, 495, Bottom);
  root.insertWithTag("_txtNum", newBodyText()).at(325, -470, Right);
  addNoteUnderFrame(root);
  return root;
}

/// A servant sent under the first plan, centred on the origin.
Prefab createSendPlan1Item() {
  Prefab root;
  auto servant = root.insertWithTag("_gText", newGroup());
  servant.insertWithTag("_gHead", newGroup()).at(-230, 0).scaled(0.95);
  servant.insertWithTag("_txtShuxing", newRichText({.color = color::name})).at(-135, 60, Left);
  servant.insertWithTag("_txtZizhi", newRichText({.color = color::name})).at(-135, 20, Left);
  servant.insertWithTag("_txtLv", newRichText({.color = color::name})).at(-135, -20, Left);
  servant.insertWithTag("_txtName", newRichText({.color = color::amber})).at(-135, -60, Left);
  auto badge = root.insertWithTag("_gIndex", newGroup()).at(-300, -68);
  badge.insertWithTag("img_306", newImage("assets/newImage/common/other/rank4.png"));
  badge.insertWithTag("_txtIndex", newRichText({.text = "1", .size = 22, .color = {220, 220, 220}}));
  root.insertWithTag("_txtHave", newRichText({.color = color::warning})).at(240, 0);
  root.insertWithTag("img_70", newImage("assets/newImage/common/line/line4.png")).at(0, 100);
  return root;
}

/// The award popup with its single tab, full screen.
Prefab createAwardView() {
  Prefab root = awardFrame({.title = AwardTitle::picture, .stripY = 1358, .tags = kPlainPanelTags});
  auto tabs = addAwardTabGroup(root);
  addGroupedAwardTab(tabs, 1, "btn1");
  addGroupedAwardDot(tabs, 1);
  addAwardSlots(root);
  return root;
}

/// A rank row of six columns, centred on its origin.
Prefab createRankViewItem() { return rankRow({.columns = kSixRankColumns}); }

/// A top-rank row with the player's plan, centred on its origin: the rich-text row "and a fifth column", so its four
/// columns keep the row's places and the plan stands midway between the server and the score.
Prefab createTopRankItem() {
  constexpr families::RankPlaces x = families::kRichTopRankPlaces;
  return richTopRankRowOf({
      {"_txtIndex", "1", x.rank},
      {"_txtName", "2", x.name},
      {"_txtArea", "3", x.area},
      {"_txtPlan", "4", 180},
      {"_txtScore", "4", x.score},
  });
}

}  // namespace

FABS_MODULE(createSignUpView, createPop1Item, createPop2Item, createPop4Item, createActiveView, createPlanDetailView,
            createMySendPlan1, createMySendPlan2, createSendPlan1Item, createAwardView, createRankViewItem,
            createTopRankItem);
// The sign-up and activity screens, each over "the full-screen background, centred at y `0.5 * _H`", under `topView7`.
FABS_PLACE(screen, createSignUpView, createActiveView);
// The three popups' 1166-high frame stands 540 above their origin, which lies near its middle.
FABS_PLACE(popup, createPlanDetailView, createMySendPlan1, createMySendPlan2);
// A rank row 630 by 65, centred on its origin, of the award page's lists, whichever the controller fills.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// "A one-tab form of the tabbed award popup family", full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// The pop-up rows, each around its "touch area `rect_37`, 300 x 32" or "500 x 31", centred on the origin.
FABS_PLACE(in("createSignUpView", "_gPop1/Group_2340/_cusListViewPop1").box(300, 32, 150, 16), createPop1Item);
FABS_PLACE(in("createSignUpView", "_gPop2/Group_2340/_cusListViewPop2").box(500, 31, 250, 15.5), createPop2Item);
// "`_cusListView` takes `createSendPlan1Item` rows", the dispatched-servant rows, in a list "660 x 940" that sets its
// rows from its left edge. The design gives the row no size and no centre line: only its texts' "left edge at x −135"
// and "the state text at the row's right". Our layout puts its parts either side of the origin, from the index badge
// at x −300 to the state text at x 240, and so we state the row the list's width with its origin on the list's centre
// line: a choice of this module, not the design's.
FABS_PLACE(in("createMySendPlan1", "_cusListView").box(660, 0).centredOnOrigin(display::kX), createSendPlan1Item);
// "The names pair ... the top-rank row with that screen's top-rank slot `_gTopRank`", the rich-text top-rank row;
// no point of the slot is given.
FABS_PLACE(in("createActiveView", "_gTopRank"), createTopRankItem);
// A row of the fourth popup's 400-wide list, centred on its origin: a touch area 300 by 31 and a separator 395 wide
// in the row of the list's width.
FABS_PLACE(in("createSignUpView", "_gPop4/Group_2340/_cusListViewPop4").box(400, 31, 200, 15.5), createPop4Item);
}  // namespace assets::fabs::active::singleGroupFightView::mainViewFabs
