/*
 * Draws a label's lines with extra spacing between them, placed in the height of their box by
 * valign. The spacing comes as text, is parsed once in the constructor and is handed on through
 * style().
 */
#include "ui/richText.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "display/textLayout.hpp"

namespace ui {
namespace {

// Empty text gives a Num with nothing set, "12" gives 12, and "1.5" or a number too large for an
// int throws.
Num parseLineSpace(std::string_view text) {
  if (text.empty()) return {};
  int space = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), space);
  // from_chars stops without an error at the first character it can't use, so only the test of
  // `end` turns down "12px".
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("yDis is a whole number, not \"" + std::string(text) + "\"");
  }
  return space;
}

}  // namespace

RichText::RichText(const RichTextOptions& options)
    : Label(options, kTextFont, 24), valign(options.valign.value()), yDis(parseLineSpace(options.yDis)) {}

void RichText::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.number("align", align);
  out.number("valign", valign);
  if (yDis->isGiven()) out.text("yDis", std::to_string(static_cast<long long>(yDis->value())));
}

display::TextStyle RichText::style() const {
  display::TextStyle spaced = Label::style();
  spaced.lineSpace = yDis->value();
  return spaced;
}

void RichText::draw(const display::Canvas& canvas) const {
  const display::TextLayout& lines = laidOut();
  const display::Box area = boxAround(lines);
  if (!isDrawable(lines, area)) return;
  drawLegibly(lines, canvas, {area.left, area.top + valign * (area.height() - lines.size().y)}, {color, color});
}

bool RichText::addDrawnState(display::DrawnState& state) const {
  state.add(valign, 0);
  state.add(yDis);
  return Label::addDrawnState(state);
}

}  // namespace ui
