// The slot machine's entry page, team map, seats and team popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/teamInfo.hpp"

namespace assets::fabs::active::slotsMasterView::slotsMasterFabs {
namespace {

constexpr families::TeamRuleLines kRuleLines{.area = 41.8701,
                                             .activeDate = 68.83971,
                                             .activeDate2 = 95.8096,
                                             .date = 122.7795,
                                             .time = 150.3658,
                                             .ruleTip = 14.90041,
                                             .rule = {118.795, 14.90041},
                                             .ruleTipYScale = 1};

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_64", newBackdrop("assets/newImage/scene/slotsMaster/bg/bg1.jpg"))
      .at(375, getRelativeOffsetY(1356), Bottom);
  root.insertWithTag("gTop", common::topView6::createTopView()).at(375, 39);

  auto panel = families::addTeamGatePanel(root);
  auto column = families::addInfoColumn(panel, {.tag = "cusScrollView", .height = 231, .top = -310.0605});
  families::addTeamRuleLines(column, kRuleLines);
  families::addAwardButton(panel, {281.4206, -40.5265}, "_imgRedAward", {350.0536, -63.5265});

  families::addTeamEnter(root, newOverButton(families::kEnterButton));
  families::addTeamChoices(root);
  auto box = families::addConditionBox(root, {.tag = "gTextTop", .width = 616.6968}).at(375, 165.6714);
  box.insertWithTag("_txtIntroduce", newText({.width = 600})).at(0, 50);
  return root;
}

void addTeamPanel(Handle root) {
  auto team = root.insertWithTag("gTeam", newGroup()).at(375, 429.1927);
  Sprite9Options panel{"assets/newImage/scene/buildMuseum/image/img1.png", {83, 247, 83, 247}, 750, 708};
  team.insertWithTag("_imgListBg", newSprite9Image(panel)).anchor(Top);
  Sprite9Options namePlate{"assets/newImage/scene/newMultiActive/image/2.png", {22, 130, 22, 130}, 350.728};
  team.insertWithTag("nameBg", newSprite9Image(namePlate)).at(0.0001, 20.7635);
  team.insertWithTag("_txtName", newText({.text = "team name", .size = 26, .color = color::highlight}))
      .at(-0.0001, 20.2025);
  team.insertWithTag("_txtMember", newRichText({.text = "team member"})).at(-230, 62.2798);
  team.insertWithTag("_rtxtRank", newRichText({.text = "rank:1", .color = color::name})).at(0, 62.2797);
  team.insertWithTag("_rtxtScore", newRichText({.text = "score:100", .color = color::name})).at(230, 62.2797);
  team.insertWithTag("_gTList", newGroup()).at(0, 84);
}

void addMapButtons(Handle root) {
  auto buttons = root.insertWithTag("_gBottom", newGroup()).at(375, 1198.689);
  auto mission = buttons.insertWithTag("_gMission", newGroup()).at(-150.3298, 0);
  mission.insertWithTag("_btnMission", newButton({"assets/newImage/scene/slotsMaster/tip/cn_2.png"}));
  mission.insertWithTag("_bmMission", newGroup()).at(0, 50);
  mission.insertWithTag("_imgRedMission", newImage(art::redDot)).at(45.0533, -34.1037);
  auto enter = buttons.insertWithTag("_gBtnEnter", newGroup()).at(150, 0);
  enter.insertWithTag("_btnEnter", newButton({"assets/newImage/scene/slotsMaster/tip/cn_1.png"})).width(179);
  enter.insertWithTag("_bmEnter", newGroup()).at(0, 50);
}

/// The team's own page, full screen; everything keeps its place from the top.
Prefab createMapView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/slotsMaster/bg/bg4.jpg")).at(375, 0, Top);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addTeamPanel(root);
  addMapButtons(root);
  root.insertWithTag("_rectTouch", newTouchArea(750, 330)).at(375, 254);
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(730, 284);
  root.insertWithTag("_imgLeft", newGroup()).at(20, 284).insertWithTag("imgL", newImage(art::arrowRight)).rotated(-180);
  return root;
}

Owned newSeatPlate() {
  return newSprite9Image({"assets/newImage/scene/slotsMaster/image/image13.png", {47, 34, 47, 34}, 699, 153});
}

/// A member's seat, centred on its origin.
Prefab createMemberItem1() {
  Prefab root;
  auto plates = root.insertWithTag("gBg", newGroup());
  plates.insertWithTag("_bgLeader", newImage("assets/newImage/scene/slotsMaster/image/image4.png")).at(0.0001, 0);
  plates.insertWithTag("_bgNoLeader", newSeatPlate());
  families::addSeatHead(root, {-229.3212, -9.6924});
  root.insertWithTag("_txtName", newRichText({.color = color::name})).at(-163.3228, -35.6888, Left);
  families::addSeatValues(root, {{-163.3236, 2.7364}, {42.6157, 2.7364}, {-163.3236, 36.1614}, {42.6157, 36.1614}},
                          {.size = 22, .color = color::name});
  root.insertWithTag("_rtxtTap", newRichText({.color = color::orange})).at(267.1181, -36.6888);
  root.insertWithTag("_imgLeader", newImage(families::kLeaderMark)).at(-228.357, 38.2864);
  return root;
}

/// An empty seat, centred on its origin.
Prefab createMemberItem2() {
  return families::emptySeat("img_117", newSeatPlate(), {.textY = 5.0588, .textColor = color::name});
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
// The team map, the screen of a player in a team, over a full-screen picture.
FABS_PLACE(screen, createMapView);
// "One row of a team's list of applications", which no tree here holds, on its plate "172.46 high ... centred on the
// row's origin", 172.4582 exactly, as the case investigation's copy of the row says.
FABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem);
// The team information popup stands in the 1166-high shared frame, hung from the origin.
FABS_PLACE(centred, createTeamInfo);
// The team entry page, a full screen.
FABS_PLACE(screen.larger(edge::bottom | edge::top.onShort(),
                         "the 1624-long backdrop's lower edge stands 22 below the bottom edge, so that it rises 268 "
                         "above a 1334 screen's top"),
           createMainView);
// The controller "puts the member seats ... into `_gTList`", "the holder of the member seats", at (0, 84) just under
// the team line; "how many seats `_gTList` receives and how they are spaced" is left open, and "the panel leaves 624
// units below the holder". A seat is laid out around its centre on its 699 by 153 background: the first hangs from
// the holder with its top on it, as the other team maps' seats begin at the top of their member lists, rather than
// over the name plate and the team line.
FABS_PLACE(in("createMapView", "gTeam/_gTList").at(0, 76.5), createMemberItem1, createMemberItem2);
// The team table is filled "with rows from `createTeamItem`", each built on "a touch area 630 by 65, black at `alpha`
// 2/255, centred on the row's origin".
FABS_PLACE(in("createTeamInfo", "_dTableView").box(630, 65, 315, 32.5), createTeamItem);
}  // namespace assets::fabs::active::slotsMasterView::slotsMasterFabs
