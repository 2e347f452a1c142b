/*
 * Builds an activity's entry page from a `BankGate` look: background, introduction, join button
 * and notice, then the bottom panel and the top strip. The last two are inserted at the end and so
 * lie over the rest. Optional parts are left out entirely when the look does not ask for them.
 */
#include "assets/fabs/common/families/bankGate.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

void addIntroduction(Handle root) {
  constexpr std::string_view kBox = "assets/newImage/scene/manhanFeast/box/topBox.png";
  auto introduction = root.insertWithTag("gDetail", newGroup()).at(375, 110);
  introduction.insertWithTag("_imgDetail", newSprite9Image({kBox, {14, 86, 14, 86}})).at(0, 50);
  introduction.insertWithTag("_txtIntroduce", newText({.text = "Introduce", .width = 540, .color = color::body}))
      .at(0, 50, kPlateTextAnchor);
}

// `panelY` is a design-screen y that is converted here. The panel's art lies above that line,
// hence the negative y values.
void addBottomPanel(Handle root, const BankGate& look) {
  auto panel = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(look.panelY.value()));
  panel.insertWithTag("img_624", newImage(kGatePanelArt)).at(376, -135).sized(750, 288);
  panel.insertWithTag("img_579", newImage(kGateNameStrip)).at(377, -297).sized(750, 71);

  // The dates, the rule, the no-join line and the link are children of the scroll view and move
  // with it, while the name, the award button and its dot stay put on the panel.
  auto column = panel.insertWithTag("_cusScrollView", newCusScrollView({750, 209})).at(look.column, BottomLeft);
  addDateLines(column, look.lines);
  addPlainRule(column, 596).at(look.rule);
  addPlainNoJoinLine(column).at(look.noJoinLine);
  addUnderlinedLink(column, {.lineWidth = 93, .lineY = 13}).at(485, 155);

  panel.insertWithTag("_txtActiveName", newText()).at(368, -301);
  panel.insertWithTag("_btnAward", common::btn_yellow::createBtn()).at(look.award);
  panel.insertWithTag("_awardRed", newImage(art::redDot)).at(look.awardDot);
}

void addTopStrip(Handle root, const BankGate& look) {
  auto strip = root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 44);
  strip.insertWithTag("imgTitle", newImage(look.title));
  // The x doubles as the switch: if it is not given, there is no `imgKuaFu`.
  if (look.crossServerX.isGiven()) {
    strip.insertWithTag("imgKuaFu", newImage("assets/newImage/common/tip/cn_tip_ld.png")).at(look.crossServerX, 10);
  }
}

}  // namespace

Prefab bankGate(const BankGate& look) {
  Prefab root;
  auto background = root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  background.insertWithTag("img_24", newImage(look.background)).sized(750, 1623);
  addIntroduction(root);
  if (look.hasLimitSlot) root.insertWithTag("_gActiveLimit", newGroup());

  // The button and the notice are placed by shares of the screen height and nearly coincide: at a
  // height of 1000 they are at 448 and 435.3.
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(375, 0.448 * H());
  joined.insertWithTag("_btnEnter", newOverButton(kEnterButton));
  addNoJoinNotice(root, 0.4353 * H(), {.width = 617, .height = 133, .textWidth = 526});

  addBottomPanel(root, look);
  addTopStrip(root, look);
  return root;
}

}  // namespace assets::fabs::families
