// Troop training's screens.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::trainingSoldierView::trainingSoldierFabs {
namespace {

void addEnterButton(Handle root) {
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(0, getRelativeOffsetY(1299));
  auto enter = joined.insertWithTag("_gBtnEnter", newGroup()).at(375, -728.76);
  enter.insertWithTag("btn", newTintButton("assets/newImage/common/button/btn47.png"));
  enter.insertWithTag("imgCaption", newImage("assets/newImage/scene/trainingSoldier/cn/btn4.png"));
}

void addBottomPanel(Handle root) {
  constexpr families::DateLines kLines{
      .x = 23.7995, .date = 19.89999, .activeDate = 46.8687, .area = 73.8389, .time = 89.809, .ruleTip = 116.7792};
  constexpr families::UnderlinedLink kRuleLink{
      .tag = "_gRule", .textTag = "_txtBtnRule", .lineTag = "_rectRule", .text = "rule", .lineY = 10.7};
  auto panel = families::addGatePanel(root);
  auto column = families::addInfoColumn(panel);
  families::addDateLines(column, kLines);
  families::addPlainRule(column, 570).at(133.7989, kLines.ruleTip);
  families::addUnderlinedLink(column, kRuleLink).at(175.2145, 192.3038);
  families::addUnderlinedLink(column).at(493.8007, 157.93);
  families::addAwardButton(panel, {282.6844, -33.14}, "_imgRed", {351.3172, -56.28});
}

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  auto background = root.insertWithTag("_gBg", newGroup()).at(375, 667);
  background.insertWithTag("imgBg", newImage("assets/newImage/scene/trainingSoldier/bg/bg3.jpg")).sized(750, 1334);
  families::addGateIntroduction(root);
  families::addNoJoinNotice(root, getRelativeOffsetY(589));
  addEnterButton(root);
  addBottomPanel(root);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 38);
  root.insertWithTag("gRule", newGroup()).at(0, 1334);
  root.insertWithTag("gChat", newGroup());
  return root;
}

constexpr std::string_view kArmsPoint = "assets/newImage/scene/trainingSoldier/other/armsPoint.png";

Owned newDarkPanel(Num width, Num height) {
  return newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, width, height});
}

void addHubButtons(Handle root) {
  auto panel = root.insertWithTag("gBtn", newGroup()).at(375, getRelativeOffsetY(1227));
  panel.insertWithTag("imgFrame", newImage("assets/newImage/scene/trainingSoldier/other/imgFrame.png")).sized(750, 315);
  auto addPicture = [&](std::string_view tag, Num x, std::string_view file) {
    auto picture = panel.insertWithTag(tag, newGroup()).at(x, -140);
    picture.insertWithTag("imgBtn", newImage(Joined("assets/newImage/scene/trainingSoldier/btn/", file)));
    picture.insertWithTag("imgCaption", newImage(Joined("assets/newImage/scene/trainingSoldier/cn/", file))).at(0, 78);
  };
  auto addCount = [&](int number, Num x, Num scale) {
    auto badge = panel.insertWithTag(Joined("_gRed", number), newGroup()).at(x, -215);
    badge.insertWithTag(Joined("_imgRed", number), newImage(art::redCount)).scaled(scale);
    badge.insertWithTag(Joined("_rTxtTimes", number), newRichText({"99"})).at(0, -1);
  };
  addPicture("_gBtnLevel", -120, "btn2.png");
  addCount(1, -62, 1.4);
  addPicture("_gBtnChallenge", 120, "btn3.png");
  addCount(2, 180, 1.3);
  panel.insertWithTag("_rTxtCD", newRichText()).at(119.9993, -30);

  auto arms = panel.insertWithTag("_gBtnArms", newGroup()).at(295, -108);
  arms.insertWithTag("_btnArms", newOverButton("assets/newImage/scene/trainingSoldier/btn/btn4.png"));
  arms.insertWithTag("imgCaption", newImage("assets/newImage/scene/trainingSoldier/cn/btn1.png")).at(6.0001, 45);
  panel.insertWithTag("_imgRedArms", newImage(art::redCount)).at(348.0001, -144);
  auto task = panel.insertWithTag("gTask", newGroup()).at(-295, -108);
  task.insertWithTag("_btnTask", newOverButton("assets/newImage/scene/trainingSoldier/btn/btn5.png"));
  task.insertWithTag("imgCaption", newImage("assets/newImage/scene/trainingSoldier/cn/btn5.png")).at(6, 45);
  task.insertWithTag("_imgRedTask", newImage(art::redCount)).at(46.9302, -45.2473);
}

