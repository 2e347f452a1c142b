/*
 * Draws a label's text with an outline around it, from the label's own layout and colour and an
 * outline colour and thickness kept here.
 */
#include "ui/strokeText.hpp"

#include "display/textLayout.hpp"

namespace ui {

// An outline left out of the options is black and 1 thick; an offset given as 0 stays 0.
StrokeText::StrokeText(const StrokeTextOptions& options)
    : Label(options, kTextFont, 24),
      strokeColor(options.strokeColor.orElse(display::kBlack)),
      offset(options.offset.valueOr(1)) {}

void StrokeText::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.text("align", alignWord(align));
  out.optional("strokeColor", strokeColor);
  out.number("offset", offset);
}

void StrokeText::draw(const display::Canvas& canvas) const {
  const display::TextLayout& lines = laidOut();
  const display::Box area = boxAround(lines);
  // The corner is the area's own, so the outline's thickness does not shift the text.
  if (isDrawable(lines, area)) drawOutlined(lines, canvas, area.corner(), color, strokeColor, offset);
}

bool StrokeText::addDrawnState(display::DrawnState& state) const {
  state.add(strokeColor);
  state.add(offset, 0);
  return Label::addDrawnState(state);
}

}  // namespace ui
