// Troop training's screens.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"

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

}  // namespace

FABS_MODULE(createMainView);
}  // namespace assets::fabs::active::trainingSoldierView::trainingSoldierFabs
