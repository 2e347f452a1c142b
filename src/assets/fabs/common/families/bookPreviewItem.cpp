/*
 * The touch area hangs from the origin by its top-left corner, so a greater `height` adds room
 * below only; icon and stars share x 52.83 and the scale 0.8.
 */
#include "assets/fabs/common/families/bookPreviewItem.hpp"

namespace assets::fabs::families {

Prefab bookPreviewItem(Num height) {
  Prefab root;
  root.insertWithTag("rect_2", newTouchArea(280, height)).anchor(TopLeft);
  root.insertWithTag("_gBook", newGroup()).at(52.8344, 41.3253).scaled(0.8);
  root.insertWithTag("_gStar", newGroup()).at(52.8344, 94.1608).scaled(0.8);
  root.insertWithTag("_txtBookName", newText({.size = 22})).at(98.3977, 25.8141, TopLeft);
  root.insertWithTag("_txtbookEffect", newRichText({.text = "attr:20", .size = 22})).at(114.3967, 58.6751, TopLeft);
  return root;
}

}  // namespace assets::fabs::families
