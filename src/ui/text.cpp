#include "ui/text.hpp"

namespace ui {

Text::Text(const TextOptions& options)
    : Label(options, kTextFont, 24), startColor(options.startColor), endColor(options.endColor) {}

void Text::describeOptions(display::Inspector& out) const {
  Label::describeOptions(out);
  out.text("align", alignWord(align));
  out.optional("startColor", startColor);
  out.optional("endColor", endColor);
}

}  // namespace ui
