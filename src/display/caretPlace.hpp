// Where a tap puts the caret in a text: between the two characters nearest the finger, found by the lines' tops and the
// cells of the line, so that a tap costs what shows however long the text.
#pragma once

#include <cstddef>

#include "display/characters.hpp"
#include "display/textLayout.hpp"

namespace display {

/// Of the places between two characters of `codes`, laid out as `lines`, the one nearest `at`, a point from the
/// layout's corner: first by how far `at` lies above or below the place's line (none within it), then by how far
/// across, and of those as near the first. `run` is kept as characterStartBefore keeps it.
std::size_t placeNearest(const TextLayout& lines, const EditedCodes& codes, Vec at, RegionalRun& run);

}  // namespace display
