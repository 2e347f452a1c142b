/*
 * Draws one layout of the text twice, first as a shadow moved by the offset and then in the text's
 * own colour.
 */
#include "ui/shadowText.hpp"

#include "display/textLayout.hpp"

namespace ui {

// Each axis falls back to 1 by itself: an offset that gives only x as 3 puts the shadow at 3, 1.
ShadowText::ShadowText(const ShadowTextOptions& options)
    : Label(options, kTextFont, 24),
      shadowColor(options.shadowColor.orElse(display::kBlack)),
      offsetX(options.offset.x.valueOr(1)),
      offsetY(options.offset.y.valueOr(1)) {}

void ShadowText::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.optional("shadowColor", shadowColor);
  out.beginList("offset");
  out.number({}, offsetX);
  out.number({}, offsetY);
  out.end();
}

void ShadowText::draw(const display::Canvas& canvas) const {
  const display::TextLayout& lines = laidOut();
  const display::Box area = boxAround(lines);
  if (!isDrawable(lines, area)) return;
  // The shadow goes first, as what is drawn later covers it; the other way round it would lie over
  // the letters.
  lines.draw(canvas, area.corner() + display::Vec{offsetX, offsetY}, {shadowColor, shadowColor});
  drawLegibly(lines, canvas, area.corner(), {color, color});
}

bool ShadowText::addDrawnState(display::DrawnState& state) const {
  state.add(shadowColor);
  state.add(offsetX, offsetY);
  return Label::addDrawnState(state);
}

}  // namespace ui
