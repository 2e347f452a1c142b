#pragma once

namespace display {

/// What gives the screen that trees are laid out for while it lives: a Stage, or a layout::ScopedScreen. Of those
/// alive on a thread, the newest gives it to the trees built on that thread.
///
/// So trees may be built on a worker thread while the main thread shows a stage: the worker builds for its own
/// ScopedScreen (made with the stage's size, if the trees are for that stage), or for layout::setScreen's screen if it
/// has none, and the main thread's trees keep to their stage. A holder is made and freed on one thread. A tree, once
/// built, is used by one thread at a time, and whatever asks for art or fonts (a natural size, a text's layout, a
/// frame) runs on the thread that holds the program's Resources, the main thread with the SDL backend.
class ScreenHolder {
 public:
  ScreenHolder(const ScreenHolder&) = delete;
  ScreenHolder& operator=(const ScreenHolder&) = delete;

  /// The newest alive on the calling thread, if any.
  static const ScreenHolder* newest();

  /// In design units.
  virtual double screenWidth() const = 0;
  virtual double screenHeight() const = 0;

 protected:
  ScreenHolder();
  ~ScreenHolder();
};

}  // namespace display
