// The hundred officers' city attack: its map, its plan, title and visit popups, and their rows.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/arrowBand.hpp"
#include "assets/fabs/common/families/playerSearch.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::hundredOfficerView::mainViewFabs {
namespace {

using namespace families;

constexpr Insets kPanelInsets{40, 50, 40, 50};

/// The 1166-high frame with its title, centred on the origin.
Prefab titledPopup(Num plateY = -540.2969) {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, plateY);
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  return root;
}

Handle addTabs(Handle root, int count) {
  auto tabs = root.insertWithTag("gTab", newGroup());
  for (int i = 1; i <= count; ++i) {
    tabs.insertWithTag(Joined("_btn", i), newTabButton(Joined("btn", i), 26)).at(164 * (i - 1), 0);
  }
  return tabs;
}

void addCities(Handle root) {
  constexpr Point kPlaces[] = {{482.4463, 920.4044}, {112.3419, 738.462}, {395.3562, 539.5889}};
  auto map = root.insertWithTag("_gCity", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  for (int i = 1; i <= 3; ++i) {
    auto city = map.insertWithTag(Joined("g", i), newGroup()).at(kPlaces[i - 1]);
    city.insertWithTag("gCity", newGroup()).at(10, 20);
    city.insertWithTag("img_93", newImage("assets/image/bg/bg167.png"));
    city.insertWithTag("imgMe", newImage("assets/newImage/scene/chaotangBattle/other/imgMe.png")).at(0, -85);
    city.insertWithTag("img_161",
                       newImage(Joined("assets/newImage/scene/hundredOfficer/language/cityName", i, ".png")));
  }
}

void addLeftButtons(Handle root) {
  auto column = root.insertWithTag("gButtonL", newGroup()).at(0, getRelativeOffsetY(1334));
  column.insertWithTag("_btnPlan", newOverButton("assets/newImage/scene/hundredOfficer/btn/btn1.png"))
      .at(80, -377)
      .scaled(0.9);
  column.insertWithTag("_bmPlan", newButtonCaption(50, -4)).at(80, -342);
  column.insertWithTag("_imgPlanRed", newImage(art::redCount)).at(118, -413);
  column.insertWithTag("_btnMsg", newOverButton("assets/newImage/common/button/btn76.png")).at(80, -215).scaled(0.9);
  column.insertWithTag("_bmMsg", newButtonCaption(50, -4)).at(80, -180);
  auto count = column.insertWithTag("_gBubble", newGroup()).at(135, -265);
  count.insertWithTag("imgTip", newImage("assets/image/other/numtip.png"));
  count.insertWithTag("_nTip", newText({.text = "99+", .size = 30, .color = {161, 77, 53}})).at(0, -2);
}

void addLimitBanner(Handle root) {
  auto banner = root.insertWithTag("_gLimit", newGroup()).at(0, getRelativeOffsetMiddleY(0)).hidden();
  banner.insertWithTag("_gMask", newGroup());
  banner
      .insertWithTag("img_265", newSprite9Image({"assets/newImage/common/image9/img25.png", {5, 60, 5, 60}, 738, 188}))
      .at(375, 667);
  banner.insertWithTag("img_1695", newImage("assets/newImage/common/title/cn_title69.png")).at(375, 573);
  banner.insertWithTag("_txtLimit", newRichText({.size = 30, .width = 600, .color = color::yellow, .align = 0.5}))
      .at(375, 672);
}

void addAttackControl(Handle root) {
  auto attack = root.insertWithTag("_gButtonR", newGroup()).at(645, getRelativeOffsetY(1198));
  attack.insertWithTag("_rectAtk", newTouchArea(190.1174, 64.8227)).at(95, 90, BottomRight);
  attack.insertWithTag("_btnAttack", newTintButton("assets/newImage/common/button/btn65.png"));
  attack.insertWithTag("_imgAttack", newImage("assets/newImage/common/tip/tip57.png"));
  attack.insertWithTag("_imgAttackExtra", newImage("assets/newImage/common/tip/tip56.png"));
  attack.insertWithTag("_imgAttackRandom", newImage("assets/newImage/common/tip/tip58.png"));
  attack.insertWithTag("_imgNoSer", newImage("assets/newImage/scene/hundredOfficer/language/tip1.png"));
  attack.insertWithTag("_txtCountDown", newText({.text = "11:11:22", .size = 26, .color = {108, 240, 0}}));
}

/// The map of the three cities, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/hundredOfficer/bg/bg0.jpg"));
  addCities(root);
  addLeftButtons(root);
  addLimitBanner(root);
  root.insertWithTag("_gChat", newGroup());
  addAttackControl(root);
  auto bar = root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  bar.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::commonTitle}));
  auto time = root.insertWithTag("gTime", newGroup()).at(375, 105);
  time.insertWithTag("img_78", newImage(art::plate)).width(400);
  time.insertWithTag("_txtTime", newRichText());
  root.insertWithTag("_btnDetail", newTintButton("assets/newImage/common/button/btn26.png")).at(50, 112);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 300);
  root.insertWithTag("_gNotice", newGroup());
  return root;
}

