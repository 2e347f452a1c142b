// A stroked heading between two arrows, on a band 694 wide that is centred on the origin of `group`.
//
//   families::addArrowBand(root.insertWithTag("Group_562", newGroup()).at(0, -450), "_txtTopTip", 2);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

void addArrowBand(Handle group, std::string_view headingTag, Num outline);

}  // namespace assets::fabs::families
