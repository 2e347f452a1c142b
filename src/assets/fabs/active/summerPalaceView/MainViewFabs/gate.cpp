// The summer palace's entry page, and the team screens that follow the shared layouts.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/applicationRow.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "assets/fabs/common/families/teamInfo.hpp"

namespace assets::fabs::active::summerPalaceView::MainViewFabs {
namespace {

void addGateBottom(Handle root) {
  auto panel = families::addGatePanel(root);
  families::addDateLines(panel,
                         {.x = -351, .date = -265, .activeDate = -238, .area = -211, .time = -195, .ruleTip = -168});
  families::addPlainRule(panel, 577).at(-241, -168);
  panel.insertWithTag("_rtxtNoJoin", families::newInfoLine({.text = "noproptip", .color = color::warning}))
      .at(-351, -141);
  families::addUnderlinedLink(panel, {.textTag = "txtLink", .lineTag = "line", .text = "参与区服"}).at(119, -129);
  families::addAwardButton(panel, {283, -38}, "_imgRed", {351, -61});
}

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  families::addGateIntroduction(root);
  families::addTeamChoices(root);
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(0, getRelativeOffsetY(1334));
  joined.insertWithTag("_btnEnter", newOverButton(families::kEnterButton)).at(375, -736);
  addGateBottom(root);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 38);
  return root;
}

/// An application with the applicant's strength, centred on its origin.
Prefab createApplyItem() { return families::applicationRow({.thirdLineTag = "_rtxtForce"}); }

/// Popup of a team and its members; the origin is the title plate.
Prefab createTeamInfo() {
  constexpr families::RankColumn kHeads[] = {
      {"txtRank", "序号", -268.6},
      {"txtName", "玩家昵称", -118.5},
      {"txtArea", "区服", 56.5},
      {"txtScore", "活动分数", 226.5},
  };
  return families::teamInfoPopup(
      {.title = families::kTeamInfoTitle, .headingTag = "txtHeading", .heading = "队伍信息：", .heads = kHeads});
}

}  // namespace

FABS_MODULE(createMainView, createApplyItem, createTeamInfo);
// "The list that holds these rows is not built by this module"; the card is "172 high, centred on its origin", at the
// natural width of its art.
FABS_PLACE(row.box(0, 172).centredOnOrigin(), createApplyItem);
// The roster popup's 1166-high shared frame hangs from its origin, its title plate there.
FABS_PLACE(centred, createTeamInfo);
// The entry gate, "a full-screen page with no frame", its background group "at the screen's centre".
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 7 above the top edge"), createMainView);
}  // namespace assets::fabs::active::summerPalaceView::MainViewFabs
