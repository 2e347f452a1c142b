// A draw command in words, for the messages that name one.
#pragma once

#include <string>

#include "display/drawList.hpp"

namespace display {

/// Every field that tells two commands apart, each number as short as it can be and still be read back exactly, so that
/// two commands that are not equal are never written alike: `a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10,
/// colour 40, 200, 40, 255, no picture, source 0, 0, 0, 0`. A picture is named by its path and its address, as two
/// pictures of one path are not one; a typeface by its address.
std::string inWords(const DrawCommand& command);

}  // namespace display
