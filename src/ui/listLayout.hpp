#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "display/object.hpp"

namespace ui {

/// A row's box as its module states it (FABS_PLACE's `.box` and `.origin`), in the row's own coordinates: a side that
/// is stated (`width` or `height` above 0) is where the list lays the row out along that side, whatever the row surely
/// shows; `origin` is where the row's origin stands in the box, right of and below its top-left corner. Where only the
/// origin is stated (`isOriginStated`), the box begins at its stated corner and reaches as far as the row surely shows;
/// along a side where the row is centred on its origin (`isCentred`), it reaches as far on either side of the origin.
struct StatedBox {
  float width = 0, height = 0;
  display::Vec origin;
  bool isOriginStated = false;
  bool isCentred[2] = {false, false};  ///< along x, along y
  bool isStated() const { return width > 0 || height > 0 || isOriginStated || isCentred[0] || isCentred[1]; }
  /// The box, from `shown`, the box around what the row surely shows: along a stated side, the stated one; along one
  /// that isn't, from the stated corner (where the origin is stated) to the far end of what it shows, never less than
  /// no length, or, centred, as far on either side of the origin as it shows on the farther; or else what it shows.
  display::Box around(display::Box shown) const;
  bool operator==(const StatedBox&) const = default;
};

/// How a list sets its rows: side by side in lines, and the lines one after another along `axis`.
struct ListLayout {
  using Rows = std::span<const display::Owned>;
  struct Line {
    std::size_t count = 0;
    float length = 0, thickness = 0;
  };
  /// What placing a row needs to know of it.
  struct Measure {
    display::Vec cell;
    /// The middle of the box that the list lays it out by, were it placed at the origin, and the size of that: along
    /// the list what it surely shows (display::laidOutBox), across it what no text, number, art or visibility that a
    /// controller writes changes.
    display::Vec middle, shown;
    bool operator==(const Measure&) const = default;
  };
  using Measures = std::span<const Measure>;

  /// The line that `rows` begin with.
  Line firstLine(Rows rows) const;
  Line firstLine(Measures rows) const;
  /// The line that `count` rows begin with, whose cells `cellOf(index)` gives, as far as the line reaches.
  template <class CellOf>
  Line firstLine(std::size_t count, CellOf cellOf) const;
  /// From the start of a line to the start of the next; never less than 1, however the lines overlap.
  float pitch(Line line) const;
  /// How many of `row` a line takes.
  std::size_t capacity(const display::Object& row) const;
  void place(Rows rows, Measures measures, Line line, display::Vec corner) const;
  /// Moves `row` to `place`, writing only a side where it stands elsewhere, as most rows asked for again don't.
  static void moveTo(display::Object& row, display::Vec place);
  /// Where `place` would put each row of `line`, told to `at` with its index in the line, without reading the rows.
  template <class At>
  void eachPlace(Measures measures, Line line, display::Vec corner, At at) const {
    const display::Axis side = across(axis);
    corner = firstCell(line, corner);
    for (std::size_t index = 0; index < line.count; ++index) {
      at(index, placeIn(measures[index], line, corner));
      corner[side] += measures[index].cell[side] + gap[side];
    }
  }
  /// Where a list of this layout, at rest and full of rows that all measure as `row`, puts the first of them, from
  /// the corner of its room: the first row of a full line, which no alignment along the axis moves.
  display::Vec firstOfRowsLike(const Measure& row) const;
  /// By the box that the module of the row's factory states for it (`statedBoxOf`), where the row knows its factory
  /// (catalog::create) and its module states one.
  Measure measure(const display::Object& row) const;
  /// As it measures with `turn` for its scale and turn, by the sides of `stated` that are stated. Across the list a
  /// row counts what has a size of its own (a given side, a face or bar of a stated size, a text of a given width, a
  /// view's box), hidden or not, and its texts, its pictures and controls that their art sizes, and the plates that its
  /// texts size, at their anchor points; where that gives it no width, its pictures count by the size that their paths
  /// suggest, whether their art is there or not. A row whose corner is stated and whose width across the list isn't
  /// takes the list's item size from that corner, or else, where its centred parts stand on one line, twice that line's
  /// distance from the corner, if that is more than it shows.
  Measure measure(const display::Object& row, const display::Transform& turn,
                  const StatedBox& stated = StatedBox()) const;
  /// The item size, or else the row's stated size, or else the size that the row was given, or else that of the box
  /// that it is laid out by.
  display::Vec cellOf(const display::Object& row) const { return measure(row).cell; }

