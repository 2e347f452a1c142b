#include "ui/strokeText.hpp"

namespace ui {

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

}  // namespace ui
