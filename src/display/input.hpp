#pragma once

#include <cstddef>
#include <string_view>

#include "display/geometry.hpp"

namespace display {

enum class Touch { began, moved, ended, cancelled };
enum class Key { backspace, erase, left, right, home, end, enter };

class Stage;

/// An object that takes the keyboard when it is tapped, or when a controller gives it with `Stage::focusOn`.
class TypingTarget {
 public:
  static constexpr std::size_t kAtTheEnd = static_cast<std::size_t>(-1);

  virtual void type(std::string_view text) = 0;
  /// Shows what the input method has made so far, in place of what it showed before, with the caret `caret`
  /// characters into it. An empty text ends the composition.
  virtual void compose(std::string_view text, std::size_t caret = kAtTheEnd) = 0;
  virtual void press(Key key) = 0;

  /// Where the caret stands, in its own coordinates; the input method shows its candidates beside it.
  virtual Box caretBox() const = 0;
  /// The seconds until the caret blinks, if nothing else happens.
  virtual float untilBlink() const = 0;

 protected:
  /// Told by the stage alone, as it gives this the keyboard or takes it: the stage gives the keys and asks the blink of
  /// what it gave the keyboard to, so a field that took it on its own would show a caret that neither blinks nor types.
  /// A kind overrides it to show whether it has the keyboard, and may call its base's from its own.
  virtual void setFocused(bool isFocused) = 0;
  ~TypingTarget() = default;

 private:
  friend class Stage;
};

}  // namespace display
