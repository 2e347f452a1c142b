/*
 * The nine-slice band goes in before the title, so the title is drawn over it, and the band's
 * handle goes back to the caller.
 */
#include "assets/fabs/common/families/titleBand.hpp"

namespace assets::fabs::families {

Handle addTitleBand(Handle root, Num height) {
  const Sprite9Options picture{"assets/newImage/scene/kuvor/bg/bg2.png", {60, 248, 60, 248}, 754, height};
  auto band = root.insertWithTag("_imgBg", newSprite9Image(picture)).at(-0.9328, -92.827, Top);
  root.insertWithTag("_bmTitle", newPopupTitle(75)).at(0.0017, -148.9834);
  return band;
}

}  // namespace assets::fabs::families
