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
  out.number("topPadding", topPadding);
  out.number("bottomPadding", bottomPadding);
}

}  // namespace ui
