/*
 * Builds the base pieces of the character screens by adding children in drawing order.
 * characterScene has addScenery lay the picture first, so the figure's holder comes out in front
 * of it. The veil and the bar go into whatever parent the caller passes.
 */
#include "assets/fabs/active/qySpringView/characterParts.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView {

Prefab characterScene(std::string_view background) {
  Prefab root;
  addScenery(root, background);
  root.insertWithTag("_g_avRole", newGroup()).at(375, getRelativeOffsetMiddleY(859));
  return root;
}

void addScenery(Handle root, std::string_view background) {
  // The picture is 1623 high and centred on a 1334-high design, so 144.5 spare units stick out
  // above and below.
  root.insertWithTag("img_330", newImage(background)).at(375, getRelativeOffsetMiddleY(667)).sized(750, 1623);
}

Handle addScreenVeil(Handle root, std::string_view tag, Num alphaIn255ths) {
  return root.insertWithTag(tag, newImage(art::veil))
      .at(375, getRelativeOffsetMiddleY(667))
      .sized(750, getRelativeOffsetHeight(1334))
      .alpha255(alphaIn255ths);
}

Prefab characterPopup(Num top) {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946())
      .at(375, top)
      .insertWithTag("_bm_title", newPopupTitle(48));
  return root;
}

void addFavourBar(Handle parent, std::string_view tag, std::string_view fill, Num width) {
  parent.insertWithTag(tag, newBar(fill, width, {5, 19, 5, 19})).setValue(100);
}

}  // namespace assets::fabs::active::qySpringView
