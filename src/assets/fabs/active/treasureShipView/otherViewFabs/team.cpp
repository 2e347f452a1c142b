// The treasure ship's entry page, team map, seats and team popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/teamInfo.hpp"
#include "assets/fabs/common/families/topThree.hpp"

namespace assets::fabs::active::treasureShipView::otherViewFabs {
namespace {

constexpr std::string_view kSeatPlate = "assets/newImage/scene/treasureShip/image/image2.png";

constexpr families::TeamRuleLines kRuleLines{.area = 17.92599,
                                             .activeDate = 45.4653,
                                             .activeDate2 = 73.0045,
                                             .date = 100.5438,
                                             .time = 128.083,
                                             .ruleTip = 155.6223,
                                             .rule = {121.6162, 155.6223}};

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_64", newBackdrop("assets/newImage/scene/treasureShip/bg/bg1.jpg"))
      .at(375, getRelativeOffsetY(1356), Bottom);
  root.insertWithTag("gTop", common::topView6::createTopView()).at(375, 39);

  auto panel = families::addTeamGatePanel(root);
  families::addTeamRuleLines(families::addInfoColumn(panel, families::kTeamInfoColumn), kRuleLines);
  families::addAwardButton(panel, {281.4206, -40.5265}, "_imgRedAward", {350.0536, -63.5265});

  families::addTeamEnter(root, newOverButton(families::kEnterButton));
  families::addTeamChoices(root);
  families::addConditionBox(root).at(375.0005, 557.8126);
  families::addTopThreePanel(root.insertWithTag("_gTopBigRank", newGroup()).at(609.6002, 77.29944));
  return root;
}

void addTeamBlock(Handle root) {
  constexpr ScrollViewOptions kSeats{
      .width = 750, .height = 655, .bottomPadding = 80, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  auto team = root.insertWithTag("_gTeam", newGroup()).at(374.9998, 228.8258);
  Sprite9Options sheet{"assets/newImage/scene/treasureShip/image/image1.png", {83, 247, 83, 247}};
  team.insertWithTag("imgListBg", newSprite9Image(sheet)).anchor(Top);
  team.insertWithTag("_txtName", newText({.text = "team name", .size = 26, .color = color::highlight}))
      .at(-0.0001, 39.2019);
  team.insertWithTag("_rtxtRank", newRichText({.text = "rank:1", .color = color::name})).at(-136.8915, 102.8625);
  team.insertWithTag("_rtxtScore", newRichText({.text = "score:100", .color = color::name})).at(160.0004, 102.8625);
  auto seats = team.insertWithTag("gTList", newGroup()).at(0, 84);
  seats.insertWithTag("_cusScrollView1", newCusScrollView(kSeats)).at(-0.0007, 58, Top);
}

void addEnterControls(Handle root) {
  constexpr std::string_view kStrip = "assets/newImage/scene/defendCity/bg/img8.png";
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(373.44, getRelativeOffsetY(1030));
  auto enter = bottom.insertWithTag("_gBtnEnter", newGroup()).at(0, 99.255);
  enter.insertWithTag("_btnEnter", newButton({"assets/newImage/scene/treasureShip/image/image5.png"}));
  enter.insertWithTag("_imgEnter", newImage("assets/newImage/scene/treasureShip/tip/cn_tip1.png"));
  enter.insertWithTag("_imgContinue", newImage("assets/newImage/scene/treasureShip/tip/cn_tip2.png"));
  enter.insertWithTag("_imgRedEnter", newImage(art::redDot)).at(82.5464, -65.9971);

  auto cost = bottom.insertWithTag("_gCostProp", newGroup()).at(-0.0042, 175.3335);
  cost.insertWithTag("_imgCost", newImage(kStrip)).at(0, 19.9991);
  cost.insertWithTag("_richTextCost", newRichText()).at(0, 19.9991);
  cost.insertWithTag("_imgTip", newImage(kStrip)).at(-0.0012, 64.23).width(342.8037);
  cost.insertWithTag("_richTextTip1", newRichText()).at(0, 64.23);
}

/// The team's own page, full screen.
Prefab createMapView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/treasureShip/bg/bg2.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(748, 1623);
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/treasureShip/image/image4.png"))
      .at(375, 164.2102)
      .sized(750, 176);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  root.insertWithTag("_gMission", newGroup());
  addTeamBlock(root);
  addEnterControls(root);
  return root;
}

/// A member's seat, centred on its origin.
Prefab createMemberItem1() {
  constexpr RichTextOptions kLine{.size = 22, .color = color::darkOutline};
  Prefab root;
  auto plates = root.insertWithTag("gBg", newGroup());
  plates.insertWithTag("imgBg", newImage(kSeatPlate)).at(0.0001, 0);
  plates.insertWithTag("img_221", newImage("assets/newImage/scene/treasureShip/image/image3.png"))
      .at(10.2855, -45.5713)
      .sized(354, 42);
  families::addSeatHead(root, {-217.3223, -6.6914});
  root.insertWithTag("_txtName", newRichText(kLine)).at(-160.3245, -45.6882, Left);
  families::addSeatValues(root, {{-160.3245, 2.7369}, {47.6143, 2.7371}, {-160.3245, 36.1616}, {47.6143, 36.1616}},
                          kLine);
  families::addSeatRoleLabel(root, {228.7641, -54.701});
  root.insertWithTag("_imgLeader", newImage(families::kLeaderMark)).at(-216.3586, 41.2872);
  root.insertWithTag("_imgMy", newImage(families::kOwnSeatMark)).at(-259.0216, -54.8091);
  return root;
}

/// An empty seat, centred on its origin.
Prefab createMemberItem2() {
  return families::emptySeat("img_117", newSprite9Image({kSeatPlate, {47, 34, 47, 34}}),
                             {.buttonBacking = "assets/newImage/scene/treasureShip/image/image6.png", .textY = 5.0588});
}

/// Popup of a team and its members; the origin is the title plate.
Prefab createTeamInfo() { return families::teamInfoPopup(); }

/// A member's row in that popup, centred on its origin.
Prefab createTeamItem() { return families::teamInfoRow(); }

/// An application to join the team, centred on its origin.
Prefab createApplyItem() { return families::applicationRow(); }

}  // namespace

