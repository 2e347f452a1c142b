#pragma once

#include "ui/list.hpp"
#include "ui/options.hpp"

namespace ui {

/// A list whose rows the controller supplies. CusListOptions says what the settings mean. Lines of rows always follow
/// one another along the axis that scrolls, so that every row can be reached: where a layout would lay them across it,
/// as one row that scrolls vertically or columns of `lineCount` 0 that do, the rows fill lines across the scrolling
/// instead. A `lineCount` or `columnCount` of 0 takes as many as fit; rows that wrap with only a `lineCount`, or
/// columns with only a `columnCount`, take that many a line. A grid's line of its stated count that the paddings across
/// leave no room for takes the list's whole width, set there as `hAlign` or `vAlign` says (ListLayout::paddingBefore).
class CusList : public List {
 public:
  static constexpr std::string_view kKind = "cusList";

  explicit CusList(const CusListOptions& options);

  /// Set by hand, each number is taken as its option is (see the rules in ui/options.hpp), and said once where it is
  /// not what it can mean. `sortType` is the game's own: the list doesn't read it.
  display::Field<Num> itemWidth, itemHeight;
  display::Field<int> layout, scrollType;
  display::Field<int> hAlign, vAlign;
  display::Field<int> lineCount, columnCount;
  display::Field<float> lineGap, columnGap;
  display::Field<bool> virtual_, maskDisabled;
  Num sortType;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<CusList> kTraits{.addsDrawnState = true, .notesWrites = true};
  std::optional<display::Box> clipBox() const override { return maskDisabled ? std::nullopt : List::clipBox(); }

 protected:
  ListLayout arrangement() const override;
  bool isVirtual() const override { return virtual_ && !maskDisabled; }
  void describeOptions(display::Inspector& out) const override;

 private:
  /// The numbers as the list takes them.
  struct Numbers {
    Num itemWidth, itemHeight;
    int layout, scrollType, hAlign, vAlign, lineCount, columnCount;
    float lineGap, columnGap;
  };
  Numbers numbers() const;
};

}  // namespace ui