/// The introduction's card and its show panel, both about the screen's middle.
Prefab createIntroView() {
  Prefab root;
  auto card = root.insertWithTag("_gText", newGroup()).at(375, getRelativeOffsetMiddleY(634));
  card.insertWithTag("img_221", newImage("assets/image/scene2/headChange/image4.png"));
  card.insertWithTag("_txtIntro", newRichText({.width = 500, .color = {252, 242, 227}, .align = 0.5, .yDis = "10"}));

  auto show = root.insertWithTag("_gShow", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  show.insertWithTag("img_221", newSprite9Image({art::banner, {432, 237, 41, 237}, 750, 750})).at(0, -99);
  show.insertWithTag("_gTitle", newGroup()).at(0, -300);
  show.insertWithTag("_gBg", newGroup()).at(0, -50);
  show.insertWithTag("img103_0", newImage("assets/newImage/scene/zhizao/box/box2.png"))
      .at(0, 195)
      .sized(676, 100)
      .scaled(1.0026, 1);
  show.insertWithTag("_txtShow", newBodyText({.size = 26, .width = 660, .align = 0.5, .yDis = "7"})).at(0, 195);
  show.insertWithTag("_txtSkip", newRichText({.color = color::grey})).at(338, 285, TopRight);
  return root;
}

/// A rank row of six columns, centred on its origin.
Prefab createRankViewItem() { return rankRow({.columns = kSixRankColumns}); }

/// A top-rank row with the player's title, centred on its origin.
Prefab createTopRankItem() {
  return richTopRankRowOf(
      {{"_txtIndex", "1", -290}, {"_txtName", "2", -100}, {"_txtTitle", "3", 100}, {"_txtScore", "4", 260}});
}

void addOwnPlans(Handle root) {
  root.insertWithTag("_gHead", newGroup()).at(-230, 335).scaled(0.8);
  auto counters = root.insertWithTag("_gIconMy", newGroup());
  for (int i = 1; i <= 3; ++i) {
    auto counter = counters.insertWithTag(Joined("g", i), newGroup()).at(-60 + 120 * (i - 1), 335);
    counter.insertWithTag("img_393", newImage(Joined("assets/newImage/scene/hundredOfficer/image/icon", i, ".png")))
        .height(118)
        .scaled(0.7);
    counter
        .insertWithTag("txtNum",
                       newStrokeText({.text = "2", .size = 26, .strokeColor = color::darkOutline, .offset = 2}))
        .at(30, 28);
  }
  root.insertWithTag("img_391", newImage("assets/newImage/scene/hundredOfficer/image/img2.png")).at(0, 470);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/hundredOfficer/image/img3.png")).at(-60, 402);
  root.insertWithTag("_cusListBottom", newColumnList({.width = 520, .height = 104, .lineGap = 0}))
      .at(-260, 522, BottomLeft);
  root.insertWithTag("_txtNoOne", newBodyText({.size = 26})).at(0, 470);
}

/// The plans over the player's own stock of them, centred on the origin.
Prefab createPlanView() {
  Prefab root = titledPopup();
  root.insertWithTag("imgBg", newPanel(666, 1028, kPanelInsets)).at(0, 30);
  addArrowBand(root.insertWithTag("Group_562", newGroup()).at(0, -458), "_txtTopTip", 2);
  root.insertWithTag("_cusListTop", newColumnList({.width = 660, .height = 654, .lineGap = 3})).at(-330, -430, TopLeft);
  auto lower = root.insertWithTag("Group_562_0", newGroup()).at(0, 252);
  lower.insertWithTag("img_169", newImage("assets/newImage/scene/hundredOfficer/image/img1.jpg"))
      .at(0, 20, Top)
      .width(666);
  addArrowBand(lower, "_txtDownTip", 2);
  addOwnPlans(root);
  return root;
}

/// A plan, from its top-left corner.
Prefab createPlanItem() {
  Prefab root;
  root.insertWithTag("rect_48", newTouchArea(660, 158)).anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(80, 79);
  root.insertWithTag("img_397", newImage(art::line)).at(330, 157);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(565, 48);
  root.insertWithTag("_txtName", newRichText({.color = color::amber})).at(160, 16, TopLeft);
  root.insertWithTag("_txtFree", newBodyText()).at(160, 52, TopLeft);
  root.insertWithTag("_txtInfo", newBodyText({.size = 22, .width = 470, .yDis = "4"})).at(160, 90, TopLeft);
  return root;
}

/// A player who used a plan, from the row's top-left corner.
Prefab createPlanUserItem() {
  Prefab root;
  root.insertWithTag("rect_49", newTouchArea(520, 30)).anchor(TopLeft);
  root.insertWithTag("_txtName", newBodyText({.size = 20})).at(20, 15, Left);
  root.insertWithTag("_txtNum", newRichText({.size = 20, .color = color::green})).at(500, 15, Right);
  return root;
}

/// The search for a plan's target, centred on the origin. The search box comes last, so that its drop-down is on top.
Prefab createPlanFindView() {
  Prefab root = titledPopup();
  root.insertWithTag("imgBg", newPanel(666, 142, kPanelInsets)).at(0, -412);
  root.insertWithTag("imgBg_0", newPanel(666, 791, kPanelInsets)).at(0, -255, Top);
  root.insertWithTag("_txtTip", newRichText({.size = 26, .color = {201, 191, 179}})).at(-300, -452, Left);
  root.insertWithTag("_btnCheck", common::commonBtn::btn_pruple::createBtn()).at(235, -392);
  addTabs(root, 2).at(-247, -282);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 781, .lineGap = 0})).at(0, -250, Top);
  root.insertWithTag("_txtNoOne", newRichText({.size = 30})).at(0, 140);
  addPlayerSearchBox(root).at(0, -392);
  return root;
}

