/*
 * Each helper hangs a tagged group at a point of the caller's parent, with picture and text on the
 * group's origin, so both move together.
 */
#include "assets/fabs/home/qizhenView/petParts.hpp"

namespace assets::fabs::home::qizhenView {

void addServantShadow(Handle parent, Point place, const ServantShadow& look) {
  auto shadow = parent.insertWithTag("_gSerShadow", newGroup()).at(place);
  // Only the silhouette is scaled; the text keeps `textSize`.
  shadow.insertWithTag(look.silhouetteTag, newImage("assets/newImage/scene/servantPets/image/image16.png"))
      .scaled(look.scale);
  shadow.insertWithTag("_txtNoName", newText({.size = look.textSize}));
}

void addBreedingTag(Handle parent, Point place) {
  auto tag = parent.insertWithTag("_gBreed", newGroup()).at(place);
  // The text is a sibling of the turned picture, so it stays upright.
  tag.insertWithTag("imgTag", newImage("assets/newImage/common/tag/3.png")).rotated(90);
  tag.insertWithTag("_txtBreed", newText({.size = 20, .color = color::highlight}));
}

}  // namespace assets::fabs::home::qizhenView