/// The hub, full screen.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  addHubButtons(root);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 259);
  root.insertWithTag("_gNotice", newGroup()).at(0, 7);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);
  root.insertWithTag("gRule", newGroup()).at(0, 1342);
  root.insertWithTag("_gChat", newGroup());
  return root;
}

/// A notice under a name, which begins at the origin.
Prefab createNoticeItem() {
  Prefab root;
  root.insertWithTag("_txtName", newText()).anchor(Left);
  root.insertWithTag("_gHonor", newGroup());
  root.insertWithTag("_rtxtNotice", newBodyText({.width = 650})).at(0, 25.3, TopLeft);
  return root;
}

/// Going on or leaving; the origin is the title plate.
Prefab createContinueView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426());
  root.insertWithTag("imgFrame", newDarkPanel(670, 210.5197)).at(0, 60, Top);
  auto texts = root.insertWithTag("gText", newGroup()).at(0, 170);
  texts.insertWithTag("_rTxtTip1", newRichText()).at(0, -27.0001);
  texts.insertWithTag("_rTxtTip2", newRichText({.size = 22})).at(0, 18);
  auto buttons = root.insertWithTag("gBtn", newGroup()).at(0, 330);
  buttons.insertWithTag("_btnContinue", common::btn_yellow::createBtn()).at(-150, 0);
  buttons.insertWithTag("_btnExit", common::btn_red::createBtn()).at(150, 0);
  return root;
}

/// The leading players, laid out about its origin. The fourth column holds the soldiers.
Prefab createTopRankView() {
  constexpr families::RankColumn kHeads[] = {
      {"txtRow1", "rank", -300}, {"txtRow2", "name", -145},      {"txtRow3", "area", 14.9996},
      {"txtRow4", "score", 140}, {"txtRow5", "score", 264.9996},
  };
  families::CompactTopRankPanel look = families::kLitCompactPanel;
  look.heads = kHeads;
  return families::compactTopRankPanel(look);
}

/// A row of that panel, centred on its origin.
Prefab createTopRankItem() {
  return families::slimTopRankRowOf({{"_txtIndex", "100", -300},
                                     {"_txtName", "WWWWWWWW", -145},
                                     {"_txtArea", "10001", 14.9999},
                                     {"_txtSoldier", "88888", 140},
                                     {"_txtScore", "88888", 264.9999}});
}

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() {
  constexpr families::RankColumn kHeads[] = {
      {"_txtTopRank", "rank", -279.6406}, {"_txtTopName", "name", -140.0027}, {"_txtTopInfo", "area", 9.9998},
      {"_txtTopSoldier", "soldier", 135}, {"_txtTopScore", "score", 265},
  };
  constexpr families::RankColumn kOwnValues[] = {
      {"_txtName", "name", -290.0017, -45.0002},       {"_txtRank", "rank", 54.9977, -0.002},
      {"_txtScore", "prestige", 54.9999, -45},         {"_txtInfo", "score", -290.0019, -0.0004},
      {"_txtSoldier", "prestige", -290.0017, 44.9999},
  };
  return families::playerRankPopup(kHeads, kOwnValues);
}

/// A row of that popup, centred on its origin.
Prefab createPlayerItem() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWW", -140},
      {"_txtInfo", "10001", 10},
      {"_txtSoldier", "10001", 135},
      {"_txtScore", "9999", 265, -0.0002},
  };
  return families::playerRankRow({.columns = kColumns, .touch = families::RowTouch::over});
}

/// A text, the arms-point icon and an amount, all on one spot: the controller spreads them along their line.
void addPointsLine(Handle line, std::string_view textTag, std::string_view iconTag, std::string_view amountTag) {
  line.insertWithTag(textTag, newRichText());
  line.insertWithTag(iconTag, newImage(kArmsPoint));
  line.insertWithTag(amountTag, newRichText());
}

/// The three arms buildings, full screen; the origin is the design canvas's centre.
Prefab createArmsView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).at(0.0005, -667, Top);
  root.insertWithTag("_gTop", common::topView3::createTopView()).at(0.0002, -633);
  addPointsLine(root.insertWithTag("gArmsPoint", newGroup()).at(0, -555), "_rTxtArmsPoint", "_imgArmsPoint",
                "_rTxtPointValue");
  root.insertWithTag("_gBg", newGroup()).at(0, -515);
  auto buildings = root.insertWithTag("_gBuild", newGroup());
  buildings.insertWithTag("g1", newGroup()).at(0, -143);
  buildings.insertWithTag("g2", newGroup()).at(0, -397);
  buildings.insertWithTag("g3", newGroup()).at(0.0005, 357);
  auto notes = root.insertWithTag("_gBottomText", newGroup()).at(360, getRelativeOffsetY(600));
  for (int i = 0; i < 3; ++i)
    notes.insertWithTag(Joined("txt", i + 1), newText({.size = 22})).at(0, 30 * i - 30, Right);
  return root;
}

