/*
 * Hangs a heading's plate from a given top and sets two ornaments and the caller's heading on one
 * line across it.
 */
#include "assets/fabs/common/families/ornamentHeading.hpp"

namespace assets::fabs::families {

void addOrnamentHeading(Handle block, const OrnamentTags& tags, std::string_view headingTag, Owned&& heading, Num top) {
  // The common centre line: 27 for the default top, 67 for a top of 40.
  float y = top.value() + 27;
  block.insertWithTag(tags.plate, newImage("assets/newImage/common/box/27.png")).at(0, top, Top);
  block.insertWithTag(tags.left, newImage("assets/newImage/scene/deadRising/other/img1_left.png")).at(-150, y);
  block.insertWithTag(tags.right, newImage("assets/newImage/scene/deadRising/other/img1_right.png")).at(150, y);
  // Takes the heading over from the caller, who must not use it afterwards.
  block.insertWithTag(headingTag, std::move(heading)).at(0, y);
}

}  // namespace assets::fabs::families