/// A player who was found, from the row's top-left corner.
Prefab createHeadItem() {
  Prefab root;
  root.insertWithTag("rect_7", newTouchArea(660, 180)).anchor(TopLeft);
  auto badge = root.insertWithTag("_gIndex", newGroup()).at(32, 30);
  badge.insertWithTag("img_2", newImage(art::rankBadge)).scaled(0.8);
  badge.insertWithTag("_txtIndex", newRichText({.text = "99"}));
  root.insertWithTag("_gHead", newGroup()).at(125, 90);
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = color::amber})).at(215, 28, TopLeft);
  root.insertWithTag("_txtArea", newBodyText()).at(215, 76, TopLeft);
  root.insertWithTag("_txtScore", newBodyText()).at(215, 118, TopLeft);
  root.insertWithTag("_btnUse", common::newBtn_red::createBtn()).at(565, 125);
  root.insertWithTag("img_79", newImage(art::line)).at(330, 179);
  return root;
}

/// A saved player in the drop-down; the origin is the middle of its left edge.
Prefab createSaveItem() { return savedPlayerEntry(380, "_imgName", "_txtName", "_txtNum"); }

/// The titles under a framed picture, centred on the origin.
Prefab createTitleView() {
  Prefab root = titledPopup();
  root.insertWithTag("container", newContainer(666, 306)).at(0, -335).insertWithTag("_gBg", newGroup());
  root.insertWithTag("img_87",
                     newSprite9Image({"assets/newImage/scene/hundredOfficer/image/img6.png", {6, 6, 6, 6}, 668, 306}))
      .at(0, -335);
  root.insertWithTag("img_82", newImage(art::plate)).at(0, -215);
  root.insertWithTag("_txtAllScore", newRichText({.size = 28, .color = color::yellow})).at(0, -215);
  root.insertWithTag("imgBg", newPanel(666, 670, kPanelInsets)).at(0, 542, Bottom);
  root.insertWithTag("_txtTip", newBodyText({.size = 22})).at(0, -155);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 660, .lineGap = 0})).at(0, 537, Bottom);
  root.insertWithTag("_txtTip2", newBodyText({.size = 22})).at(345, 607.7, Right);
  return root;
}

