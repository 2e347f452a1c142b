/*
 * Puts a stroked caption over an image button in two looks. Both get their caption from
 * newCaption, so they differ just in picture, size, colours and offset.
 */
#include "assets/fabs/common/families/captionButton.hpp"

namespace assets::fabs::families {
namespace {

Owned newCaption(Num size, Color fill, Color outline) {
  return newStrokeText({.text = kButtonCaption, .size = size, .color = fill, .strokeColor = outline});
}

}  // namespace

Prefab captionButton(const CaptionButton& look) {
  Prefab root;
  root.insertWithTag("btn", newOverButton(look.path));
  root.insertWithTag("tip", newCaption(22, look.color, look.outline));
  return root;
}

Prefab oldCaptionButton(std::string_view path, Num width, Num height, Num captionSize) {
  Prefab root;
  root.insertWithTag("btn", newOverButton(path)).sized(width, height);
  // Y grows downwards, so -5 raises the caption above the button's middle.
  root.insertWithTag("tip", newCaption(captionSize, {255, 249, 215}, {77, 40, 24})).at(0, -5);
  return root;
}

}  // namespace assets::fabs::families
