/*
 * Builds the parts that both skin sale pages share. Most helpers insert straight into the caller's
 * handle, so the moment of the call decides what they cover; the label is returned for the caller
 * to insert.
 */
#include "assets/fabs/active/skinSale.hpp"

namespace assets::fabs::active {

void addSkinStripArrows(Handle parent, Point centre) {
  constexpr std::string_view kArrow = "assets/newImage/scene/clothChange/left.png";
  auto arrows = parent.insertWithTag("_g_dire", newGroup()).at(centre);
  arrows.insertWithTag("imgLeft", newImage(kArrow)).at(-342, 0).scaled(0.5);
  // The same picture turned half round. With a centre at x 375 the arrows stand at 33 and 717.
  arrows.insertWithTag("imgRight", newImage(kArrow)).at(342, 0).scaled(0.5).rotated(180);
}

void addSkinSaleDates(Handle root) {
  root.insertWithTag("_txt_activeTime", newBodyText()).at(25, 98, Left);
  root.insertWithTag("_txt_joinArea", newBodyText()).at(25, 130, Left);
}

void addSkinSaleFootStrip(Handle bottom) {
  bottom.insertWithTag("imgStrip", newImage(art::veil)).anchor(Bottom).sized(750, 54).alpha255(127);
}

Owned newSkinObtainedLabel(std::string_view text) {
  return newStrokeText({.text = text, .size = 18, .color = color::lemon, .strokeColor = {32, 58, 26}});
}

}  // namespace assets::fabs::active
