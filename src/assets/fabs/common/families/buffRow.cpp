/*
 * Builds the row on a ground that other rows can share, then sets three left-anchored texts 40
 * apart and, at x 240, the stamp with the button inserted over it.
 */
#include "assets/fabs/common/families/buffRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab buffRow() {
  Prefab root;
  addBuffRowGround(root, 150, 75);
  root.insertWithTag("_gIcon", newGroup()).at(-250, 0);
  root.insertWithTag("_txtBuffName", newText({.text = "name", .size = 26, .color = color::orange})).at(-180, -37, Left);
  root.insertWithTag("_txtBuffEffect", newText({.text = "atk+50%", .size = 26})).at(-180, 3, Left);
  root.insertWithTag("_rtxtCost", newRichText({.text = "cost gold 10", .size = 26})).at(-180, 43, Left);
  root.insertWithTag("_imgBuy", newImage("assets/image/tip/tip22.png")).at(240, 0);
  root.insertWithTag("_btnBuy", common::newBtn_yellow::createBtn()).at(240, 0);
  return root;
}

// `ruleY` is measured from the row's centre, so half the height puts the rule on the lower edge:
// 150 gives 75.
void addBuffRowGround(Handle row, Num height, Num ruleY) {
  row.insertWithTag("imgItemBg", newTouchArea(660, height));
  row.insertWithTag("imgRule", newRect({660, 3, {248, 239, 255}})).at(0, ruleY).alpha255(12);
}

}  // namespace assets::fabs::families
