// The county court: its hall, the choices of a case, its ranks and missions.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicControls.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::trialView::trialViewFabs {
namespace {

using families::RankColumn;

constexpr RankColumn kOwnLineColumns[] = {
    {"_textMyIndex", "暂无排名.", -360, 0, Left},
    {"_textMyName", "我的名字有八个字", -250, 0, Left},
    {"_textMyArea", "初入仕途", 0},
    {"_textMyScore", "民望:999999", 203.6095, 0, Left},
};
constexpr RankColumn kStripColumns[] = {
    {"_txtIndex", "1.", 10, 0, Left},
    {"_txtName", "一二三四五六七八", 50, 0, Left},
    {"_txtArea", "10001区", 372.46},
    {"_txtScore", "民望:999999", 574.37, 0, Left},
};
constexpr RankColumn kPopupHeads[] = {
    {"_txtTopRank", "排名", families::kClassicRankX},
    {"_txtTopName", "玩家昵称", -95.002},
    {"_txtTopEvaluation", "评价", 80},
    {"_txtTopScore", "民望", 220},
};
constexpr RankColumn kOwnValues[] = {
    {"_txtName", "昵称：玩家昵称有八个字", -296.25, -41.5424},
    {"_txtRank", "排名：1", 73.7401, 11.57},
    {"_txtScore", "民望：10000", -296.25, 11.57},
    {"_txtEvaluation", "评价：青天再世", 73.74, -41.54},
};

void addCourtScene(Handle root) {
  auto background = root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  background.insertWithTag("imgBg", newImage("assets/newImage/scene/trial/bg/1.jpg")).sized(750, 1623);
  auto people = root.insertWithTag("_gPeople", newGroup()).at(394.6175, 634.9136);
  people.insertWithTag("imgPeople", newImage("assets/newImage/scene/trial/image/1.png"));
  auto soldiers = root.insertWithTag("_gSoldier", newGroup()).at(375, 757);
  soldiers.insertWithTag("imgSoldier", newImage("assets/newImage/scene/trial/image/3.png"));
  root.insertWithTag("_gDesk", newGroup()).at(375, 1053);
  root.insertWithTag("_gDaren", newGroup()).at(406.1803, 948.4239);
}

void addBubbles(Handle root) {
  auto tip = root.insertWithTag("_gTip", newGroup()).at(377.5573, 504);
  tip.insertWithTag("imgBg", newSprite9Image({art::bubble, {46, 123, 46, 123}, 650, 250})).scaled(-0.4, 0.35);
  tip.insertWithTag("txtTip1", newText({.text = "暂无案件可处理", .size = 22})).at(0, -18);
  tip.insertWithTag("txtTip2", newText({.text = "点击升堂需消耗升堂道具", .size = 22})).at(0, 7);

  auto chant = root.insertWithTag("_gChat", newGroup()).at(375, 667);
  auto addShout = [&](std::string_view tag, Point place, Num xScale) {
    auto shout = chant.insertWithTag(tag, newGroup()).at(place);
    shout.insertWithTag("imgBg", newImage(art::bubble)).scaled(xScale, 0.3);
    shout.insertWithTag("txtChat", newText({.text = "威武威武~", .size = 22})).at(0, -4);
  };
  addShout("gChat1", {-127.7259, -87.5768}, 0.35);
  addShout("gChat2", {111.1529, -84.5974}, -0.35);
}

void addButtons(Handle root) {
  auto buttons = root.insertWithTag("gBtn", newGroup()).at(636.4602, getRelativeOffsetY(964.95));
  buttons.insertWithTag("_btnPromotion", newOverButton("assets/newImage/scene/trial/btn/btn_1.png"));
  buttons.insertWithTag("imgNumsBg", newImage("assets/newImage/scene/defendCity/bg/img8.png")).at(0, 95);
  buttons.insertWithTag("_rTxtProNums", newRichText({.text = "剩余次数：5", .size = 22})).at(0, 95);
  buttons.insertWithTag("_btnTask", newOverButton("assets/newImage/common/button/btn25.png")).at(-540, 0);
  buttons.insertWithTag("_imgRedTask", newImage(art::redDot)).at(-494.4239, -51.573);
}

void addRankPanel(Handle root) {
  auto panel = root.insertWithTag("gRank", newGroup()).at(375, getRelativeOffsetY(1225.401));
  panel.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/bg/4.png", {43, 119, 43, 119}, 750, 288}));
  panel.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/6.png")).at(0, -108).sized(750, 71);
  panel.insertWithTag("txtTitle", newText({.text = "活动排名", .size = 26, .color = color::amber})).at(0, -108);
  panel.insertWithTag("_scrollView", newVerticalScrollView(741, 132)).at(0, -71, Top);
  families::addOwnRankLine(panel, kOwnLineColumns, 24, 750).at(0, 44.1417);
  root.insertWithTag("_txtNoRankTip", newText({.text = "暂无排名信息", .size = 26})).at(375, getRelativeOffsetY(1219));
}

/// The court hall, full screen. It has no top bar of its own.
Prefab createMainView() {
  Prefab root;
  addCourtScene(root);
  addBubbles(root);
  addButtons(root);
  auto countdown = root.insertWithTag("gTime", newGroup()).at(375, 249).hidden();
  countdown.insertWithTag("imgBg", newSprite9Image({families::kDetailsStrip, {15, 247, 15, 247}, 250}));
  countdown.insertWithTag("_rTxtTime", newRichText({.text = "活动倒计时：05:06:59", .size = 22}));
  addRankPanel(root);
  root.insertWithTag("_gStory", newGroup());

  auto standing = root.insertWithTag("gDetail", newGroup()).at(0, 169);
  standing.insertWithTag("imgBg", newImage(families::kDetailsStrip)).at(750, 0, Right);
  standing.insertWithTag("_rTxtNum", newRichText({.text = "民望：50", .size = 22})).at(290, 0);
  standing.insertWithTag("_rTxtEvaluate", newRichText({.text = "评价：昏庸无能", .size = 22})).at(470, 0, Left);
  root.insertWithTag("_gNotActiveTime", newGroup()).at(0, 1334);
  root.insertWithTag("_btnActiveDetails", newOverButton(families::kDetailsButton)).at(87.8962, 169);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(129.0585, 139);
  return root;
}

/// A row of the hall's rank strip, from its left end.
Prefab createMainRankView() { return families::rankStripRow(kStripColumns, {.color = color::name}); }

/// The closed-hours panel, centred on its origin.
Prefab createNoActiveTime() { return families::closedHoursNotice(); }

/// The panel for a player without the credential, centred on its origin.
Prefab createNoPlayerView() {
  return families::twoLineNotice("大人未拥有【青天再世文牒】", "暂无资格参与本次活动", 28);
}

/// The panel behind a case's choices, centred on its origin.
Prefab createAnswerView() {
  Prefab root;
  root.insertWithTag("_imgBg", newPanel(660, 200, {5, 50, 5, 50}));
  root.insertWithTag("_txtTip", newText({.text = "*选择将影响剧情走向", .size = 20})).at(228.9926, 100.9963, Top);
  return root;
}

/// One choice, centred on its origin.
Prefab createAnswerItem() {
  Prefab root;
  root.insertWithTag("_btnAnswer",
                     newOverButton(art::row, {.text = "Button", .size = 14, .defaultColor = {65, 65, 70}}));
  root.insertWithTag("_rTxtAnswer", newRichText({.size = 22}));
  return root;
}

/// Rank popup, centred on its origin.
Prefab createRankPersonal() {
  return families::classicPlayerRankPopup(
      {.title = "assets/image/title/title125.png", .heads = kPopupHeads, .own = kOwnValues});
}

/// A row of the rank popup, centred on its origin.
Prefab createPersonalItem() { return families::classicPlayerRankRow("_txtEvaluation"); }

/// The player's results once the activity is over, around the origin.
Prefab createActiveEndView() {
  constexpr RankColumn kResults[] = {
      {"_rTxtValue", "民望达到：1000", -210, -5},
      {"_rTxtEvaluation", "评价达到：高堂悬镜", 50, -5},
      {"_rTxtTimes", "处理事件：1000", -210, 40},
      {"_rTxtRank", "活动排名：153", 50, 40},
  };
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::banner)).at(0, -110).sized(750, 514);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title34.png")).at(0, -210);
  root.insertWithTag("txtTip", newText({.text = "活动已结束，请大人及时领取奖励", .size = 26})).at(0, -70);
  families::addRankRichTexts(root, kResults, {.anchorX = 0});
  return root;
}

