// Two small buttons side by side on a plate. The origin is the plate's top-left corner.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::home::servantView {

void addTwoWaySwitch(Handle group, std::string_view leftTag, std::string_view rightTag);

}  // namespace assets::fabs::home::servantView
