// Water diversion's entry page, seats and team popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/teamInfo.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthViewFabs {
namespace {

constexpr Color kNameBrown{74, 44, 0};
constexpr double kSeatTextX = -92.5638;
constexpr std::string_view kSeatNamePlate = "assets/newImage/scene/southToNorth/image/image7.png";

constexpr families::TeamRuleLines kRuleLines{.area = 35.8687,
                                             .activeDate = 62.83881,
                                             .activeDate2 = 89.809,
                                             .date = 116.7792,
                                             .time = 144.3657,
                                             .ruleTip = 8.899994,
                                             .rule = {118.795, 8.899994},
                                             .ruleTipYScale = 1,
                                             .serverLink = {485.8018, 157.93}};

void addBottomPanel(Handle root) {
  auto panel = families::addGatePanel(root, {.backingX = 1.8788});
  families::addTeamRuleLines(families::addInfoColumn(panel), kRuleLines);
  families::addAwardButton(panel, {281.4207, -35.5265}, "_imgRedAward", {350.0537, -58.5265});
  auto mission = panel.insertWithTag("_gMission", newGroup());
  mission.insertWithTag("_btnMission", common::newBtn_yellow::createBtn()).at(103.8739, -35.5265);
  mission.insertWithTag("_imgRedMission", newImage(art::redDot)).at(172.5083, -58.5265);
}

/// The leader's and the members' row share one place, and so does a pair of buttons in each.
void addTeamButtons(Handle team) {
  auto leader = team.insertWithTag("_gLeaderBtn", newGroup()).at(374.9989, getRelativeOffsetY(-437));
  leader.insertWithTag("_btnApply", common::newBtn_yellow::createBtn()).at(-150, 0);
  leader.insertWithTag("_imgRedApply", newImage(art::redDot)).at(-79.0255, -26.9843);
  leader.insertWithTag("_btnDismiss", common::newBtn_red::createBtn()).at(150, 0);
  leader.insertWithTag("_btnEnter", common::newBtn_red::createBtn()).at(150, 0);
  leader.insertWithTag("_imgRedMap1", newImage(art::redDot)).at(223.9944, -22.9101);

  auto member = team.insertWithTag("_gMenberBtn", newGroup()).at(374.9989, getRelativeOffsetY(-437));
  member.insertWithTag("_btnLeave", common::newBtn_yellow::createBtn());
  member.insertWithTag("_btnStart", common::newBtn_red::createBtn());
  member.insertWithTag("_imgRedMap2", newImage(art::redDot)).at(72.6689, -23.4454);
}

void addTeamPanel(Handle root) {
  auto team = root.insertWithTag("_gJoin", newGroup()).at(0, 1334);
  auto sheet = team.insertWithTag(
      "img_344", newSprite9Image({"assets/newImage/scene/southToNorth/image/image2.png", {191, 247, 150, 247}}));
  sheet.at(374.9999, -1249.723, Top).sized(764, getRelativeOffsetHeight(867));
  team.insertWithTag("_txtTopTeam", newText({.text = "Team", .size = 28})).at(375, -1222.365);
  addTeamButtons(team);
  team.insertWithTag("_cusScrollView1", newCusScrollView({561, getRelativeOffsetY(632)})).at(374.9998, -1104.863, Top);
  team.insertWithTag("_richTextRank1", newRichText({.text = "Team Rank", .color = color::black}))
      .at(249.9999, -1129.824);
  team.insertWithTag("_richTextScore1", newRichText({.text = "Team Score", .color = color::black}))
      .at(499.9999, -1129.824);
}

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_64", newBackdrop("assets/newImage/scene/southToNorth/bg/3.jpg")).height(1623);
  root.insertWithTag("gTop", common::topView2::createTopView()).at(375, 44.17004);
  addBottomPanel(root);
  addTeamPanel(root);
  families::ConditionBox box{.tag = "_gLimitCon", .width = 616.6968, .height = 105.5676, .plateY = 50.0018, .size = 22};
  families::addConditionBox(families::addTeamChoices(root), box).at(375, -1168.329);
  return root;
}

