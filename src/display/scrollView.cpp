#include "display/scrollView.hpp"

namespace display {

ScrollView::ScrollView(const ScrollViewOptions& options)
    : topPadding(options.topPadding.value()),
      bottomPadding(options.bottomPadding.value()),
      leftPadding(options.leftPadding.value()),
      rightPadding(options.rightPadding.value()),
      hideBackground(options.hideBackground),
      hideScrollBar(options.hideScrollBar),
      horizontalScrollDisabled(options.horizontalScrollDisabled),
      verticalScrollDisabled(options.verticalScrollDisabled),
      isBounceEnabled(options.isBounceEnabled),
      Friction(options.Friction.valueOr(0.97)) {
  place(options);
}

void ScrollView::describeOptions(Inspector& out) const {
  describeScrolling(out);
  out.flag("hideScrollBar", hideScrollBar);
  out.number("Friction", Friction);
}

void ScrollView::describePaddings(Inspector& out) const {
  out.number("topPadding", topPadding);
  out.number("bottomPadding", bottomPadding);
  out.number("leftPadding", leftPadding);
  out.number("rightPadding", rightPadding);
}

void ScrollView::describeScrolling(Inspector& out) const {
  describePaddings(out);
  out.flag("hideBackground", hideBackground);
  out.flag("horizontalScrollDisabled", horizontalScrollDisabled);
  out.flag("verticalScrollDisabled", verticalScrollDisabled);
  out.flag("isBounceEnabled", isBounceEnabled);
}

}  // namespace display
