#pragma once

#include <span>

#include "display/object.hpp"

namespace ui {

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
    /// The middle of what it shows as a list lays it out (display::laidOutBox: what it surely shows), were it placed
    /// at the origin, and the size of that.
    display::Vec middle, shown;
    bool operator==(const Measure&) const = default;
  };
  using Measures = std::span<const Measure>;

  /// The line that `rows` begin with.
  Line firstLine(Rows rows) const;
  Line firstLine(Measures rows) const;
  /// From the start of a line to the start of the next; never less than 1, however the lines overlap.
  float pitch(Line line) const;
  /// How many of `row` a line takes.
  std::size_t capacity(const display::Object& row) const;
  void place(Rows rows, Measures measures, Line line, display::Vec corner) const;
  /// Where a list of this layout, at rest and full of rows that all measure as `row`, puts the first of them, from
  /// the corner of its room: the first row of a full line, which no alignment along the axis moves.
  display::Vec firstOfRowsLike(const Measure& row) const;
  Measure measure(const display::Object& row) const;
  /// As it measures with `turn` for its scale and turn.
  Measure measure(const display::Object& row, const display::Transform& turn) const;
  /// The item size, or else the size that the row was given, or else that of what it surely shows.
  display::Vec cellOf(const display::Object& row) const { return measure(row).cell; }

  bool operator==(const ListLayout&) const = default;

  display::Axis axis = display::kY;
  /// 0 for as many as fit whole. A line never takes one whose middle would lie past the room's end, so that every row
  /// shows at least half.
  std::size_t perLine = 1;
  display::Num itemWidth, itemHeight;
  display::Vec gap, align, room;

 private:
  template <class CellOf>
  Line firstLine(std::size_t count, CellOf cellOf) const;
  std::size_t capacity(display::Vec cell) const;
  /// The corner of the first cell of `line`, whose corner is `corner`, and the place of a row in its cell.
  display::Vec firstCell(Line line, display::Vec corner) const;
  display::Vec placeIn(const Measure& row, Line line, display::Vec cell) const;
};

}  // namespace ui
