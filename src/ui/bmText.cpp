#include "ui/bmText.hpp"

namespace ui {

BMText::BMText(const BMTextOptions& options)
    : Label(options, kTitleFont, 48), charSpace(options.charSpace.value()), lineSpace(options.lineSpace.value()) {}

void BMText::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.text("align", alignWord(align));
  out.number("charSpace", charSpace);
  out.number("lineSpace", lineSpace);
}

}  // namespace ui
