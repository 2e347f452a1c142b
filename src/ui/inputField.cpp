#include "ui/inputField.hpp"

#include <algorithm>

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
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

void InputField::setText(std::string_view text) {
  text_ = text;
  if (editing_) *editing_ = {display::decodeUtf8(text_).size()};
  refresh();
}

void InputField::setFocused(bool isFocused) {
  editing_ = isFocused ? std::make_unique<Editing>(Editing{display::decodeUtf8(text_).size()}) : nullptr;
  refresh();
}

void InputField::type(std::string_view text) {
  if (!editing_) return;
  std::u32string codes = display::decodeUtf8(text);
  std::erase_if(codes, [this](char32_t code) {
    return inputType == "number" ? code < '0' || code > '9' : code < ' ' && !(code == '\n' && isMultiText);
  });
  compose("");
  if (!codes.empty()) replace(editing_->caret, editing_->caret, codes);
}

void InputField::compose(std::string_view text) {
  if (editing_) editing_->composition = display::decodeUtf8(text);
  refresh();
}

void InputField::press(display::Key key) {
  using display::Key;
  if (!editing_ || !editing_->composition.empty()) return;  // the input method has the keys
  std::size_t &caret = editing_->caret, length = display::decodeUtf8(text_).size();
  if (key == Key::enter) return isMultiText ? type("\n") : onReturn();
  if (key == Key::backspace && caret > 0) return replace(caret - 1, caret, {});
  if (key == Key::erase && caret < length) return replace(caret, caret + 1, {});
  if (key == Key::left && caret > 0) --caret;
  if (key == Key::right && caret < length) ++caret;
  if (key == Key::home) caret = 0;
  if (key == Key::end) caret = length;
}

void InputField::replace(std::size_t first, std::size_t end, std::u32string_view with) {
  text_ = display::encodeUtf8(display::decodeUtf8(text_).replace(first, end - first, with));
  editing_->caret = first + with.size();
  refresh();
  onChange();
}

void InputField::refresh() {
  cache_.clear();
  if (editing_)
    editing_->shown = display::encodeUtf8(display::decodeUtf8(text_).insert(editing_->caret, editing_->composition));
}

void InputField::draw(const display::Canvas& canvas) const {
  using namespace display;
  constexpr float kCaretWidth = 2;
  Box area = box();
  if (hasBackground) canvas.fill(area, {0, 0, 0, 90});
  std::string_view shown = editing_ ? editing_->shown : text_;
  const TextLayout& lines = cache_.layout(shown.empty() ? holder : shown,
                                          {&resources().font(font), size, isMultiText ? area.width() : 0, align});
  Vec room = area.size() - lines.size();
  Vec corner = area.corner() + Vec{room.x * align, isMultiText ? 0 : room.y / 2};

  std::span<const TextLayout::Cell> composed;  // and the cell at the caret
  if (editing_) {
    composed = std::span(lines.cells()).subspan(editing_->caret, editing_->composition.size() + 1);
    Vec caret = composed.back().corner;  // the text gives way to keep it in view
    corner.x = std::min(std::max(corner.x, area.left - caret.x), area.right - kCaretWidth - caret.x);
    if (isMultiText) corner.y = std::min(corner.y, area.bottom - lines.lineHeight() - caret.y);
  }
  canvas.clipped(area, nullptr, [&](const Canvas& inside) {
    Color color = shown.empty() ? holderColor : textColor;
    drawLegibly(lines, inside, corner, {color, color});
    if (!editing_) return;
    for (const TextLayout::Cell& cell : composed.first(composed.size() - 1)) {
      inside.fill(Box::at(corner + cell.corner + Vec{0, lines.lineHeight() - 2}, {cell.advance, 2}), textColor);
    }
    inside.fill(Box::at(corner + composed.back().corner, {kCaretWidth, lines.lineHeight()}), textColor);
  });
}

}  // namespace ui
