#pragma once

#include <string_view>

#include "display/geometry.hpp"

namespace display {

enum class Touch { began, moved, ended, cancelled };
enum class Key { backspace, erase, left, right, home, end, enter };

/// An object that takes the keyboard when it is tapped.
class TypingTarget {
 public:
  virtual void setFocused(bool isFocused) = 0;
  virtual void type(std::string_view text) = 0;
  /// Shows what the input method has made so far, in place of what it showed before.
  virtual void compose(std::string_view text) = 0;
  virtual void press(Key key) = 0;

 protected:
  ~TypingTarget() = default;
};

}  // namespace display
