#include "ui/cusList.hpp"

#include <algorithm>

namespace ui {
namespace {

int whole(Num option) { return static_cast<int>(option.value()); }

ScrollViewOptions scrollingOf(const CusListOptions& list) {
  bool isVertical = list.scrollType.valueOr(1) != 0;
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
      itemWidth(options.itemWidth),
      itemHeight(options.itemHeight),
      layout(whole(options.layout)),
      scrollType(whole(options.scrollType.orElse(1))),
      hAlign(whole(options.hAlign)),
      vAlign(whole(options.vAlign)),
      lineCount(whole(options.lineCount)),
      columnCount(whole(options.columnCount)),
      lineGap(options.lineGap.value()),
      columnGap(options.columnGap.value()),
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
