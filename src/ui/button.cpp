#include "ui/button.hpp"

#include "ui/defaults.hpp"

namespace ui {

Button::Button(const ButtonOptions& options)
    : default_(options.default_),
      over(options.over),
      overFillColor(options.overFillColor),
      overScale(options.overScale),
      font(givenOr(options.font, kTextFont)),
      size(options.size.valueOr(24)),
      defaultColor(options.defaultColor.orElse(display::kWhite)),
      overColor(options.overColor.orElse(defaultColor)),
      isStroke(options.isStroke),
      strokeColor(options.strokeColor.orElse(display::kBlack)),
      strokeOverColor(options.strokeOverColor.orElse(strokeColor)),
      strokeOffset(options.strokeOffset.valueOr(1)),
      text_(options.text) {
  place(options);
  setWidth(default_.width);
  setHeight(default_.height);
}

void Button::describeOptions(display::Inspector& out) const {
  default_.describe(out, "default");
  over.describe(out, "over");
  out.optional("overFillColor", overFillColor);
  out.optional("overScale", overScale);
  out.optional("text", text_);
  out.text("font", font);
  out.number("size", size);
  out.optional("defaultColor", defaultColor);
  out.optional("overColor", overColor);
  out.flag("isStroke", isStroke);
  if (!isStroke) return;
  out.optional("strokeColor", strokeColor);
  out.optional("strokeOverColor", strokeOverColor);
  out.number("strokeOffset", strokeOffset);
}

}  // namespace ui