/// Upgrading a building; the origin is the title plate.
Prefab createBuildItem() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("imgFrame", newDarkPanel(665, 635)).at(0.0054, 60.0002, Top);
  root.insertWithTag("_gBuildImg", newGroup()).at(-0.0002, 300);

  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 570);
  auto addLevel = [&](std::string_view name, int number, Num x, Num effectY) {
    auto column = info.insertWithTag(Joined("_g", name, "Effect"), newGroup()).at(x, 0);
    column.insertWithTag(Joined("_rTxtTip", number), newRichText({.size = 22})).at(0, 35, Left);
    column.insertWithTag(Joined("_rTxt", name, "Lv"), newRichText({.size = 22})).anchor(Left);
    column.insertWithTag(Joined("_rTxt", name, "Effect"), newRichText({.size = 22})).at(0, effectY, Left);
    column.insertWithTag(Joined("_rTxt", name, "Effect1"), newRichText({"", 22})).at(0, 95, Left);
  };
  addLevel("Cur", 1, -265, 70.0003);
  info.insertWithTag("_imgArrow", newImage("assets/newImage/scene/trainingSoldier/other/arrow.png")).at(0, 40);
  addLevel("Next", 2, 90, 70.0007);

  auto upgrade = root.insertWithTag("gBtn", newGroup()).at(0, 800);
  upgrade.insertWithTag("_btnUp", common::btn_yellow::createBtn());
  upgrade.insertWithTag("_imgMax", newImage("assets/newImage/common/tip/tip19.png")).at(0, -22).scaled(0.9);
  addPointsLine(upgrade.insertWithTag("_gConsume", newGroup()).at(0, -75), "_rTxtConsume1", "_imgPoint",
                "_rTxtConsume2");
  return root;
}

/// Two tabs over the slot for the challenges or the defence messages, full screen.
Prefab createChallengeView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).at(375, 0, Top);
  root.insertWithTag("_gTop", common::topView3::createTopView()).at(375, 34);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(375, 130);
  tabs.insertWithTag("btn1", newTabButton("推荐挑战", 28)).at(-252.0017, 0);
  tabs.insertWithTag("btn2", newTabButton("防守消息", 28)).at(-88.0017, 0);
  root.insertWithTag("_gDown", newGroup()).at(375, 156);
  return root;
}

Prefab listPanel(double panelHeight, double listHeight, Num listTop) {
  Prefab root;
  root.insertWithTag("imgFrame", newDarkPanel(710, getRelativeOffsetHeight(panelHeight))).anchor(Top);
  root.insertWithTag("_delayScrollView", newDelayScrollView({705, getRelativeOffsetY(listHeight), 30}))
      .at(0, listTop, Top);
  return root;
}

/// The recommended challenges, hanging from its origin.
Prefab createChallengeList() {
  Prefab root = listPanel(1100, 1049, 48);
  root.insertWithTag("imgHeader",
                     newSprite9Image({"assets/newImage/scene/trainingSoldier/other/img5.png", {20, 90, 20, 90}}))
      .at(-0.0038, 1.9999, Top);
  root.insertWithTag("imgCaption", newImage("assets/newImage/scene/trainingSoldier/cn/tip5.png")).at(0.0001, 22.9999);
  root.insertWithTag("_txtTip1", newText({.size = 28})).at(0.0004, 559.9996);
  root.insertWithTag("_rTxtTip1", newRichText()).at(349.9999, getRelativeOffsetY(1124.999), Right);
  return root;
}

/// The defence messages, hanging from its origin.
Prefab createDefendMsgList() {
  Prefab root = listPanel(1150, 1142, 4.9987);
  root.insertWithTag("_txtTip1", newText({.size = 28})).at(0, 565);
  return root;
}

Prefab rowPlate(Num height) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::row, {27, 207, 27, 207}, 680, height})).anchor(Top);
  return root;
}

void addIndex(Handle parent, std::string_view badge) {
  parent.insertWithTag("imgIndexBg", newImage(badge));
  parent.insertWithTag("_txtIndex", newText({"100"}));
}

