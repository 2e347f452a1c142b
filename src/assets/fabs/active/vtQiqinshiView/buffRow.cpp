/*
 * Builds buff icons directly into a caller's row, and a bubble background that the caller inserts
 * itself.
 */
#include "assets/fabs/active/vtQiqinshiView/buffRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::vtQiqinshiView {

void addBuffIcons(Handle row, double firstX, double step, Num scale) {
  for (int i = 0; i < 3; ++i) {
    auto buff = row.insertWithTag(Joined("g", i + 1), newGroup()).at(firstX + step * i, 0).scaled(scale);
    // Art runs backwards against the tags: `g1` shows buff3.png, `g3` shows buff1.png.
    buff.insertWithTag("imgIcon", newImage(Joined("assets/newImage/scene/vtQiqinshi/image/buff", 3 - i, ".png")));
    buff.insertWithTag("txtNum", newStrokeText({"1", 26})).at(25, 20);
  }
}

// Returned unturned: the caller applies `scaled(-1)` after inserting it.
Owned newBuffBubble(Num width, Num height) {
  return newSprite9Image({"assets/newImage/common/other/dialog6.png", {43, 108, 43, 10}, width, height});
}

}  // namespace assets::fabs::active::vtQiqinshiView