/// A title on one of three backgrounds, centred on the origin.
Prefab createTitleLableItem() {
  constexpr std::string_view kBackgrounds[] = {"assets/newImage/scene/sectBattle/sect/tip1/2.png",
                                               "assets/newImage/scene/hundredOfficer/image/img5.png",
                                               "assets/newImage/scene/hundredOfficer/image/img4.png"};
  Prefab root;
  int number = 0;
  for (std::string_view path : kBackgrounds) {
    root.insertWithTag(Joined("img", ++number), newSprite9Image({path, {8, 8, 8, 8}, 65, 32}));
  }
  root.insertWithTag("_txt", newRichText());
  return root;
}

void addSearchControls(Handle page) {
  const TextOptions heading{.size = 26, .color = {205, 188, 168}};
  auto controls = page.insertWithTag("gOther", newGroup());
  controls.insertWithTag("imgBg_1", newPanel(660, 200, kPanelInsets)).at(0, -416, Top);
  controls.insertWithTag("imgBg_1_0", newPanel(660, 650, kPanelInsets)).at(0, -161, Top);
  controls.insertWithTag("_txtEnemyTip", newText(heading)).at(-300, -372, Left);
  controls.insertWithTag("_txtPlayerTip", newText(heading)).at(-300, -133, Left);
  controls.insertWithTag("_textPian", newText({.size = 22})).at(345, 602, Right);
  addPlayerSearchBox(controls).at(0, -305);
  controls.insertWithTag("_btnCheck", common::newBtn_blue::createBtn()).at(235, -305);
  controls.insertWithTag("_btnKill", common::newBtn_yellow::createBtn()).at(0, 533);
}

void addFoundPlayer(Handle page) {
  constexpr Insets kStripInsets{7, 23, 7, 29};
  auto panel = page.insertWithTag("_gSearch", newGroup()).at(0, -104);
  panel.insertWithTag("img_530", newImage("assets/image/bg/bg122.png")).at(0, 295);
  auto clip = panel.insertWithTag("container_2", newContainer(654, 590)).anchor(Top);
  clip.insertWithTag("_gRole", newGroup()).at(0, 140).scaled(1.1);
  panel.insertWithTag("_gImgTop", newGroup()).at(226, 120);

  auto info = panel.insertWithTag("gInfo", newGroup()).at(0, 590);
  info.insertWithTag("img_533_0_0", newSprite9Image({art::plate, kStripInsets, 400, 75})).at(0, -130);
  info.insertWithTag("img_533_0", newSprite9Image({art::pagePanel, kStripInsets, 655, 88})).anchor(Bottom);
  info.insertWithTag("_rtxtName", newRichText({.width = 450, .align = 0.5, .yDis = "5"})).at(0, -130);
  for (int i = 0; i < 4; ++i) {
    info.insertWithTag(Joined("_rtxt", i + 1), newRichText({.size = 22}))
        .at(-260 + i % 2 * 310, -63 + i / 2 * 38, Left);
  }
  auto arrows = panel.insertWithTag("gArrow", newGroup()).at(0, 260);
  arrows.insertWithTag("_imgArrowL", newImage(art::arrowRight)).at(-290, 0).rotated(180);
  arrows.insertWithTag("_imgArrowR", newImage(art::arrowRight)).at(290, 0);
}

/// The visit records, and over them the page for looking a player up; centred on the origin.
Prefab createVisitView() {
  Prefab root = titledPopup(-540);
  root.insertWithTag("_imgBg", newPanel(660, 905)).at(0, -416, Top);
  auto tabs = addTabs(root, 4).at(-247.0085, -443.4286);
  tabs.insertWithTag("_imgRed3", newImage(art::redCount)).at(400.5901, -22.118);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 900, .hAlign = 1})).at(0, -414, Top);
  root.insertWithTag("_txtNoMsg", newText({.text = "NoMsg", .size = 38}));
  auto page = root.insertWithTag("_gContent", newGroup());
  addSearchControls(page);
  addFoundPlayer(page);
  return root;
}

void addRecordLine(Handle row, std::string_view tag, RichTextOptions line, Num y) {
  line.size = 22;
  row.insertWithTag(tag, newRichText(line)).at(70, y, TopLeft);
}

