#include "display/scrollView.hpp"

#include "display/resources.hpp"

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

Vec ScrollView::childOrigin() const { return box().corner() + Vec{leftPadding, topPadding}; }

void ScrollView::draw(const Canvas& canvas) const {
  if (!hideBackground) canvas.fill(box(), {0, 0, 0, 40});
  // Among stand-ins, a view that is yet to be filled shows where it lies.
  if (children().empty() && !resources().hasArt()) canvas.outline(box().grown(-0.5F), {120, 200, 255, 56}, 1);
  Group::draw(canvas);
}

}  // namespace display