void addUnderlinedName(Handle parent, Point name, Point line) {
  parent.insertWithTag("_rTxtName", newRichText({.color = {232, 177, 75}})).at(name, Left);
  parent.insertWithTag("imgLine", newSprite9Image({"assets/image/other/line24.png", {1, 0, 1, 0}, 620})).at(line);
}

/// An opponent to challenge, hanging from its origin.
Prefab createChallengeItem() {
  Prefab root = rowPlate(225);
  auto info = root.insertWithTag("gInfo", newGroup());
  auto heading = info.insertWithTag("gInfo1", newGroup()).at(-282, 31);
  addIndex(heading, art::rankBadge);
  addUnderlinedName(heading, {35, -0.0006}, {283.0001, 25.9998});
  auto enemyMark = heading.insertWithTag("_gEnemyTip", newGroup()).at(560, 32);
  enemyMark.insertWithTag("_imgEnemy", newImage("assets/newImage/scene/trainingSoldier/tip/tip1.png"));
  enemyMark.insertWithTag("imgCaption", newImage("assets/newImage/scene/trainingSoldier/cn/tip1.png")).at(11, -14);

  auto details = info.insertWithTag("gInfo2", newGroup()).at(-282, 140);
  details.insertWithTag("_gHead", newGroup()).at(55, 0);
  details.insertWithTag("_rTxtRank", newRichText({.size = 22})).at(135, -44.9988, Left);
  details.insertWithTag("_txtArmsLV", newText({.size = 22})).at(135, -15, Left);
  details.insertWithTag("_rTxtBarrack", newRichText({.size = 22})).at(240, -14.9994, Left);
  details.insertWithTag("_rTxtForge", newRichText({.size = 22})).at(240, 15.0007, Left);
  details.insertWithTag("_rTxtSapper", newRichText({.size = 22})).at(240, 45, Left);
  details.insertWithTag("_btnChallenge", common::btn_yellow::createBtn()).at(510, 0);
  return root;
}

/// A defence message, hanging from its origin.
Prefab createDefendItem() {
  Prefab root = rowPlate(205);
  auto heading = root.insertWithTag("gName", newGroup()).at(-21, 7);
  heading.insertWithTag("imgNameBg", newImage("assets/newImage/scene/trainingSoldier/other/nameBg.png")).anchor(Top);
  addIndex(heading.insertWithTag("gIndex", newGroup()).at(-270, 27), "assets/newImage/common/other/rank4.png");
  addUnderlinedName(heading, {-235, 27}, {0, 51});
  auto texts = root.insertWithTag("gText", newGroup());
  texts.insertWithTag("_rTxtResult", newRichText({.width = 560})).at(-255.0005, 79.9998, TopLeft);
  texts.insertWithTag("_rTxtScore", newRichText()).at(-255, 154.9989, TopLeft);
  texts.insertWithTag("_txtTime", newText()).at(305.0001, 155, TopRight);
  return root;
}

/// The training levels; the origin is the title plate.
Prefab createTrainingView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgFrame", newDarkPanel(670, 980)).at(0, 100, Top);
  root.insertWithTag("_delayScrollView", newDelayScrollView({665, 972})).at(0, 104, Top);
  root.insertWithTag("_rTxtChallengeTimes", newRichText({.size = 26})).at(0, 70);
  root.insertWithTag("_txtTip1", newText({.size = 28})).at(0, 565);
  return root;
}

/// A level, centred on its origin. The controller spreads the three parts of its first-clear line.
Prefab createTrainingItem() {
  Prefab root;
  root.insertWithTag("rect_25", newTouchArea(660, 220)).at(0, 0.0007);
  root.insertWithTag("_gImg", newGroup())
      .at(-230, 0)
      .insertWithTag("imgFrame", newImage("assets/newImage/scene/trainingSoldier/other/lvFrame.png"));
  auto info = root.insertWithTag("gInfo", newGroup()).at(-125, -5);
  info.insertWithTag("_rTxtLevel", newRichText()).at(0, -61.9999, Left);
  info.insertWithTag("_rTxtNeed", newRichText({.size = 22})).at(0, -19.0002, Left);
  info.insertWithTag("_rTxtFirst", newRichText({.size = 22})).at(0, 15, Left);
  info.insertWithTag("_imgFirPoint", newImage(kArmsPoint)).at(0, 15);
  info.insertWithTag("_rTxtFirst1", newRichText({.size = 22})).at(0, 15, Left);
  info.insertWithTag("_rTxtRecord", newRichText({.size = 22})).at(0, 78.0007, Left);

  auto action = root.insertWithTag("gBtn", newGroup()).at(175, 75);
  action.insertWithTag("_btnChallenge", common::btn_yellow::createBtn()).at(60, -85);
  auto tip = action.insertWithTag("_gTip", newGroup());
  tip.insertWithTag("_imgBottom", newSprite9Image({"assets/image/bg/bg143.png", {16, 70, 16, 70}}));
  tip.insertWithTag("_txtUnPass", newText({.size = 22}));
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 115);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createActiveView, createNoticeItem, createContinueView, createTopRankView,
            createTopRankItem, createPlayerRank, createPlayerItem, createArmsView, createBuildItem, createChallengeView,
            createChallengeList, createDefendMsgList, createChallengeItem, createDefendItem, createTrainingView,
            createTrainingItem);
