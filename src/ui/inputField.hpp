#pragma once

#include <string>

#include "display/object.hpp"
#include "display/resources.hpp"
#include "ui/options.hpp"
#include "ui/textCache.hpp"

namespace ui {

/// A field that the player types into.
class InputField : public display::Object, public display::TypingTarget {
 public:
  static constexpr std::string_view kKind = "inputField";

  explicit InputField(const InputFieldOptions& options);

  std::string holder;
  std::string font;
  float size;
  Color textColor, holderColor;
  float align;
  bool hasBackground, isMultiText;
  std::string inputType, returnKey, autocorrectionType, spellCheckingType;

  std::string_view text() const { return text_; }
  void setText(std::string_view text);
  /// The player has changed the text; has pressed return in a field of one line.
  display::Handler<> onChange, onReturn;

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;
  bool listens() const override { return true; }
  void update(float seconds) override;
  void setFocused(bool isFocused) override;
  void type(std::string_view text) override;
  void compose(std::string_view text, std::size_t caret = kAtTheEnd) override;
  void press(display::Key key) override;
  display::Box caretBox() const override;
  float untilBlink() const override;

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;

 private:
  /// Replaces the characters from `first` up to `end` of `codes`, the text decoded, and leaves the caret after the new
  /// ones.
  void replace(std::u32string& codes, std::size_t first, std::size_t end, std::u32string_view with);
  /// Shows the text with the composition at the caret; `codes` is the text decoded.
  void refresh();
  void refresh(std::u32string_view codes);
  /// The lines shown, and where they begin so that the caret is in view.
  struct Placement {
    HeldLayout lines;
    display::Vec corner;
  };
  Placement placed() const;
  /// The style of what shows in `area`, its box.
  display::TextStyle textStyle(display::Box area) const;

  struct Editing {
    std::size_t caret = 0;  ///< in characters
    std::u32string composition;
    std::size_t composedCaret = 0;  ///< within the composition
    std::string shown;              ///< the text with the composition at the caret
    float blink = 0;                ///< seconds since the caret last moved
  };

  std::unique_ptr<Editing> editing_;  ///< while it has the keyboard
  std::string text_;
  mutable TextCache<40> cache_;  ///< holds what shows
  display::KnownFont font_;
};

}  // namespace ui
