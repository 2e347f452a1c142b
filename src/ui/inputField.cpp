#include "ui/inputField.hpp"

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

}  // namespace ui
