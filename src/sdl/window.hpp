#pragma once

#include <cstdint>
#include <string>

#include "display/handler.hpp"
#include "display/stage.hpp"
#include "sdl/renderer.hpp"

namespace sdl {

/// Shows a stage, scaled to fit, and feeds it the mouse, the touch screen and the keyboard. It draws a frame only when
/// what it shows has changed. Either `run()` drives it, or the game's own loop calls `step()` once a frame.
class Window {
 public:
  /// On a phone the stage takes the screen's shape (fitToDevice). Throws std::runtime_error if there is no display or
  /// no GPU driver. Under `SDL_VIDEODRIVER=offscreen` it opens a
  /// window that nobody sees, as for a test.
  explicit Window(display::Stage& stage);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// A key was pressed. While an input field has the keyboard, the keys that type into it don't come here.
  display::Handler<SDL_Keycode> onKey;
  /// Before each frame, with the seconds since the last call. What it changes shows in that frame.
  display::Handler<float> onFrame;
  /// An event that the window has no use for: another window's, a game controller's, the game's own. The window takes
  /// every event from SDL's queue in `step()`.
  display::Handler<const SDL_Event&> onEvent;

  void setTitle(const std::string& title) { SDL_SetWindowTitle(gpu_.window(), title.c_str()); }
  /// Handles the events that have come, lets time pass and, if anything looks different, draws a frame. It doesn't
  /// wait for events. Gives whether the window is still open.
  bool step();
  /// Steps until the window is closed. While nothing changes, it sleeps until an event comes, the caret blinks or, if
  /// `onFrame` is set, the next frame is due. An event pushed from any thread (`SDL_PushEvent`) wakes it.
  void run();
  void close() { isOpen_ = false; }
  bool isOpen() const { return isOpen_; }

  /// How many frames it has drawn.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  /// For what else SDL can do with it: an icon, full screen, a place on the desktop.
  SDL_Window* sdlWindow() const { return gpu_.window(); }

 private:
  /// Gives whether it used the event.
  bool handle(const SDL_Event& event);
  void press(const SDL_Keysym& key);
  void followFocus();
  /// From design units to the window's points, or to its pixels.
  display::Transform view(bool inPixels = false) const;

  display::Stage& stage_;
  /// The input method may compose at any length and shows its own candidates, since the window draws none.
  HintForNow longCompositions_{SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"}, candidates_{SDL_HINT_IME_SHOW_UI, "1"};
  Gpu gpu_;
  Renderer renderer_;
  bool isOpen_ = true;
  bool isStale_ = true;  ///< the window shows something else than the last frame drawn
  bool drewLast_ = false;
  Uint64 lastStep_;  ///< in ms
  int resourcesId_ = 0;
  std::uint64_t framesDrawn_ = 0;
  display::DrawList shown_;
  const display::TypingTarget* focus_ = nullptr;
  bool isComposing_ = false;
  bool isTyping_;  ///< SDL's text input is on
  SDL_Rect inputArea_{};
};

}  // namespace sdl
