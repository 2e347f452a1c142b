#include "ui/listLayout.hpp"

#include <algorithm>

namespace ui {

using namespace display;

ListLayout::Measure ListLayout::measure(const Object& row) const {
  // Measured with the row at its origin: where it stands now would change its size by a rounding step, and so its
  // place in the next frame.
  Transform turn = row.transform();
  turn.origin = {};
  Box shown = turn(row.bounds());
  return {{itemWidth.orElse(row.givenWidth()).valueOr(shown.width()),
           itemHeight.orElse(row.givenHeight()).valueOr(shown.height())},
          shown.centre(),
          shown.size()};
}

ListLayout::Line ListLayout::firstLine(Rows rows) const {
  return firstLine(rows.size(), [&](std::size_t index) { return cellOf(*rows[index]); });
}

ListLayout::Line ListLayout::firstLine(Measures rows) const {
  return firstLine(rows.size(), [&](std::size_t index) { return rows[index].cell; });
}

template <class CellOf>
ListLayout::Line ListLayout::firstLine(std::size_t count, CellOf cellOf) const {
  Axis side = across(axis);
  Line line;
  for (std::size_t index = 0; index < count; ++index) {
    if (perLine > 0 && line.count == perLine) break;
    Vec cell = cellOf(index);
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

void ListLayout::place(Rows rows, Measures measures, Line line, Vec corner) const {
  Axis side = across(axis);
  corner[side] += std::max(0.0F, room[side] - line.length) * align[side];
  for (std::size_t index = 0; index < line.count; ++index) {
    const Vec cell = measures[index].cell, middle = measures[index].middle;
    Vec centre = corner + cell * 0.5F;
    centre[axis] += (line.thickness - cell[axis]) * align[axis];
    Vec place = centre - middle;
    rows[index]->x = place.x;
    rows[index]->y = place.y;
    corner[side] += cell[side] + gap[side];
  }
}

}  // namespace ui
