/*
 * Takes ownership of the caller's background and lays the apply group and then the text over it;
 * both are present from the start, so one has to be hidden.
 */
#include "assets/fabs/common/families/emptySeat.hpp"

#include <utility>

namespace assets::fabs::families {

Prefab emptySeat(std::string_view backgroundTag, Owned&& background, const EmptySeat& look) {
  Prefab root;
  root.insertWithTag(backgroundTag, std::move(background));
  auto apply = root.insertWithTag("_gAdd", newGroup());
  // Added ahead of the button to lie behind it; with an empty path `img_1864` does not exist at
  // all.
  if (!look.buttonBacking.empty()) apply.insertWithTag("img_1864", newImage(look.buttonBacking)).scaled(1.1);
  apply.insertWithTag("_btnApply", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"))
      .at(-0.0008, 1.8341);
  apply.insertWithTag("_imgRedApply", newImage(art::redDot)).at(31.723, -29.8034);
  root.insertWithTag("_txtNo", newText({.text = "no people", .color = look.textColor})).at(-0.0001, look.textY);
  return root;
}

}  // namespace assets::fabs::families