  bool operator==(const ListLayout&) const = default;

  display::Axis axis = display::kY;
  /// 0 for as many as fit whole. A line never takes one whose middle would lie past the room's end, so that every row
  /// shows at least half. (32 bits, so that a list, which keeps the layout it placed its rows by, fits its block.)
  std::uint32_t perLine = 1;
  display::Num itemWidth, itemHeight;
  display::Vec gap, align, room;
  /// The paddings before and after the room across the lines, that a grid of a stated count a line (`perLine` above 1)
  /// lends its lines where the room is too narrow for a full line: such lines, full or not, are then set within the
  /// list's whole width, as their alignment says.
  float paddingBefore = 0, paddingAfter = 0;

 private:
  std::size_t capacity(display::Vec cell) const;
  /// How far across a line may reach: the room, or, in a grid of a stated count a line, the list's whole width.
  float reach() const {
    const display::Axis side = across(axis);
    if (perLine < 2) return room[side];
    return room[side] + std::max(0.0F, paddingBefore) + std::max(0.0F, paddingAfter);
  }
  /// Whether the lines of a grid of a stated count, as long as `line` with a full line of rows like its own, take the
  /// paddings across (`paddingBefore`).
  bool lendsPaddings(Line line) const {
    if (perLine < 2 || line.count == 0) return false;
    const display::Axis side = across(axis);
    const std::size_t missing = perLine - std::min<std::size_t>(perLine, line.count);
    const float full =
        line.length + static_cast<float>(missing) * (line.length + gap[side]) / static_cast<float>(line.count);
    return full > room[side] + 0.01F;
  }
  /// The corner of the first cell of `line`, whose corner is `corner`, and the place of a row in its cell.
  display::Vec firstCell(Line line, display::Vec corner) const {
    const display::Axis side = across(axis);
    if (lendsPaddings(line)) {
      corner[side] -= std::max(0.0F, paddingBefore);
      corner[side] += std::max(0.0F, reach() - line.length) * align[side];
      return corner;
    }
    corner[side] += std::max(0.0F, room[side] - line.length) * align[side];
    return corner;
  }
  display::Vec placeIn(const Measure& row, Line line, display::Vec cell) const {
    display::Vec centre = cell + row.cell * 0.5F;
    centre[axis] += (line.thickness - row.cell[axis]) * align[axis];
    return centre - row.middle;
  }
  /// `own`, the box of a row whose corner is stated, with its width across the list where the box states none: the
  /// list's item size from that corner, or else, where the row's centred parts stand on one line, at least as far past
  /// that line as the corner lies before it.
  display::Box widthFromCorner(const display::Object& row, const display::Transform& turn, const StatedBox& stated,
                               display::Axis side, display::Box own) const;
};

template <class CellOf>
inline ListLayout::Line ListLayout::firstLine(std::size_t count, CellOf cellOf) const {
  const display::Axis side = across(axis);
  Line line;
  for (std::size_t index = 0; index < count; ++index) {
    if (perLine > 0 && line.count == perLine) break;
    display::Vec cell = cellOf(index);
    float length = line.count == 0 ? cell[side] : line.length + gap[side] + cell[side];
    float shownTo = perLine == 0 ? length : length - cell[side] / 2;
    if (line.count > 0 && shownTo > reach() + 0.01F) break;
    line = {line.count + 1, length, std::max(line.thickness, cell[axis])};
  }
  return line;
}

}  // namespace ui
