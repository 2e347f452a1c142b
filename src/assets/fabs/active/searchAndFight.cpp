/*
 * Adds tagged nodes to a tree the caller supplies, and assembles one complete award popup. The
 * figure, bubble and stamina helpers work in the coordinates of the handle they receive, so the
 * caller's group decides where they land.
 */
#include "assets/fabs/active/searchAndFight.hpp"

#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::searchAndFight {

void addOwnFigure(Handle side) {
  auto figure = side.insertWithTag("_g_myRole", newGroup());
  figure.insertWithTag("imgRole", newImage("assets/newImage/scene/wujBailiqi/image/img30.png"))
      .anchor(Bottom)
      .scaled(0.85);
}

void addOwnBubble(Handle side, Num y) { side.insertWithTag("_g_myChat", newGroup()).at(142.785, y).rotated(-5); }

// Unlike the own side, the figure's group gets no default picture; `bubbleY` moves the bubble
// alone.
void addEnemyFigure(Handle side, Num bubbleY) {
  side.insertWithTag("_g_enemyRole", newGroup());
  side.insertWithTag("_g_enemyChat", newGroup()).at(-138.4, bubbleY).rotated(5);
}

// Strip and text share `y`, but `button` is a separate point in `parent`: changing `y` from 40 to
// 60 leaves the button behind unless its point changes too.
void addStamina(Handle parent, Num y, Num stripHeight, Point button) {
  parent.insertWithTag("imgTiliBg", newImage(dungeon::kStrip)).at(0, y).sized(244.3339, stripHeight);
  parent.insertWithTag("_txt_tili", newRichText()).at(0, y).scaled(1, 1.03);
  parent.insertWithTag("_btn_addTili", newOverButton(art::addButton)).at(button).scaled(0.86);
}

Owned newResultLine(Num size, Color fill) {
  return newRichText({.size = size, .anchorY = 0, .color = fill, .align = 0.5, .yDis = "8"});
}

Prefab awardPopup(Num listPadding, void (*addTip)(Handle root)) {
  // One `look` feeds frame, tabs and slots, keeping them consistent.
  const families::AwardPopup look{.tabs = {{"tab1", 106}, {"tab2", 270.5}},
                                  .dots = {{1, 176}},
                                  .panelWidth = families::kWideAwardPanel,
                                  .backdrop = families::kOffCentreBackdrop};
  Prefab root = families::awardFrame(look);
  // A null `addTip` adds nothing; otherwise its nodes enter after the frame's and before the tabs,
  // slots and list.
  if (addTip) addTip(root);
  families::addAwardTabs(root, look);
  families::addAwardSlots(root, look);
  dungeon::addAwardList(root, listPadding);
  return root;
}

}  // namespace assets::fabs::active::searchAndFight
