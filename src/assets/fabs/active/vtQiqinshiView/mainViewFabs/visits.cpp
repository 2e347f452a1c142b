// The card-boss hunt's visits, offline report and story, laid out about their origin.
#include "assets/fabs/active/vtQiqinshiView/buffRow.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/expedition.hpp"

namespace assets::fabs::active::vtQiqinshiView::mainViewFabs {
namespace {

/// Three tabs over the visits.
Prefab createVisitView() { return families::expeditionVisitPopup("_cusListView"); }

/// An attack on the player.
Prefab createDefendItem() { return families::defenceRow(color::white); }

/// An enemy to fight.
Prefab createEnemyItem() {
  Prefab root = families::visitorRow(220, 0.8);
  families::addVisitorLines(root, color::warning, "_txtPlace", "place");
  families::addVisitorTime(root);
  root.insertWithTag("_btnFight", common::newBtn_blue::createBtn()).at(families::kVisitorButton);
  families::addVisitorHp(root, {-0.8648, 68.3956});
  families::addVisitorSeparator(root);
  return root;
}

/// A call for help, with the caller's buffs.
Prefab createAskItem() {
  Prefab root = families::visitorRow(230, 0.8);
  root.insertWithTag("_btnHelp", common::newBtn_yellow::createBtn()).at(families::kVisitorButton);
  families::addVisitorLines(root, color::white, "_txtGoal", "Goal");
  root.insertWithTag("_txtBuff", newRichText({"buff"})).at(-140, 24, TopLeft);
  addBuffIcons(root.insertWithTag("_gBuffIcon", newGroup()).at(0, 36), 0, 60, 0.6);
  auto bubble = root.insertWithTag("_gBuffDetail", newGroup()).at(61.9387, -24.37);
  bubble.insertWithTag("img_21", newBuffBubble(360, 140)).at(85, 0).scaled(-0.7);
  bubble.insertWithTag("_txtBuffDetail", newRichText({.size = 20, .width = 230, .align = 0.5})).at(85, -7);
  families::addVisitorTime(root);
  families::addVisitorHp(root, {0, 76}, 76);
  families::addVisitorSeparator(root, 108);
  return root;
}

/// The bar for any HP slot.
Prefab createCommonProgressHp() { return families::expeditionHpBar(); }

/// What happened while the player was offline.
Prefab createOffLineMsgView() { return families::offlineReport(); }

/// A row of that report.
Prefab createMsgItemView() { return families::offlineReportRow("_itemBg"); }

/// The opening story; unlike the rest it is full screen, with its talk box on the bottom edge.
Prefab createPlotView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("container", newContainer(750, 1050))
      .at(375, 1334, Bottom)
      .insertWithTag("_gNpc", newGroup())
      .at(0, 345);
  bottom.insertWithTag("imgTalkBg", newImage("assets/newImage/common/image9/img40.png"))
      .at(375, 1334, Bottom)
      .sized(750, 214);
  families::addStoryTalk(bottom, {55, 1142}, {55, 1177}, {650, 1302});
  root.insertWithTag("_gTop", newGroup()).at(0, 1334);
  return root;
}

}  // namespace

FABS_MODULE(createVisitView, createDefendItem, createEnemyItem, createAskItem, createCommonProgressHp,
            createOffLineMsgView, createMsgItemView, createPlotView);
// The controller "puts head pictures and HP bars into the rows' holders": the enemy row's `_progress`, "the empty group
// ... for the HP bar", the bar at its origin.
FABS_PLACE(in("createEnemyItem", "_progress").at(0, 0), createCommonProgressHp);
// The visit view's root is left unplaced, every position measured from it, and nothing more is said of how it is
// shown: a player sees its 1166-high shared frame, at y -667, in the middle of the screen.
FABS_PLACE(centred, createVisitView);
// Nothing says how the offline report is shown: its own 750 x 714 backing reaches from 257 above its origin to 457
// below, and shows with that backing in the middle.
FABS_PLACE(centred, createOffLineMsgView);
// The story dialogue, in design-canvas coordinates, laid out for a root at the canvas's top-left corner.
FABS_PLACE(screen, createPlotView);
// The visit rows are laid out "around its origin, the centre of its touch area", 660 wide: 180 high for the defence
// row, 220 for the enemy row, and 230 for the help-request row, whose "touch area is 230 high, not 220".
FABS_PLACE(in("createVisitView", "_cusListView").box(660, 180, 330, 90), createDefendItem);
FABS_PLACE(in("createVisitView", "_cusListView").box(660, 220, 330, 110), createEnemyItem);
FABS_PLACE(in("createVisitView", "_cusListView").box(660, 230, 330, 115), createAskItem);
// The offline message row's panel is "568 × 200", hanging from its top centre 100 above the origin.
FABS_PLACE(in("createOffLineMsgView", "_listViewReward").box(568, 200, 284, 100.0003), createMsgItemView);
}  // namespace assets::fabs::active::vtQiqinshiView::mainViewFabs