void addNumberAndHead(Handle seat, Num headY) {
  auto number = seat.insertWithTag("_gNum", newGroup()).at(-234.9999, 7.0001);
  number.insertWithTag("img_73", newImage("assets/newImage/scene/southToNorth/image/image3.png"));
  families::addSeatHead(seat, {-151.832, headY});
}

void addMemberLines(Handle seat, Num nameY, Num firstY, Num secondY) {
  seat.insertWithTag("_txtName", newRichText({.size = 22, .color = kNameBrown})).at(kSeatTextX, nameY, Left);
  families::addSeatValues(seat, {{kSeatTextX, firstY}, {kSeatTextX, secondY}}, {.size = 22, .color = color::black});
}

/// A seat with the team's name, centred on its origin.
Prefab createMemberItem1() {
  Prefab root;
  root.insertWithTag("img_117", newImage("assets/newImage/scene/southToNorth/image/image4.png"));
  root.insertWithTag("img_1", newImage("assets/newImage/scene/southToNorth/image/image6.png")).at(71.2742, -42.3643);
  root.insertWithTag("img_2", newImage(kSeatNamePlate)).at(71.2742, -12.2595);
  addNumberAndHead(root, 5.4413);
  root.insertWithTag("_txtTeamName", newText({.color = color::black})).at(kSeatTextX, -42.5471, Left);
  addMemberLines(root, -11.7629, 20.0005, 50.0004);
  return root;
}

/// A seat with a kick button, centred on its origin.
Prefab createMemberItem2() {
  Prefab root;
  root.insertWithTag("img_117", newImage(families::kEmptySeatArt));
  root.insertWithTag("img_3", newImage(kSeatNamePlate)).at(71.2742, -28.107);
  addNumberAndHead(root, 5.4404);
  addMemberLines(root, -27.5503, 10, 40);
  root.insertWithTag("_btnKick", common::commonBtn::btn_pruple::createBtn()).at(187.034, 20.7239);
  return root;
}

/// An empty seat, centred on its origin.
Prefab createMemberItem3() {
  Prefab root;
  root.insertWithTag("img_117", newImage(families::kEmptySeatArt));
  root.insertWithTag("_txtNo", newText({.text = "no people", .width = 369.2411, .color = color::black}))
      .at(-152.2089, 1.7651, Left);
  return root;
}

/// Popup of a team and its members; the origin is the title plate.
Prefab createTeamInfo() { return families::teamInfoPopup({.title = families::kTeamInfoTitle}); }

/// A member's row in that popup, centred on its origin.
Prefab createTeamItem() { return families::teamInfoRow(); }

/// An application to join the team, centred on its origin.
Prefab createApplyItem() { return families::applicationRow(); }

}  // namespace

FABS_MODULE(createMainView, createMemberItem1, createMemberItem2, createMemberItem3, createTeamInfo, createTeamItem,
            createApplyItem);
// The entry page, with the team entry page's bottom panel and team buttons: "the page is a full screen".
FABS_PLACE(screen, createMainView);
// The controller puts one seat per place of the team into the entry page's member list, a row each, laid out around
// the seat's centre: on the list's centre line.
FABS_PLACE(in("createMainView", "_gJoin/_cusScrollView1").onCentreLine(), createMemberItem1, createMemberItem2,
           createMemberItem3);
// "One row of a team's list of applications", which no tree here holds, on its plate "172.46 high ... centred on the
// row's origin", 172.4582 exactly, as the case investigation's copy of the row says.
FABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem);
// The team information popup stands in the 1166-high shared frame, hung from the origin.
FABS_PLACE(centred, createTeamInfo);
// The team table is filled "with rows from `createTeamItem`", each built on "a touch area 630 by 65, black at `alpha`
// 2/255, centred on the row's origin".
FABS_PLACE(in("createTeamInfo", "_dTableView").box(630, 65, 315, 32.5), createTeamItem);
}  // namespace assets::fabs::active::southToNorthView::southToNorthViewFabs
