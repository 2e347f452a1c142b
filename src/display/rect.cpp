/*
 * Paints a box as a fill and then an optional outline, and reports the same three fields for
 * inspection and as drawn state.
 */
#include "display/rect.hpp"

#include "display/canvas.hpp"

namespace display {

// With neither given, the fill is white and the width 1, but an outline still needs a stroke
// colour.
Rect::Rect(const RectOptions& options)
    : fillColor(options.fillColor.orElse(kWhite)),
      strokeColor(options.strokeColor),
      strokeWidth(options.strokeWidth.valueOr(1)) {
  place(options);
}

void Rect::describeOptions(Inspector& out) const {
  out.optional("fillColor", fillColor);
  out.optional("strokeColor", strokeColor);
  // Without a stroke colour draw() does not use the width.
  if (strokeColor->isGiven) out.number("strokeWidth", strokeWidth);
}

void Rect::draw(const Canvas& canvas) const {
  canvas.fill(box(), fillColor);
  if (strokeColor->isGiven) canvas.outline(box(), strokeColor, strokeWidth);
}

bool Rect::addDrawnState(DrawnState& state) const {
  state.add(fillColor);
  state.add(strokeColor);
  state.add(strokeWidth, 0);
  return true;
}

}  // namespace display
