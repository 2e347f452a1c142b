#pragma once

namespace display {

/// What gives the screen that trees are laid out for while it lives: a Stage, or a layout::ScopedScreen. Of those
/// alive, the newest gives it.
class ScreenHolder {
 public:
  ScreenHolder(const ScreenHolder&) = delete;
  ScreenHolder& operator=(const ScreenHolder&) = delete;

  /// The newest alive, if any.
  static const ScreenHolder* newest();

  /// In design units.
  virtual double screenWidth() const = 0;
  virtual double screenHeight() const = 0;

 protected:
  ScreenHolder();
  ~ScreenHolder();
};

}  // namespace display
