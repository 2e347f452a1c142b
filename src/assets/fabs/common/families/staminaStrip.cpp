/*
 * Builds a plate with a countdown and a button whose offsets, -14 and 88, are fixed and do not
 * follow `width` or `height`.
 */
#include "assets/fabs/common/families/staminaStrip.hpp"

namespace assets::fabs::families {

Prefab staminaStrip(std::string_view plate, Num width, Num height) {
  Prefab root;
  root.insertWithTag("img_198", newImage(plate)).sized(width, height);
  root.insertWithTag("_btnAddTili", newOverButton(art::addButton)).at(88, 0);
  root.insertWithTag("_txtCurTili", newRichText({.text = "00:00:00", .color = {228, 219, 201}})).at(-14, 0);
  return root;
}

}  // namespace assets::fabs::families
