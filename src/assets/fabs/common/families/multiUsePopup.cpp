/*
 * Lays the popup out from top to bottom around x = 0: the item's region, a dividing line, the
 * question with cost and quantity, then the button. The frame, title and panel go in before the
 * two helpers run, because later children lie over earlier ones.
 */
#include "assets/fabs/common/families/multiUsePopup.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::families {
namespace {

void addItem(Handle root) {
  // The left edge of name and effect. With their width of 470 they end at 305.45, inside the
  // 660-wide panel, whose right edge is at 330.
  constexpr double kTextX = -164.5515;
  root.insertWithTag("_gProp", newGroup()).at(-252.8085, 143.8185);
  root.insertWithTag("_txtName", newRichText({.text = "name", .size = 26, .width = 470, .color = color::yellow}))
      .at(kTextX, 95.62, TopLeft);
  root.insertWithTag("_txtEffect", newText({.text = "effect", .width = 470, .color = color::body}))
      .at(kTextX, 143.768, TopLeft);
}

void addQuantity(Handle root) {
  root.insertWithTag("_txtTip1", newBodyText({.text = "are you sure?"})).at(0, 247.0011);
  root.insertWithTag("_txtNumUse", newBodyText({.text = "cost:5/3"})).at(0, 283.0001);
  root.insertWithTag("_txtTip2", newRichText({.text = "score 5", .color = color::warning})).at(0, 364.0386);
  // Chooser and limits go into the same group, so this one place moves the whole row.
  auto row = root.insertWithTag("gBtns", newGroup()).at(0, 325.0003);
  addQuantityChooser(row);
  addQuantityLimits(row);
}

}  // namespace

Prefab multiUsePopup(const MultiUsePopup& look) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(look.titleSize));
  root.insertWithTag("imgBase", newPanel(660, 340, {40, 50, 40, 50})).at(0, 54.7375, Top);
  addItem(root);
  addQuantity(root);
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 448.41);
  // Code that looks the note up has to use the tag from the look, which is `_txtConsumeTip` unless
  // the caller sets another.
  root.insertWithTag(look.noteTag, newText({.size = 22, .width = 680, .color = color::grey, .align = "right"}))
      .at(0, look.noteY, Top);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 222.4075);
  return root;
}

}  // namespace assets::fabs::families
