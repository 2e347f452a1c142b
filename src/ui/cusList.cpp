#include "ui/cusList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

/// The whole number that `option` gives, from `least` to `most`: a number beyond them is taken as the nearest before it
/// is cast, so that every processor takes it alike, and a NaN as if it were left out.
int whole(Num option, int least, int most = std::numeric_limits<int>::max()) {
  float number = std::isnan(option.value()) ? 0 : option.value();
  return static_cast<int>(std::clamp<double>(number, least, most));
}

/// A row's side, from none to ScrollView::kLongest; a NaN as if it were left out.
Num side(Num option) {
  if (!option.isGiven() || std::isnan(option.value())) return {};
  return std::max(0.0F, display::ScrollView::within(option.value()));
}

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
      itemWidth(side(options.itemWidth)),
      itemHeight(side(options.itemHeight)),
      layout(whole(options.layout, 0, 3)),
      scrollType(isVertical(options) ? 1 : 0),
      hAlign(whole(options.hAlign, 0, 2)),
      vAlign(whole(options.vAlign, 0, 2)),
      lineCount(whole(options.lineCount, 0)),
      columnCount(whole(options.columnCount, 0)),
      lineGap(within(options.lineGap.value())),
      columnGap(within(options.columnGap.value())),
      virtual_(options.virtual_),
      maskDisabled(options.maskDisabled),
      sortType(options.sortType) {
  place(options);
}

void CusList::describeOptions(display::Inspector& out) const {
  out.optional("itemWidth", itemWidth);
  out.optional("itemHeight", itemHeight);
  out.optional("layout", layout);
  out.optional("scrollType", scrollType);
  out.optional("hAlign", hAlign);
  out.optional("vAlign", vAlign);
  out.optional("lineCount", lineCount);
  out.optional("columnCount", columnCount);
  out.number("lineGap", lineGap);
  out.number("columnGap", columnGap);
  describePaddings(out);
  out.flag("hideBackground", hideBackground);
  out.flag("virtual", virtual_);
  out.flag("maskDisabled", maskDisabled);
  out.flag("isBounceEnabled", isBounceEnabled);
  out.optional("sortType", sortType);
}

ListLayout CusList::arrangement() const {
  display::Axis axis = layout % 2 == 0 ? display::kY : display::kX;
  int perLine = layout < 2 ? 1 : std::max(0, layout == 2 ? columnCount : lineCount);
  const display::Axis scrolled = scrollType != 0 ? display::kY : display::kX;
  if (axis != scrolled && !maskDisabled) {
    // Lines laid one after another across the scrolling would run out of sight for good, so they go along it: those
    // of one row or one column take as many as fit, and a count given to rows or columns that wrap is kept.
    axis = scrolled;
    if (layout < 2) perLine = 0;
  }
  return {.axis = axis,
          .perLine = static_cast<std::size_t>(perLine),
          .itemWidth = itemWidth,
          .itemHeight = itemHeight,
          .gap = {columnGap, lineGap},
          .align = {hAlign / 2.0F, vAlign / 2.0F},
          .room = room()};
}

}  // namespace ui
