#include "ui/bmText.hpp"

#include <algorithm>

#include "display/resources.hpp"
#include "display/textLayout.hpp"

namespace ui {

BMText::BMText(const BMTextOptions& options)
    : Label(options, kTitleFont, 48), charSpace(options.charSpace.value()), lineSpace(options.lineSpace.value()) {}

void BMText::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.text("align", alignWord(align));
  out.number("charSpace", charSpace);
  out.number("lineSpace", lineSpace);
}

display::TextStyle BMText::style() const {
  display::TextStyle spaced = Label::style();
  spaced.charSpace = charSpace;
  spaced.lineSpace = lineSpace;
  if (display::resources().isStandIn(*spaced.font)) {
    // A title font's characters fill only a part of their cells, and tightening takes up the rest.
    spaced.size *= 0.75F;
    // Only tightening is dropped: -6 becomes 0, while 4 stays 4. The fields keep what was set.
    spaced.charSpace = std::max(charSpace.get(), 0.0F);
    spaced.lineSpace = std::max(lineSpace.get(), 0.0F);
  }
  return spaced;
}

void BMText::draw(const display::Canvas& canvas) const {
  const display::TextLayout& lines = laidOut();
  const display::Box area = boxAround(lines);
  if (!isDrawable(lines, area)) return;
  const display::Vec corner = area.corner();
  if (display::resources().isStandIn(knownFont())) {
    constexpr Color kOutline{60, 34, 12}, kPaleGold{255, 246, 208}, kGold{240, 190, 96};
    // The outline goes first, so that the gold letters cover its inner part.
    lines.draw(canvas, corner, {kOutline, kOutline, 2});
    lines.draw(canvas, corner, {kPaleGold, kGold});
  } else {
    Color tint = color->orElse(display::kWhite);
    lines.draw(canvas, corner, {tint, tint});
  }
}

bool BMText::addDrawnState(display::DrawnState& state) const {
  // Spacing is this class's own part of the state; the label adds the rest.
  state.add(charSpace, lineSpace);
  return Label::addDrawnState(state);
}

}  // namespace ui
