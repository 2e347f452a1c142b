// The place between two characters nearest a point, found by measuring every place of a layout: the model that the
// search by lines and cells is tested against.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "display/characters.hpp"
#include "display/geometry.hpp"
#include "display/textLayout.hpp"

namespace support {

/// The place that the search over every place gives a point `at`, from the corner of `lines`, as a tap on a field
/// first found it: the place whose line is nearest up or down, then across, the first of equals.
inline std::size_t nearestOfEveryPlace(const display::TextLayout& lines, std::u32string_view codes, display::Vec at) {
  auto distance = [&](std::size_t place) {
    const display::Vec cell = lines.cell(place).corner;
    const float above = cell.y - at.y, below = at.y - (cell.y + lines.lineHeight());
    return std::pair(std::max({above, below, 0.0F}), std::abs(cell.x - at.x));
  };
  std::size_t nearest = 0;
  auto least = distance(0);
  for (std::size_t place = 0; place < codes.size();) {
    place = display::characterEndAfter(codes, place);
    if (auto each = distance(place); each < least) nearest = place, least = each;
  }
  return nearest;
}

}  // namespace support