FABS_MODULE(createMainView, createMapView, createMemberItem1, createMemberItem2, createTeamInfo, createTeamItem,
            createApplyItem);
// A team's own page: its background standing on the bottom edge, its bottom group keeping "its distance from the bottom
// edge".
FABS_PLACE(screen, createMapView);
// The entry page, the team events' entry page "with other art and a few positions moved": "the page is a full screen".
FABS_PLACE(
    screen.larger(edge::bottom | edge::top.onShort(),
                  "the 1624-long background stands on a point 22 below the bottom edge, so that it rises 268 above "
                  "a 1334 screen's top"),
    createMainView);
// "One row of a team's list of applications", which no tree here holds, on its plate "172.46 high ... centred on the
// row's origin", 172.4582 exactly, as the case investigation's copy of the row says.
FABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem);
// The team information popup stands in the 1166-high shared frame, hung from the origin.
FABS_PLACE(centred, createTeamInfo);
// The team table is filled "with rows from `createTeamItem`", each built on "a touch area 630 by 65, black at `alpha`
// 2/255, centred on the row's origin".
FABS_PLACE(in("createTeamInfo", "_dTableView").box(630, 65, 315, 32.5), createTeamItem);
// The controller fills the team map's member list with the team's seats, a row each, laid out around the seat's
// centre: on the list's centre line.
FABS_PLACE(in("createMapView", "_gTeam/gTList/_cusScrollView1").onCentreLine(), createMemberItem1, createMemberItem2);
}  // namespace assets::fabs::active::treasureShipView::otherViewFabs
