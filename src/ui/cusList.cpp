#include "ui/cusList.hpp"

#include <algorithm>
#include <limits>

namespace ui {
namespace {

/// Any number but 0 scrolls up and down, NaN as well, as when it is left out.
bool isVertical(const CusListOptions& list) { return list.scrollType.valueOr(1) != 0; }

ScrollViewOptions scrollingOf(const CusListOptions& list) {
  bool isVertical = ui::isVertical(list);
  return {.topPadding = list.topPadding,
          .bottomPadding = list.bottomPadding,
          .leftPadding = list.leftPadding,
          .rightPadding = list.rightPadding,
          .hideBackground = list.hideBackground,
          .horizontalScrollDisabled = isVertical || list.maskDisabled,
          .verticalScrollDisabled = !isVertical || list.maskDisabled,
          .isBounceEnabled = list.isBounceEnabled};
}

}  // namespace

CusList::CusList(const CusListOptions& options)
    : List(scrollingOf(options)),
      itemWidth(sideWithin(options.itemWidth)),
      itemHeight(sideWithin(options.itemHeight)),
      layout(wholeWithin(options.layout, 0, 3)),
      scrollType(isVertical(options) ? 1 : 0),
      hAlign(wholeWithin(options.hAlign, 0, 2)),
      vAlign(wholeWithin(options.vAlign, 0, 2)),
      lineCount(wholeWithin(options.lineCount, 0)),
      columnCount(wholeWithin(options.columnCount, 0)),
      lineGap(within(options.lineGap.value())),
      columnGap(within(options.columnGap.value())),
      virtual_(options.virtual_),
      maskDisabled(options.maskDisabled),
      sortType(options.sortType) {
  place(options);
}

void CusList::describeOptions(display::Inspector& out) const {
  const Numbers taken = numbers();
  out.optional("itemWidth", taken.itemWidth);
  out.optional("itemHeight", taken.itemHeight);
  out.optional("layout", taken.layout);
  out.optional("scrollType", taken.scrollType);
  out.optional("hAlign", taken.hAlign);
  out.optional("vAlign", taken.vAlign);
  out.optional("lineCount", taken.lineCount);
  out.optional("columnCount", taken.columnCount);
  out.number("lineGap", taken.lineGap);
  out.number("columnGap", taken.columnGap);
  describePaddings(out);
  out.flag("hideBackground", hideBackground);
  out.flag("virtual", virtual_);
  out.flag("maskDisabled", maskDisabled);
  out.flag("isBounceEnabled", isBounceEnabled);
  out.optional("sortType", sortType);
}

CusList::Numbers CusList::numbers() const {
  auto whole = [this](std::string_view field, int given, int least, int most) {
    return takenAs(field, given, std::clamp(given, least, most));
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  return {.itemWidth = takenAs("itemWidth", itemWidth, sideWithin(itemWidth)),
          .itemHeight = takenAs("itemHeight", itemHeight, sideWithin(itemHeight)),
          .layout = whole("layout", layout, 0, 3),
          .scrollType = takenAs("scrollType", scrollType, scrollType != 0 ? 1 : 0),
          .hAlign = whole("hAlign", hAlign, 0, 2),
          .vAlign = whole("vAlign", vAlign, 0, 2),
          .lineCount = whole("lineCount", lineCount, 0, kMost),
          .columnCount = whole("columnCount", columnCount, 0, kMost),
          .lineGap = takenAs("lineGap", lineGap, within(lineGap)),
          .columnGap = takenAs("columnGap", columnGap, within(columnGap))};
}

ListLayout CusList::arrangement() const {
  const Numbers taken = numbers();
  const int layout = taken.layout;
  display::Axis axis = layout % 2 == 0 ? display::kY : display::kX;
  // Rows that wrap take `columnCount` a line and columns `lineCount`; a grid that gives only the other count takes
  // that, as the design counts its cells by it.
  const int named = layout == 2 ? taken.columnCount : taken.lineCount;
  const int other = layout == 2 ? taken.lineCount : taken.columnCount;
  int perLine = layout < 2 ? 1 : named > 0 ? named : other;
  const display::Axis scrolled = taken.scrollType != 0 ? display::kY : display::kX;
  if (axis != scrolled && !maskDisabled) {
    // Lines laid one after another across the scrolling would run out of sight for good, so they go along it: those
    // of one row or one column take as many as fit, and a count given to rows or columns that wrap is kept.
    axis = scrolled;
    if (layout < 2) perLine = 0;
  }
  const Paddings by = paddings();
  return {.axis = axis,
          .perLine = static_cast<std::uint32_t>(perLine),
          .itemWidth = taken.itemWidth,
          .itemHeight = taken.itemHeight,
          .gap = {taken.columnGap, taken.lineGap},
          .align = {static_cast<float>(taken.hAlign) / 2, static_cast<float>(taken.vAlign) / 2},
          .room = room(),
          .paddingBefore = axis == display::kY ? by.left : by.top,
          .paddingAfter = axis == display::kY ? by.right : by.bottom};
}

}  // namespace ui
