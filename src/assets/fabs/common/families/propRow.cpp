/*
 * Builds a prop row from two parts: addPropDescription lays out the slot and the texts, and
 * propRow adds the buttons and the separator after it, so they are drawn on top.
 */
#include "assets/fabs/common/families/propRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab propRow(std::string_view lineTag, Num lineY) {
  Prefab root;
  addPropDescription(root);
  auto buttons = root.insertWithTag("Group_184", newGroup()).at(236.2, -18.3);
  buttons.insertWithTag("_btnUse", common::newBtn_yellow::createBtn());
  // Lies exactly over `_btnUse`, and neither is hidden here, so the code that fills the row has to
  // show just one.
  buttons.insertWithTag("_btnGoto", common::btn_red::createBtn());
  root.insertWithTag(lineTag, newImage(art::line)).at(0, lineY);
  return root;
}

void addPropDescription(Handle row, const PropTexts& texts) {
  constexpr double kTextX = -177.8;
  row.insertWithTag("_gProp", newGroup()).at(-245, 0);
  auto info = row.insertWithTag("_gInfo", newGroup());
  info.insertWithTag("_rtxtName", newBodyText({.text = texts.name})).at(kTextX, -45.5, Left);
  RichTextOptions count{.text = texts.count, .size = 22, .color = color::body};
  info.insertWithTag("_rtxtNum", newRichText(count)).at(kTextX, -3.5, Left);
  RichTextOptions effect{.text = texts.effect, .size = 22, .width = 486.1, .color = color::body};
  // Hangs from its top edge, so wrapped lines grow downward, away from the count; it wraps at
  // -177.8 + 486.1 = 308.3.
  info.insertWithTag("_rtxtEffect", newRichText(effect)).at(kTextX, 14, TopLeft);
}

}  // namespace assets::fabs::families