/// The badge, the name and the line under it.
Prefab recordRow(Num lineWidth = {}) {
  Prefab root;
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/common/other/rank4.png")).at(35, 30);
  root.insertWithTag("_txtIndex", newText({.text = "100", .size = 26})).at(35, 30);
  addRecordLine(root, "_txtPlayName", {.text = "playerName", .color = {238, 176, 90}, .align = 0.5}, 17);
  addRecordLine(root, "_txtMid", {.text = "defeat name", .width = lineWidth, .color = color::body}, 52);
  return root;
}

void addScoreAndTime(Handle row, Num scoreY) {
  addRecordLine(row, "_txtDown", {.text = "score：300000", .color = color::body}, scoreY);
  row.insertWithTag("_txtTime", newText({.text = "12:52:30", .size = 20, .color = color::grey})).at(645, 12, TopRight);
}

/// A record that tells of a win streak, from its top-left corner.
Prefab createVisitItem1() {
  Prefab root = recordRow(553.6387);
  addRecordLine(root, "_txtKill", {.text = "win 8 times", .color = color::warning}, 87);
  addScoreAndTime(root, 122);
  root.insertWithTag("_imgLine", newImage(art::line)).at(330, 162);
  return root;
}

/// A record with a challenge button, from its top-left corner.
Prefab createVisitItem2() {
  Prefab root = recordRow();
  addScoreAndTime(root, 87);
  root.insertWithTag("_btnChallenge", common::newBtn_blue::createBtn()).at(570, 80);
  root.insertWithTag("imgLine", newImage(art::line)).at(330, 127);
  return root;
}

/// A plain record, from its top-left corner.
Prefab createVisitItem3() {
  Prefab root = recordRow();
  addScoreAndTime(root, 87);
  root.insertWithTag("imgLine", newImage(art::line)).at(330, 127);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createIntroView, createRankViewItem, createTopRankItem, createPlanView, createPlanItem,
            createPlanUserItem, createPlanFindView, createHeadItem, createSaveItem, createTitleView,
            createTitleLableItem, createVisitView, createVisitItem1, createVisitItem2, createVisitItem3);
// The city map over a full-screen background, and the introduction, both groups following the screen's middle.
FABS_PLACE(screen, createMainView, createIntroView);
// Popups in the 1166-high frame, raised about their origin.
FABS_PLACE(popup, createPlanView, createPlanFindView, createTitleView, createVisitView);
// The six-column rank row, 630 by 65 and centred on its origin, that the controller lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// Rows whose origin is their top-left corner.
// A plan row from its top-left corner, as large as its touch area, 660 by 158.
FABS_PLACE(in("createPlanView", "_cusListTop").box(660, 158), createPlanItem);
// A member line from its top-left corner, as large as its touch area, 520 by 30.
FABS_PLACE(in("createPlanView", "_cusListBottom").box(520, 30), createPlanUserItem);
// A row from its top-left corner, as large as its touch area, 660 by 180.
FABS_PLACE(in("createPlanFindView", "_cusListView").box(660, 180), createHeadItem);
// The drop-down's panel hangs from the entries' group by its top-left corner, with room for two 61-high entries; an
// entry, "380 x 61", is "a row whose origin is the middle of its left edge", so the first stands in the panel's top
// half.
FABS_PLACE(in("createPlanFindView", "gSelectPlayer/_gPerpleScroll/gItem").at(0, 30.5).box(380, 61, 0, 30.5),
           createSaveItem);
// "A record row whose origin is its top-left corner"; the second and third "build the same badge, `_txtIndex`,
// `_txtPlayName` and `_txtTime` as `createVisitItem1`".
// Record rows whose "origin is its top-left corner", their separator centred at x 330, the middle of the 660-wide list:
// rows of the list's width.
FABS_PLACE(in("createVisitView", "_cusListView").box(660, 0).origin(0, 0), createVisitItem2, createVisitItem3);
FABS_PLACE(in("createVisitView", "_cusListView").box(660, 0).origin(0, 0), createVisitItem1);
// The top-rank row is "centred on the row's origin", its touch area "750 x 35"; the title label is "a small label, 65 x
// 32 ... centred on its origin". No holder is named for either.
FABS_PLACE(row.box(750, 35, 375, 17.5), createTopRankItem);
FABS_PLACE(row.box(65, 32, 32.5, 16), createTitleLableItem);
}  // namespace assets::fabs::active::hundredOfficerView::mainViewFabs
