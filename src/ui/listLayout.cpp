#include "ui/listLayout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/shownForSure.hpp"
#include "ui/placement.hpp"

namespace ui {

using namespace display;

namespace {

/// As many as `many`, up to far more than any list holds, cast alike on every processor.
std::size_t countOf(float many) { return static_cast<std::size_t>(std::min(many, 1e9F)); }

}  // namespace

Box StatedBox::around(Box shown) const {
  Box box = shown;
  if (width > 0) {
    box.left = -origin.x, box.right = box.left + width;
  } else if (isOriginStated) {
    box.left = -origin.x, box.right = std::max(shown.right, box.left);
  }
  if (height > 0) {
    box.top = -origin.y, box.bottom = box.top + height;
  } else if (isOriginStated) {
    box.top = -origin.y, box.bottom = std::max(shown.bottom, box.top);
  }
  return box;
}

ListLayout::Measure ListLayout::measure(const Object& row) const {
  // Measured with the row at its origin: where it stands now would change its size by a rounding step, and so its
  // place in the next frame.
  Transform turn = row.transform();
  turn.origin = {};
  return measure(row, turn, statedBoxOf(row));
}

ListLayout::Measure ListLayout::measure(const Object& row, const Transform& turn, const StatedBox& stated) const {
  if (!stated.isStated()) {
    Box shown = laidOutBox(row, turn);
    return {{itemWidth.orElse(row.givenWidth()).valueOr(shown.width()),
             itemHeight.orElse(row.givenHeight()).valueOr(shown.height())},
            shown.centre(),
            shown.size()};
  }
  // The stated sides, in the row's own coordinates, and what it surely shows along a side that isn't stated; then the
  // upright box around that, turned (which may be a line).
  // A box stated whole leaves nothing to what the row draws.
  const bool isWhole = stated.width > 0 && stated.height > 0;
  Box own = stated.around(isWhole ? Box() : laidOutBox(row));
  Vec size{std::abs(turn.xAxis.x) * own.width() + std::abs(turn.yAxis.x) * own.height(),
           std::abs(turn.xAxis.y) * own.width() + std::abs(turn.yAxis.y) * own.height()};
  Box shown = Box::around(turn(own.centre()), size);
  // A stated side holds over the one given; turned other than upright, the row takes the room that it shows.
  bool isUpright = turn.isUpright();
  Num width = isUpright ? row.givenWidth() : Num(), height = isUpright ? row.givenHeight() : Num();
  if (stated.width > 0) width = shown.width();
  if (stated.height > 0) height = shown.height();
  return {{itemWidth.orElse(width).valueOr(shown.width()), itemHeight.orElse(height).valueOr(shown.height())},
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

std::size_t ListLayout::capacity(const Object& row) const { return capacity(cellOf(row)); }

std::size_t ListLayout::capacity(Vec cellSize) const {
  Axis side = across(axis);
  float cell = cellSize[side], step = std::max(1.0F, cell + gap[side]);
  if (perLine == 0) return countOf(std::max(1.0F, (room[side] + gap[side] + 0.01F) / step));
  return std::min(perLine, 1 + countOf(std::max(0.0F, (room[side] - cell / 2 + 0.01F) / step)));
}

Vec ListLayout::firstCell(Line line, Vec corner) const {
  Axis side = across(axis);
  corner[side] += std::max(0.0F, room[side] - line.length) * align[side];
  return corner;
}

Vec ListLayout::placeIn(const Measure& row, Line line, Vec cell) const {
  Vec centre = cell + row.cell * 0.5F;
  centre[axis] += (line.thickness - row.cell[axis]) * align[axis];
  return centre - row.middle;
}

void ListLayout::place(Rows rows, Measures measures, Line line, Vec corner) const {
  Axis side = across(axis);
  corner = firstCell(line, corner);
  for (std::size_t index = 0; index < line.count; ++index) {
    Vec place = placeIn(measures[index], line, corner);
    rows[index]->x = place.x;
    rows[index]->y = place.y;
    corner[side] += measures[index].cell[side] + gap[side];
  }
}

Vec ListLayout::firstOfRowsLike(const Measure& row) const {
  std::vector<Measure> line(capacity(row.cell), row);
  Line first = firstLine(Measures(line));
  return placeIn(row, first, firstCell(first, {}));
}

}  // namespace ui
