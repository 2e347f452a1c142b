/*
 * Draws a label in a pair of colours, or in the label's single colour where the pair is
 * incomplete. draw() and drawTakenInPlace() each make that choice from the same two fields.
 */
#include "ui/text.hpp"

#include "display/textLayout.hpp"

namespace ui {

Text::Text(const TextOptions& options)
    : Label(options, kTextFont, 24), startColor(options.startColor), endColor(options.endColor) {}

void Text::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.text("align", alignWord(align));
  out.optional("startColor", startColor);
  out.optional("endColor", endColor);
}

void Text::draw(const display::Canvas& canvas) const {
  // One colour of the two is not enough: with only startColor given, the label draws itself as
  // usual.
  if (!startColor->isGiven || !endColor->isGiven) return Label::draw(canvas);
  const display::TextLayout& lines = laidOut();
  // Comes before the drawable test, so it is also called when nothing is then drawn.
  noteDrawn();
  const display::Box area = boxAround(lines);
  if (isDrawable(lines, area)) drawLegibly(lines, canvas, area.corner(), {startColor, endColor});
}

bool Text::drawTakenInPlace(const display::Canvas& canvas, display::Patch& patch, std::size_t from) const {
  // Has to follow the same rule as draw(), or text drawn in place would differ in colour from the
  // rest.
  const bool isShaded = startColor->isGiven && endColor->isGiven;
  return drawInkTakenInPlace(canvas, patch, from,
                             isShaded ? display::Ink{startColor, endColor} : display::Ink{color, color});
}

bool Text::addDrawnState(display::DrawnState& state) const {
  state.add(startColor);
  state.add(endColor);
  return Label::addDrawnState(state);
}

}  // namespace ui