// The challenge view, its background hanging from the top edge under its top bar.
FABS_PLACE(screen, createChallengeView);
// The troop training hub, full screen and without a frame.
FABS_PLACE(screen.larger(edge::bottom,
                         "the button panel's frame, 750 by 315 and centred 107 up from the bottom edge, reaches 50.5 "
                         "below it"),
           createActiveView);
// The troop training's entry screen, over the activity's background.
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "the top bar's strip, 785 wide, rises a few units above the top edge and runs 18 past "
                         "both sides"),
           createMainView);
// The challenge view has "an empty group under them for the tab's content", `_gDown` "just under the tabs", and the
// module "gives a list panel and a row for each tab", each panel with its "origin ... the panel's top centre"; where
// the panel stands in the group is not given.
FABS_PLACE(in("createChallengeView", "_gDown").origin(0, 0).centredOnOrigin(display::kX), createChallengeList,
           createDefendMsgList);
// The hub's notice row goes into `_gNotice`, "an empty group at (0, 7), the notice area at the top edge". The row's
// name is "anchored at its left edge's middle ... at the row's origin" and its notice "runs under the name"; where in
// the area the controller sets a row is left to it: the row stands on the group's origin until the controller places
// it.
FABS_PLACE(in("createActiveView", "_gNotice")
               .larger(edge::top,
                       "a row waits on the notice area's origin, 7 below the top edge, its name centred on "
                       "that line"),
           createNoticeItem);
// The rank list stands in the 1166-high frame, laid out about its origin as its family is.
FABS_PLACE(popup, createPlayerRank);
// The continue dialog, the building upgrade and the training levels popups stand in the shared frames (426, 946 and
// 1166 high) at their origin, hung from it.
FABS_PLACE(centred, createContinueView, createBuildItem, createTrainingView);
// The arms view, "a full-screen page" whose background "reaches from 667 above the root's origin downwards": its origin
// at the canvas's middle.
FABS_PLACE(at(375, 667), createArmsView);
// `_gTopRank` is "an empty group at (375, 259), the place of the top-rank panel", which is laid out about its origin,
// with "the touch area `_clickRect` 750 × 390 from 270 above the origin".
FABS_PLACE(in("createActiveView", "_gTopRank")
               .at(0, 0)
               .larger(edge::top,
                       "the panel's touch area, from 270 above its origin at y 259, reaches 11 above the "
                       "top edge"),
           createTopRankView);
// The rows go into "the row group `_gItem` at (0, -73)", 18 below the column heads' line. A row is 30 high on a touch
// area 618.0585 x 30 centred on its origin; where each row goes in the group is left to the controller, which no
// design gives: a row stands centred on the group's origin until the controller places it.
FABS_PLACE(in("createTopRankView", "_gItem").box(618.0585, 30).centredOnOrigin(), createTopRankItem);
// A player rank row, centred on its touch area of 630 x 65.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
// A challenge row's "origin is the row's top centre", its plate "680 × 225 ... anchored at its top centre on the
// origin", and a defence message row's plate is "680 × 205", in the 705-wide views.
FABS_PLACE(in("createChallengeList", "_delayScrollView").box(680, 225, 340, 0), createChallengeItem);
FABS_PLACE(in("createDefendMsgList", "_delayScrollView").box(680, 205, 340, 0), createDefendItem);
// A training level row's "origin is the row's centre", on "a filled rectangle 660 × 220 centred on the origin", in
// the 665-wide view.
FABS_PLACE(in("createTrainingView", "_delayScrollView").box(660, 220, 330, 110), createTrainingItem);
}  // namespace assets::fabs::active::trainingSoldierView::trainingSoldierFabs
