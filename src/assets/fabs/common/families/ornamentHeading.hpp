// A heading's plate, hanging from `top`, with an ornament to either side of the heading's place.
//
//   families::addOrnamentHeading(block, {"img_26", "_imgLeft", "_imgRight"}, "_txtTitle", newText({.size = 32}));
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct OrnamentTags {
  std::string_view plate, left, right;
};

void addOrnamentHeading(Handle block, const OrnamentTags& tags, std::string_view headingTag, Owned&& heading,
                        Num top = 0);

}  // namespace assets::fabs::families
