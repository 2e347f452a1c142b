#include "ui/listLayout.hpp"

#include <algorithm>

namespace ui {

using namespace display;

Vec ListLayout::cellOf(const Object& row) const {
  // Measured with the row at its origin: where it stands now would change its size by a rounding step, and so its
  // place in the next frame.
  Transform turn = row.transform();
  turn.origin = {};
  Vec shown = turn(row.bounds()).size();
  return {itemWidth.orElse(row.givenWidth()).valueOr(shown.x), itemHeight.orElse(row.givenHeight()).valueOr(shown.y)};
}

ListLayout::Line ListLayout::firstLine(Rows rows) const {
  Axis side = across(axis);
  Line line;
  for (const Owned& row : rows) {
    if (perLine > 0 && line.count == perLine) break;
    Vec cell = cellOf(*row);
    float length = line.count == 0 ? cell[side] : line.length + gap[side] + cell[side];
    float shownTo = perLine == 0 ? length : length - cell[side] / 2;
    if (line.count > 0 && shownTo > room[side] + 0.01F) break;
    line = {line.count + 1, length, std::max(line.thickness, cell[axis])};
  }
  return line;
}

float ListLayout::pitch(Line line) const { return std::max(1.0F, line.thickness + gap[axis]); }

std::size_t ListLayout::capacity(const Object& row) const {
  Axis side = across(axis);
  float cell = cellOf(row)[side], step = std::max(1.0F, cell + gap[side]);
  if (perLine == 0) return static_cast<std::size_t>(std::max(1.0F, (room[side] + gap[side] + 0.01F) / step));
  return std::min(perLine, 1 + static_cast<std::size_t>(std::max(0.0F, (room[side] - cell / 2 + 0.01F) / step)));
}

void ListLayout::place(Rows rows, Line line, Vec corner) const {
  Axis side = across(axis);
  corner[side] += std::max(0.0F, room[side] - line.length) * align[side];
  for (const Owned& row : rows.first(line.count)) {
    Vec cell = cellOf(*row), centre = corner + cell * 0.5F;
    centre[axis] += (line.thickness - cell[axis]) * align[axis];
    row->x = row->y = 0;
    Vec place = centre - row->transform()(row->bounds()).centre();
    row->x = place.x;
    row->y = place.y;
    corner[side] += cell[side] + gap[side];
  }
}

}  // namespace ui
