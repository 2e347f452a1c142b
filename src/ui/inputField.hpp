#pragma once

#include <string>

#include "display/characters.hpp"
#include "display/gapBuffer.hpp"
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

  // What it draws from: writing one of them notes the write (display/field.hpp), so that the next frame compares it.
  // A text is read through `get()` or `->` (`field.holder->size()`) and written whole (`field.holder = "Your name"`).
  display::Field<std::string> holder;
  display::Field<std::string> font;
  display::Field<float> size;
  display::Field<Color> textColor, holderColor;
  display::Field<float> align;
  display::Field<bool> hasBackground, isMultiText;
  // What the keyboard is asked for, which changes nothing that shows.
  std::string inputType, returnKey, autocorrectionType, spellCheckingType;

  /// The text as typed so far. While it has the keyboard, its bytes are held with a gap where the player last typed:
  /// reading them closes it, which moves as many of them as lie between the gap and the nearer end.
  std::string_view text() const {
    const std::span<const char> bytes = text_.whole();
    return {bytes.data(), bytes.size()};
  }
  void setText(std::string_view text);
  /// The player has changed the text; has pressed return in a field of one line.
  display::Handler<> onChange, onReturn;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<InputField> kTraits{.addsDrawnState = true, .notesWrites = true};
  display::Vec naturalSize() const override;
  bool listens() const override { return true; }
  void update(float seconds) override;
  /// A tap on it while it has the keyboard puts the caret between the characters nearest the finger; the tap that
  /// gives it the keyboard leaves the caret at the end.
  void touched(display::Touch phase, display::Vec point) override;
  void type(std::string_view text) override;
  void compose(std::string_view text, std::size_t caret = kAtTheEnd) override;
  void press(display::Key key) override;
  display::Box caretBox() const override;
  float untilBlink() const override;

 protected:
  /// The stage's notice: a controller gives the keyboard with `stage.focusOn(field)`.
  void setFocused(bool isFocused) override;
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  /// Its style and colours, whether it has the keyboard, where the caret stands and whether it shows; a text or a
  /// composition set since the last frame, however long.
  bool addDrawnState(display::DrawnState& state) const override;

 private:
  /// While it has the keyboard. A key changes the text where the caret is, in both forms, each held with a gap where
  /// the last key was, so that it costs what it changes, however long the text; so does an event of the input method,
  /// which changes the composition where it shows.
  struct Editing {
    /// What shows, decoded: the text, with the composition after the caret while there is one.
    display::GapBuffer<std::u32string> codes;
    std::size_t caret = 0;      ///< in code points
    std::size_t caretByte = 0;  ///< where the caret stands among the text's bytes
    std::u32string composition;
    std::u32string nextComposition;  ///< room for the one that an event brings
    std::size_t composedCaret = 0;   ///< within the composition
    float blink = 0;                 ///< seconds since the caret last moved
    display::RegionalRun flags;      ///< the run of regional letters that steps back or a tap last counted
    HeldLayout lines;                ///< of what shows, laid out from the codes, until it changes
  };

  /// Editing `text`, with the caret at its end. Bytes of it that are no UTF-8 become U+FFFD, as they show, so that
  /// each code point's bytes stand where the codes say.
  static std::unique_ptr<Editing> editingAtTheEnd(display::GapBuffer<std::string>& text);
  /// Where the code point `at` begins among the text's bytes, counted from the caret.
  std::size_t byteOf(std::size_t at) const;
  /// Puts the caret before the code point `at`.
  void moveCaret(std::size_t at);
  /// Replaces the code points from `first` up to `end` and leaves the caret after the new ones.
  void replace(std::size_t first, std::size_t end, std::u32string_view with);
  /// Shows the caret at once; and the text laid out anew but where `keepsLines`, as the layout has followed the edit.
  void refresh(bool keepsLines = false);
  /// Shows the composition `text` at the caret in place of the one there, with its layout following the change, and
  /// gives where `caret`, among the codes of `text`, stands among those shown.
  std::size_t showComposition(std::string_view text, std::size_t caret = 0);
  /// Whether nothing shows but the placeholder, which reads none of the text.
  bool isShownEmpty() const;
  /// Whether the keyboard is asked for digits, which are then all that it types.
  bool isDigitsOnly() const { return inputType == "number"; }
  /// The characters before and after the caret, as they step over the text.
  std::size_t characterStartBeforeCaret();
  /// Moves the caret past the character that an edit made it stand inside of, if one did.
  void standCaretBetweenCharacters();
  std::size_t characterEndAfterCaret();
  /// The lines shown, and where they begin so that the caret is in view.
  struct Placement {
    HeldLayout lines;
    display::Vec corner;
  };
  Placement placed() const;
  /// While it has the keyboard, the layout of what shows, laid out from the codes it holds with no decoding.
  HeldLayout editedLayout(const display::TextStyle& style) const;
  /// The style of what shows in `area`, its box.
  display::TextStyle textStyle(display::Box area) const;
  /// Whether it has the keyboard and the caret shows at this moment of its blink.
  bool isCaretShown() const;
  /// What shows has changed otherwise than any field of it says: its text, or the composition.
  void noteShownChanged();

  std::unique_ptr<Editing> editing_;
  mutable display::GapBuffer<std::string> text_;
  mutable TextCache<40> cache_;  ///< holds what shows
  display::KnownFont font_;
  mutable bool isShownChanged_ = true;  ///< since the last frame compared it
};

}  // namespace ui