/// Opening story, centred on the origin.
Prefab createPlotView() {
  return families::storyView(
      {
          {"大昭元年，风调雨顺国泰民安。", -188, -36.9098},
          {"大人入仕多年，为国为民深受百姓爱戴。", -236.4992, -1.4075},
          {"县内因你而变的一片祥和，", -163.5003, 34.0947},
          {"然，总会发生些难断之事等待大人升堂处理....", -269.0008, 69.597},
      },
      {.blockX = 22});
}

/// A mission, centred on its origin. Its four states share one spot at the right.
Prefab createMissionItem() {
  constexpr ButtonOptions kGo{
      .text = "前往", .size = 22, .defaultColor = {255, 249, 215}, .isStroke = true, .strokeColor = {77, 40, 24}};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::row, {27, 207, 27, 207}, natural, 138.4364}));
  root.insertWithTag("_rtxtGoal", newBodyText()).at(-284.9421, -24.9991, Left);
  root.insertWithTag("_txtAward", newText({.color = color::body})).at(-284.9421, 20.0006, Left);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(215.1925, -1.8611);
  root.insertWithTag("_btnGo", newOverButton("assets/newImage/common/button/btn3.png", kGo)).at(210.5326, -1.8611);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(213.0617, -1.8612);
  root.insertWithTag("_txtUndone", newText({.text = "未完成", .color = color::warning})).at(215.9876, -2.9812);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainRankView, createNoActiveTime, createNoPlayerView, createAnswerView,
            createAnswerItem, createRankPersonal, createPersonalItem, createActiveEndView, createPlotView,
            createMissionItem);
