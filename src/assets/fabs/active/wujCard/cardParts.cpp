/*
 * Faces and captions come back as loose nodes for the caller to insert, while the rule plate is
 * built directly inside the caller's root.
 */
#include "assets/fabs/active/wujCard/cardParts.hpp"

namespace assets::fabs::active::wujCard {

Owned newCardFace(int number) {
  return newImage(Joined("assets/newImage/scene/wujCard/dynamic/card1/", number, ".png"));
}

Owned newCaption(Num size) { return newBMText({.size = size, .font = font::commonTitle}); }

Handle addRulePlate(Handle root, Point captionAt) {
  auto plate = root.insertWithTag("_g_rule", newGroup());
  plate.insertWithTag("img_451", newSprite9Image({"assets/newImage/common/button/btn7.png", {14, 34, 14, 62}, 125}));
  plate.insertWithTag("_txt_rule", newRichText({.size = 22, .color = {245, 207, 162}})).at(captionAt);
  // The caller places the plate through this handle.
  return plate;
}

}  // namespace assets::fabs::active::wujCard
