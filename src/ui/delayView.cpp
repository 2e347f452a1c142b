/*
 * Sets up a list that bounces and scrolls only vertically, taking its size and its top and bottom
 * paddings from the options.
 */
#include "ui/delayView.hpp"

namespace ui {

DelayView::DelayView(const DelayViewOptions& options)
    : List({.width = options.width,
            .height = options.height,
            .topPadding = options.topPadding,
            .bottomPadding = options.bottomPadding,
            .horizontalScrollDisabled = true,
            .isBounceEnabled = true}) {}

void DelayView::describeOptions(display::Inspector& out) const {
  // The constructor passes no side paddings on, so none are listed.
  Paddings by = paddings();
  out.number("topPadding", by.top);
  out.number("bottomPadding", by.bottom);
}

}  // namespace ui
