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
  /// An event that the window has no use for: another window's, a game controller's, the game's own, and text typed
  /// while no field has the keyboard. `step()` takes every event from SDL's queue that the game has left there.
  display::Handler<const SDL_Event&> onEvent;

  void setTitle(const std::string& title) { SDL_SetWindowTitle(gpu_.window(), title.c_str()); }
  /// Handles the events that have come, lets time pass and, if anything looks different, draws a frame. It doesn't
  /// wait for events. Gives whether the window is still open.
  bool step();
  /// For a game that polls SDL's queue itself: hands the window one event, before the next `step()`. Gives whether the
  /// window used it; what it doesn't use stays the game's and doesn't go to `onEvent`. The text of an
  /// `SDL_TEXTEDITING_EXT` is still the game's to free.
  bool handle(const SDL_Event& event);
  /// In ms, how long the game's loop may sleep before the next `step()` has something to do, unless an event comes:
  /// 0 while something moves or a frame is due, -1 while nothing will change by itself. Either suits
  /// `SDL_WaitEventTimeout`.
  int untilNextFrame() const;
  /// Steps until the window is closed, sleeping for what `untilNextFrame()` gives. An event pushed from any thread
  /// (`SDL_PushEvent`) wakes it.
  void run();
  void close() { isOpen_ = false; }
  bool isOpen() const { return isOpen_; }

  /// How many frames it has drawn.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  /// For what else SDL can do with it: an icon, full screen, a place on the desktop.
  SDL_Window* sdlWindow() const { return gpu_.window(); }

 private:
  void press(const SDL_Keysym& key);
  void followFocus();
  /// From design units to the window's points, or to its pixels.
  display::Transform view(bool inPixels = false) const;

  display::Stage& stage_;
  /// The input method may compose at any length and shows its own candidates, since the window draws none.
  DefaultHint longCompositions_{SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1",
                                "a field shows no more of a composition than SDL's editing event holds"},
      candidates_{SDL_HINT_IME_SHOW_UI, "1", "the input method's candidates don't show, since the window draws none"};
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
  /// Whether SDL's text input was on before a field took the keyboard, to give it back as it was.
  bool wasTyping_ = false;
  SDL_Rect inputArea_{};
};

}  // namespace sdl
