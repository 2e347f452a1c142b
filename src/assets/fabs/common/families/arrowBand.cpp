/*
 * Draws the band first, then the arrows and the heading over it, all around the origin of the
 * caller's group.
 */
#include "assets/fabs/common/families/arrowBand.hpp"

namespace assets::fabs::families {

void addArrowBand(Handle group, std::string_view headingTag, Num outline) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  group.insertWithTag("img_71", newImage("assets/newImage/common/box/27.png")).width(694);
  group.insertWithTag("img_801", newImage(kArrow)).at(-180, 0);
  group.insertWithTag("img_801_0", newImage(kArrow)).at(180, 0).mirrored();
  // The heading has no text yet; it is reached through `headingTag`. `outline` becomes the
  // stroke's offset.
  StrokeTextOptions heading{.size = 30, .color = {255, 222, 178}, .strokeColor = {32, 33, 38}, .offset = outline};
  group.insertWithTag(headingTag, newStrokeText(heading));
}

}  // namespace assets::fabs::families
