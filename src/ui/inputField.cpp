#include "ui/inputField.hpp"

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "ui/defaults.hpp"

namespace ui {

InputField::InputField(const InputFieldOptions& options)
    : holder(options.holder),
      font(givenOr(options.font, kTextFont)),
      size(options.size.valueOr(24)),
      textColor(options.textColor.orElse(display::kWhite)),
      holderColor(options.holderColor.orElse({127, 127, 127})),
      align(options.align.fraction.value()),
      hasBackground(options.hasBackground),
      isMultiText(options.isMultiText),
      inputType(options.inputType),
      returnKey(givenOr(options.returnKey, "default")),
      autocorrectionType(givenOr(options.autocorrectionType, "UITextAutocorrectionTypeDefault")),
      spellCheckingType(givenOr(options.spellCheckingType, "UITextSpellCheckingTypeDefault")),
      text_(options.text) {
  place(options);
}

void InputField::describeOptions(display::Inspector& out) const {
  out.text("text", text_);
  out.text("holder", holder);
  out.text("font", font);
  out.number("size", size);
  out.optional("textColor", textColor);
  out.optional("holderColor", holderColor);
  out.text("align", alignWord(align));
  out.flag("hasBackground", hasBackground);
  out.flag("isMultiText", isMultiText);
  out.optional("inputType", inputType);
  out.text("returnKey", returnKey);
  out.text("autocorrectionType", autocorrectionType);
  out.text("spellCheckingType", spellCheckingType);
}

display::Vec InputField::naturalSize() const { return {10 * size, 1.5F * size}; }

void InputField::draw(const display::Canvas& canvas) const {
  display::Box area = box();
  if (hasBackground) canvas.fill(area, {255, 255, 255, 40});
  const display::TextLayout& lines = cache_.layout(
      text_.empty() ? holder : text_, {&display::resources().font(font), size, isMultiText ? area.width() : 0, align});
  display::Vec room = area.size() - lines.size();
  display::Vec corner = area.corner() + display::Vec{room.x * align, isMultiText ? 0 : room.y / 2};
  Color color = text_.empty() ? holderColor : textColor;
  canvas.clipped(area, nullptr, [&](const display::Canvas& inside) {
    drawLegibly(lines, inside, corner, {color, color});
  });
}

}  // namespace ui
