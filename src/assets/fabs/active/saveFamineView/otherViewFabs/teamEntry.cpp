// The famine relief's entry page, and the popup and rows with which a team is formed.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/teamInfo.hpp"
#include "assets/fabs/common/families/topThree.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/saveFamine/bg/bg1.jpg")).at(375, 667).sized(750, 1624);
  root.insertWithTag("gTop", common::topView6::createTopView()).at(375, 39);

  auto panel = families::addTeamGatePanel(root);
  families::addTeamRuleLines(families::addInfoColumn(panel, families::kTeamInfoColumn));
  families::addAwardButton(panel, {281.4206, -35.5263}, "_imgRedAward", {350.0535, -58.5262});

  families::addTeamEnter(root, newTintButton(families::kEnterPicture));
  families::addTeamChoices(root);
  families::addConditionBox(root).at(375.0005, 557.8126);
  families::addTopThreePanel(root.insertWithTag("_gTopBigRank", newGroup()).at(609.6002, 77.29944));
  return root;
}

/// A member's score in the top-three panel, centred on its origin.
Prefab createPlayerItem2() { return families::topThreeRow(families::TopThreeRank::badgeOnly); }

/// Popup of a team and its members; the origin is the title plate.
Prefab createTeamInfo() { return families::teamInfoPopup(); }

/// A member's row in that popup, centred on its origin.
Prefab createTeamItem() { return families::teamInfoRow(); }

/// An application to join the team, centred on its origin.
Prefab createApplyItem() { return families::applicationRow(); }

/// An empty seat, centred on its origin.
Prefab createMemberItem2() { return families::emptySeat("imgBg", newImage(families::kEmptySeatArt)); }

}  // namespace

FABS_MODULE(createMainView, createPlayerItem2, createTeamInfo, createTeamItem, createApplyItem, createMemberItem2);
// "One row of a team's list of applications", which no tree here holds, on its plate "172.46 high ... centred on the
// row's origin", 172.4582 exactly, as the case investigation's copy of the row says.
FABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem);
// The controller fills the team map's member list with the team's seats, a row each, laid out around the seat's
// centre: on the list's centre line.
FABS_PLACE(in("createMapView", "_gTeam/_cusScrollView1").onCentreLine(), createMemberItem2);
// The team information popup stands in the 1166-high shared frame, hung from the origin.
FABS_PLACE(centred, createTeamInfo);
// The team entry page, a full screen.
FABS_PLACE(screen.larger(
               edge::top.onTall(),
               "the 1624-long backdrop stays centred on y 667, so on a 1624 screen it reaches 145 above the top edge"),
           createMainView);
// The team table is filled "with rows from `createTeamItem`", each built on "a touch area 630 by 65, black at `alpha`
// 2/255, centred on the row's origin".
FABS_PLACE(in("createTeamInfo", "_dTableView").box(630, 65, 315, 32.5), createTeamItem);
// "The member score row, centred on its origin", over "a touch area `rect` of 255.6433 by 65", in a list that nothing
// names.
FABS_PLACE(row.box(255.6433, 65, 127.82165, 32.5), createPlayerItem2);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
