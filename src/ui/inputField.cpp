#include "ui/inputField.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "display/caretPlace.hpp"
#include "display/characters.hpp"
#include "display/markup.hpp"
#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "ui/defaults.hpp"

namespace ui {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlink = 0.5F;  ///< seconds shown, then as long hidden

/// Whether a field drops `code` as it is typed or composed into it: a field of digits every code but a digit, any
/// other a control, the delete and the controls after it among them, but one that ends a line (display::endsLine) in a
/// field of many lines.
bool dropsTyped(char32_t code, bool isDigitsOnly, bool isMultiText) {
  if (isDigitsOnly) return code < '0' || code > '9';
  if (display::endsLine(code)) return !isMultiText;
  return code < ' ' || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

InputField::InputField(const InputFieldOptions& options)
    : holder(std::string(options.holder)),
      font(std::string(givenOr(options.font, kTextFont))),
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
      text_(std::string(options.text)) {
  place(options);
}

void InputField::describeOptions(display::Inspector& out) const {
  out.text("text", text());
  out.text("holder", holder.get());
  out.text("font", font.get());
  out.number("size", size);
  out.optional("textColor", textColor.get());
  out.optional("holderColor", holderColor.get());
  out.text("align", alignWord(align));
  out.flag("hasBackground", hasBackground);
  out.flag("isMultiText", isMultiText);
  out.optional("inputType", inputType);
  out.text("returnKey", returnKey);
  out.text("autocorrectionType", autocorrectionType);
  out.text("spellCheckingType", spellCheckingType);
}

display::Vec InputField::naturalSize() const {
  // A size whose text lays out nothing gives none: the field takes no room, and no touch, unless its box is given.
  if (!(size <= display::kLargestTextSize)) return {};
  return {10 * size, 1.5F * size};
}

void InputField::setText(std::string_view text) {
  text_ = std::string(text);
  if (editing_) editing_ = editingAtTheEnd(text_);
  noteShownChanged();
  refresh();
}

void InputField::update(float seconds) {
  font_.refresh(font.get());
  if (!editing_) return;
  // Time changes only whether the caret shows, twice a second: a frame in between writes nothing.
  const bool wasCaretShown = isCaretShown();
  editing_->blink += seconds;
  if (isCaretShown() != wasCaretShown) display::noteWrite();
}

bool InputField::isCaretShown() const { return editing_ && std::fmod(editing_->blink, 2 * kBlink) < kBlink; }

void InputField::noteShownChanged() {
  isShownChanged_ = true;
  display::noteWrite();
}

bool InputField::addDrawnState(display::DrawnState& state) const {
  state.add(&font_.of(font.get()));
  state.add(size, align);
  state.add(textColor);
  state.add(holderColor);
  // The text and the composition may be long: they say when they change rather than being folded whole. The
  // placeholder, which shows only while they are empty, is folded.
  state.markChanged(std::exchange(isShownChanged_, false));
  const bool isHolderShown = isShownEmpty();
  if (isHolderShown) state.add(std::uint64_t{std::hash<std::string_view>()(holder.get())});
  state.add(std::uint64_t{hasBackground} | std::uint64_t{isMultiText} << 1U | std::uint64_t{isHolderShown} << 2U |
            std::uint64_t{editing_ != nullptr} << 3U | std::uint64_t{isCaretShown()} << 4U);
  if (editing_) {
    state.add(std::uint64_t{editing_->caret});
    state.add(std::uint64_t{editing_->composedCaret});
  }
  return true;
}

std::unique_ptr<InputField::Editing> InputField::editingAtTheEnd(display::GapBuffer<std::string>& text) {
  bool isValid = true;
  const std::span<const char> bytes = text.whole();
  std::u32string codes = display::decodeUtf8({bytes.data(), bytes.size()}, isValid);
  if (!isValid) text = display::encodeUtf8(codes);
  const std::size_t caret = codes.size();
  return std::make_unique<Editing>(Editing{display::GapBuffer(std::move(codes)), caret, text.size()});
}

void InputField::touched(display::Touch phase, display::Vec point) {
  // Before the tap gives it the keyboard, this is told that it ended; the input method has the caret while it composes.
  if (phase != display::Touch::ended || !editing_ || !editing_->composition.empty()) return;
  if (editing_->codes.empty()) return;
  auto [held, corner] = placed();
  // A finger lifted beside the field, above or below it, puts the caret as it would at the nearest point of the box:
  // among what shows, and no line further than shows is laid out for it.
  const display::Box area = box();
  point = {std::min(std::max(point.x, area.left), area.right), std::min(std::max(point.y, area.top), area.bottom)};
  // The nearest line by the lines' tops, then the nearest place between two characters on it.
  moveCaret(display::placeNearest(*held, display::EditedCodes(editing_->codes), point - corner, editing_->flags));
}

void InputField::setFocused(bool isFocused) {
  editing_ = isFocused ? editingAtTheEnd(text_) : nullptr;
  noteShownChanged();  // a text that was no UTF-8 shows as it is read
  refresh();
}

void InputField::type(std::string_view text) {
  if (!editing_) return;
  noteShownChanged();
  std::u32string typed = display::decodeUtf8(text);
  std::erase_if(typed, [digitsOnly = isDigitsOnly(), multiText = isMultiText.get()](char32_t code) {
    return dropsTyped(code, digitsOnly, multiText);
  });
  // What is typed ends the composition.
  (void)showComposition({});
  editing_->composedCaret = 0;
  if (typed.empty()) return;
  replace(editing_->caret, editing_->caret, typed);
}

void InputField::compose(std::string_view text, std::size_t caret) {
  if (!editing_) return;
  noteShownChanged();
  const std::size_t shownCaret = showComposition(text, caret);
  editing_->composedCaret = std::min(shownCaret, editing_->composition.size());
}

std::size_t InputField::showComposition(std::string_view text, std::size_t caret) {
  Editing& editing = *editing_;
  editing.blink = 0;
  // Decoded in the room of the one before last, so that an event allocates nothing.
  std::u32string& next = editing.nextComposition;
  next.clear();
  display::appendDecoded(text, next);
  // What typing drops is dropped, so that the composition shows what committing it types; the caret stays between the
  // same codes.
  auto drops = [digitsOnly = isDigitsOnly(), multiText = isMultiText.get()](char32_t code) {
    return dropsTyped(code, digitsOnly, multiText);
  };
  if (auto dropped = std::ranges::find_if(next, drops); dropped != next.end()) [[unlikely]] {
    auto kept = static_cast<std::size_t>(dropped - next.begin());
    for (std::size_t i = kept; i < next.size(); ++i) {
      if (i == caret) caret = kept;
      if (!drops(next[i])) next[kept++] = next[i];
    }
    next.resize(kept);
  }
  // Only what differs between the compositions changes, an input method's event often a letter at the end.
  const std::u32string_view before = editing.composition, after = editing.nextComposition;
  const std::size_t same = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
  std::size_t sameEnd = 0;
  while (sameEnd < std::min(before.size(), after.size()) - same &&
         before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd]) {
    ++sameEnd;
  }
  const std::size_t first = editing.caret + same, removed = before.size() - same - sameEnd;
  const std::u32string_view added = after.substr(same, after.size() - same - sameEnd);
  editing.codes.replace(first, removed, std::span<const char32_t>(added.data(), added.size()));
  editing.flags = display::keptUpTo(editing.flags, first);
  std::swap(editing.composition, editing.nextComposition);
  if (removed == 0 && added.empty()) return caret;
  // The layout of what shows, if no other holds it, follows as it follows a key.
  display::TextLayout* lines = editing.lines.alone();
  if (!lines || !lines->follow(display::EditedCodes(editing.codes), first, removed, added.size()))
    editing.lines.reset();
  return caret;
}

void InputField::press(display::Key key) {
  using display::Key;
  if (!editing_ || !editing_->composition.empty()) return;  // the input method has the keys
  // The caret shows again, and may move.
  display::noteWrite();
  editing_->blink = 0;
  // The keys step over whole characters as drawn: an emoji with its skin tone, a letter with its accents.
  const std::size_t caret = editing_->caret, count = editing_->codes.size();
  if (key == Key::enter) return isMultiText ? type("\n") : onReturn();
  if (key == Key::backspace && caret > 0) return replace(characterStartBeforeCaret(), caret, {});
  if (key == Key::erase && caret < count) return replace(caret, characterEndAfterCaret(), {});
  if (key == Key::left) moveCaret(characterStartBeforeCaret());
  if (key == Key::right) moveCaret(characterEndAfterCaret());
  if (key == Key::home) editing_->caret = editing_->caretByte = 0;
  if (key == Key::end) {
    editing_->caret = count;
    editing_->caretByte = text_.size();
  }
}

std::size_t InputField::characterStartBeforeCaret() {
  // What a step back reads lies before the caret, where the gap usually is.
  const std::span<const char32_t> before = editing_->codes.stretch(0, editing_->caret);
  return display::characterStartBefore({before.data(), before.size()}, editing_->caret, editing_->flags);
}

std::size_t InputField::characterEndAfterCaret() {
  // A step forward from the caret looks back over the marks before it at most as far as where the character before the
  // caret begins, which nothing after it changes.
  const std::size_t start = characterStartBeforeCaret();
  const std::span<const char32_t> after = editing_->codes.stretch(start, editing_->codes.size());
  return start + display::characterEndAfter({after.data(), after.size()}, editing_->caret - start);
}

std::size_t InputField::byteOf(std::size_t at) const {
  const std::size_t caret = editing_->caret, caretByte = editing_->caretByte;
  const auto [before, after] = editing_->codes.pieces(std::min(at, caret), std::max(at, caret));
  const std::size_t between =
      display::encodedSize({before.data(), before.size()}) + display::encodedSize({after.data(), after.size()});
  return at < caret ? caretByte - between : caretByte + between;
}

void InputField::moveCaret(std::size_t at) {
  editing_->caretByte = byteOf(at);
  editing_->caret = at;
  editing_->blink = 0;
  display::noteWrite();
}

void InputField::replace(std::size_t first, std::size_t end, std::u32string_view with) {
  const std::size_t firstByte = byteOf(first), endByte = byteOf(end);
  const std::string bytes = display::encodeUtf8(with);
  text_.replace(firstByte, endByte - firstByte, std::span<const char>(bytes));
  editing_->codes.replace(first, end - first, std::span<const char32_t>(with.data(), with.size()));
  editing_->flags = display::keptUpTo(editing_->flags, first);
  editing_->caret = first + with.size();
  editing_->caretByte = firstByte + bytes.size();
  // The layout of the text, if no other holds it, lays out again only what the edit changes.
  display::TextLayout* lines = editing_->lines.alone();
  refresh(lines && lines->follow(display::EditedCodes(editing_->codes), first, end - first, with.size()));
  standCaretBetweenCharacters();
  noteShownChanged();
  onChange();
}

void InputField::standCaretBetweenCharacters() {
  const std::size_t caret = editing_->caret, count = editing_->codes.size();
  if (caret == 0 || caret == count || display::partsAlways(editing_->codes[caret - 1], editing_->codes[caret])) return;
  // What was typed or taken out joined the codes on both sides of the caret into one character, as a letter typed
  // before an accent does, or a regional letter before another: the caret goes after that character, where a step or
  // a tap could put it.
  const std::size_t start = characterStartBeforeCaret();
  const std::span<const char32_t> from = editing_->codes.stretch(start, count);
  const std::size_t end = start + display::characterEndAfter({from.data(), from.size()}, 0);
  if (end > caret) moveCaret(end);
}

void InputField::refresh(bool keepsLines) {
  if (!editing_) return;
  editing_->blink = 0;
  if (!keepsLines) editing_->lines.reset();
}

bool InputField::isShownEmpty() const { return text_.empty() && (!editing_ || editing_->composition.empty()); }

InputField::Placement InputField::placed() const {
  using namespace display;
  Box area = box();
  const display::TextStyle style = textStyle(area);
  // While it has the keyboard, its text is laid out from the codes it holds, and its bytes are not read.
  const bool isEdited = editing_ && !isShownEmpty();
  HeldLayout held = isEdited ? editedLayout(style) : cache_.layout(isShownEmpty() ? holder.get() : text(), style);
  const TextLayout& lines = *held;
  // What stands at the left, in a box of finite width, begins at its left whatever its width: a long text's is then
  // not measured, nor the height of many lines, which begin at the top.
  const bool atTheLeft = align == 0 && std::isfinite(area.width());
  Vec room{atTheLeft ? 0 : area.width() - lines.width(), isMultiText ? 0 : area.height() - lines.height()};
  Vec corner = area.corner() + Vec{room.x * align, isMultiText ? 0 : room.y / 2};
  if (editing_) {  // the text gives way to keep the caret in view, with as much of what stands before it as fits
    Vec caret = lines.cell(editing_->caret + editing_->composedCaret).corner;
    if (room.x < 0) corner.x = area.left;
    corner.x = std::min(std::max(corner.x, area.left - caret.x), area.right - kCaretWidth - caret.x);
    if (isMultiText) corner.y = std::min(corner.y, area.bottom - lines.lineHeight() - caret.y);
  }
  return {std::move(held), corner};
}

HeldLayout InputField::editedLayout(const display::TextStyle& style) const {
  Editing& editing = *editing_;
  if (editing.lines && editing.lines->suits(style)) return editing.lines;
  // What shows, lent to the layout and taken back, with no copy.
  display::StyledText text;
  std::u32string& codes = editing.codes.closed();
  text.codes = std::move(codes);
  struct Back {
    std::u32string& from;
    std::u32string& to;
    ~Back() { to = std::move(from); }
  } back{text.codes, codes};
  editing.lines = HeldLayout::of(text, style);
  return editing.lines;
}

display::TextStyle InputField::textStyle(display::Box area) const {
  return {&font_.of(font.get()), size, isMultiText ? area.width() : 0, align};
}

display::Box InputField::caretBox() const {
  if (!editing_) return {};
  auto [lines, corner] = placed();
  display::Vec caret = corner + lines->cell(editing_->caret + editing_->composedCaret).corner;
  display::Box shown = display::Box::at(caret, {kCaretWidth, lines->lineHeight()});
  // A caret at no finite place is none: the input method puts its candidates beside it.
  return whyUndrawable(*this, shown, {}, nullptr).empty() ? shown : display::Box{};
}

float InputField::untilBlink() const { return editing_ ? kBlink - std::fmod(editing_->blink, kBlink) : INFINITY; }

void InputField::draw(const display::Canvas& canvas) const {
  using namespace display;
  Box area = box();
  if (std::string why = whyUndrawable(*this, area, {}, nullptr); !why.empty()) {
    return sayUndrawn(*this, "nothing", why, cache_.saidUndrawn());
  }
  if (hasBackground) canvas.fill(area, {0, 0, 0, 90});
  Placement placement = placed();
  if (std::string why = whyUndrawable(*this, area, textStyle(area), placement.lines.get()); !why.empty()) {
    return sayUndrawn(*this, hasBackground ? "only its background" : "nothing", why, cache_.saidUndrawn());
  }
  const TextLayout& lines = *placement.lines;
  Vec corner = placement.corner;
  canvas.clipped(area, nullptr, [&](const Canvas& inside) {
    Color color = isShownEmpty() ? holderColor : textColor;
    drawLegibly(lines, inside, corner, {color, color});
    if (!editing_) return;
    for (std::size_t i = editing_->caret; i < editing_->caret + editing_->composition.size(); ++i) {
      const TextLayout::Cell& cell = lines.cell(i);
      inside.fill(Box::at(corner + cell.corner + Vec{0, lines.lineHeight() - 2}, {cell.advance, 2}), textColor);
    }
    if (isCaretShown()) inside.fill(caretBox(), textColor);
  });
}

}  // namespace ui
