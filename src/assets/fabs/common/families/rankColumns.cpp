/*
 * Turns tables of columns into text nodes, in table order; `style` is a copy, so writing each
 * column's text into it leaves the caller's untouched.
 */
#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

void addRankTexts(Handle parent, RankColumns columns, TextOptions style) {
  for (const RankColumn& column : columns) {
    style.text = column.text;
    parent.insertWithTag(column.tag, newText(style)).at(column.x, column.y.orElse(style.y), column.anchor);
  }
}

void addRankRichTexts(Handle parent, RankColumns columns, RichTextOptions style) {
  for (const RankColumn& column : columns) {
    style.text = column.text;
    // Each axis is decided separately: a style with only `anchorX` set keeps the column's own
    // vertical anchor. Unlike addRankTexts, y comes from the column alone.
    Anchor anchor{style.anchorX.valueOr(column.anchor.x), style.anchorY.valueOr(column.anchor.y)};
    parent.insertWithTag(column.tag, newRichText(style)).at(column.x, column.y, anchor);
  }
}

}  // namespace assets::fabs::families