// The court hall, its background group "at (375, `0.5 * _H`)" and its figures at their design places, in screen
// coordinates.
FABS_PLACE(
    screen.larger(edge::top | edge::bottom,
                  "the rank panel's 288-high plate, centred at design y 1225.401, reaches 35.4 below the bottom edge"),
    createMainView);
// "What goes into the empty holders `_gDesk`, `_gDaren`, `_gStory` and `_gNotActiveTime`; where the state panels, the
// choice panel and its choices ... are placed" is left open: each is shown alone. The closed-hours and no-qualification
// panels are a plate "600 by 200" with their texts "25 above the centre" and "25 below", shown by that plate as the
// sea trade's panel is in its holder; the choice panel's plate is "660 by 200", its note "just under the plate's lower
// edge" at y 101; a choice is a button "at its natural size" with its text "at the origin over the button".
FABS_PLACE(row.box(600, 200).centredOnOrigin(), createNoActiveTime, createNoPlayerView);
FABS_PLACE(row.box(660, 200, 330, 100), createAnswerView);
FABS_PLACE(row, createAnswerItem);
// The rank popup is centred on its origin in a frame of its own, the story's plate stands at its origin and the end
// panel is laid out around it.
FABS_PLACE(popup, createRankPersonal, createPlotView, createActiveEndView);
// "The mission row, centred on its origin", its plate "at its natural width and 138.4364 high"; "which list shows the
// mission rows, since the module holds none" is left open.
FABS_PLACE(row.box(0, 138.4364).centredOnOrigin(), createMissionItem);
// "`createMainRankView`, the row of `_scrollView`. Its origin lies at the row's left end, at mid-height", under "a
// touch area 710 by 30".
FABS_PLACE(in("createMainView", "_scrollView").origin(0, 15), createMainRankView);
// 630 by 65 and centred on its origin.
FABS_PLACE(in("createRankPersonal", "_tableView").box(630, 65, 315, 32.5), createPersonalItem);
}  // namespace assets::fabs::active::trialView::trialViewFabs
