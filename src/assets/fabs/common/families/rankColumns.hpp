// The columns of a rank table: the texts of a row, or the heads above them, given as a table.
//
//   families::addRankTexts(row, {{"_txtIndex", "100", -267}, {"_txtArea", "10001", 0}}, {.size = 22});
#pragma once

#include <initializer_list>
#include <span>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct RankColumn {
  std::string_view tag, text;
  Num x, y;
  Anchor anchor;
};

/// A view of a named table of columns, or of one that is written in the call and lasts as long as that.
struct RankColumns : std::span<const RankColumn> {
  using span::span;
  constexpr RankColumns(std::initializer_list<RankColumn> columns) : span(columns.begin(), columns.size()) {}
};

/// The x of each of the four usual columns.
struct RankPlaces {
  Num rank, name, area, score;
};

/// The anchor of many rows' middle columns.
inline constexpr Anchor kNearCenter{0.4852, 0.4878};

/// One text in `style` for each column. A column without a y of its own stands on `style.y`.
void addRankTexts(Handle parent, RankColumns columns, TextOptions style);
/// One rich text in `style` for each column. An anchor in `style` holds for all of them.
void addRankRichTexts(Handle parent, RankColumns columns, RichTextOptions style);

}  // namespace assets::fabs::families
