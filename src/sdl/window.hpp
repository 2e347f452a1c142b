#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/handler.hpp"
#include "display/stage.hpp"
#include "sdl/renderer.hpp"

namespace sdl {

/// Shows a stage, scaled to fit, and feeds it the mouse, the fingers and the keyboard. It draws a frame only when what
/// it shows has changed, and none while it is hidden or minimised or the app is in the background. Either `run()`
/// drives it, or the game's own loop calls `step()` once a frame.
///
/// A window belongs to the thread that runs SDL's video, the main thread on a phone: make it, feed it and free it
/// there, with the stage that it shows, the trees on that stage and the Assets. Trees that are not on a stage may be
/// built and filled on any thread, and measured and drawn on this one (see display::Resources and ScreenHolder).
///
/// Every handler may free the window that calls it, its stage, or both; the window then touches nothing of them any
/// more, and `step()` gives false. A window whose stage is freed closes. Once it is closed, no handler of its own or of
/// the stage's runs for any event after the one that closed it, which still goes to `onEvent`.
class Window {
 public:
  /// On a phone the stage takes the screen's shape (fitToDevice). Throws std::runtime_error if there is no display or
  /// no GPU driver. Under `SDL_VIDEODRIVER=offscreen` it opens a window that nobody sees, as for a test.
  ///
  /// The first window starts SDL's video where none runs, and keeps it running after the last has closed, until the
  /// process ends or the game quits SDL (`SDL_Quit`), with SDL's GL library loaded: so a game may open and close
  /// windows in turn, as many as it will.
  explicit Window(display::Stage& stage);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// A key was pressed. While an input field has the keyboard, the keys that type into it don't come here.
  display::Handler<SDL_Keycode> onKey;
  /// Before each frame, with the seconds since the last call. What it changes shows in that frame. The time that the
  /// window spends hidden or in the background is left out, and nothing is called then.
  display::Handler<float> onFrame;
  /// The stage has taken a new shape, in design units: the screen's, as the size of a window that fills it changed (a
  /// phone turned, a screen split or unfolded, a window made full screen), or the one it had in the window, as the
  /// window left full screen. Trees built before keep their layout: build the screen anew for the new height.
  display::Handler<display::Vec> onResize;
  /// While `step()` takes the events from SDL's queue: each event that the window has not used up. That is one of
  /// another window, a game controller's, the game's own, text typed while no field has the keyboard, a touch or a
  /// click beside what the stage shows, and every window and app event (`SDL_WINDOWEVENT`, `SDL_QUIT`, `SDL_APP_*`,
  /// `SDL_RENDER_*_RESET`), which the window acts on too. The event that closes the window still comes here. What SDL
  /// allocated for it (the text of an `SDL_TEXTEDITING_EXT`, the path or text of an `SDL_DROPFILE` or `SDL_DROPTEXT`)
  /// is freed as the handler returns: a handler that keeps it copies it.
  display::Handler<const SDL_Event&> onEvent;

  void setTitle(const std::string& title) { SDL_SetWindowTitle(gpu_->window(), title.c_str()); }
  /// Handles the events that have come, lets time pass and, if anything looks different and the window shows, draws a
  /// frame. It doesn't wait for events. Gives whether the window is still open.
  ///
  /// Until the game hands it an event with `handle()`, it takes every event from SDL's queue itself. From then on it
  /// takes none: each event is the game's to poll and to hand on.
  ///
  /// If SDL's video has been stopped under it (`SDL_Quit`), it closes, says so once in the log and gives false; the
  /// window is then good only to be freed.
  bool step();
  /// For a game that polls SDL's queue itself: hands the window one event, before the next `step()`. Gives whether the
  /// window used it up; what it doesn't stays the game's, for its world beneath the stage, and doesn't go to
  /// `onEvent`. Window and app events give false, though the window acts on them. A closed window uses nothing. The
  /// text of an `SDL_TEXTEDITING_EXT`, and the path or text of an `SDL_DROPFILE` or `SDL_DROPTEXT`, are still the
  /// game's to free.
  bool handle(const SDL_Event& event);
  /// In ms, how long the game's loop may sleep before the next `step()` has something to do, unless an event comes:
  /// 0 while something moves or a frame is due, -1 while nothing will change by itself (or the window doesn't show).
  /// Either suits `SDL_WaitEventTimeout`.
  int untilNextFrame() const;
  /// Steps until the window is closed, sleeping for what `untilNextFrame()` gives. An event pushed from any thread
  /// (`SDL_PushEvent`) wakes it.
  void run();
  void close() { isOpen_ = false; }
  /// False once `close()` is called or the stage is freed.
  bool isOpen() const { return isOpen_ && stageRoot_; }
  /// Whether the window shows, so that it draws: it is not hidden nor minimised, and the app is not in the background.
  bool isShowing() const { return !isHidden_ && !isMinimised_ && !isInBackground_; }

  /// How many frames it has drawn.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  /// For what else SDL can do with it: an icon, full screen, a place on the desktop.
  SDL_Window* sdlWindow() const { return gpu_->window(); }

 private:
  /// What follows a touch on the stage: the mouse's left button or one finger, whichever came down first.
  enum class Pointer { none, mouse, finger };
  /// A finger, told apart from the others by its device (a screen, a pen, a pad) and its number there: each device
  /// numbers its own, so a screen's finger 0 and a pen's finger 0 are two fingers.
  struct FingerId {
    SDL_TouchID device = 0;
    SDL_FingerID number = 0;
    bool operator==(const FingerId&) const = default;
  };

  bool use(const SDL_Event& event);
  /// Closes the window if its stage has been freed, by a handler or by the game. Gives whether it is still open.
  bool staysOpen();
  bool useWindowEvent(const SDL_WindowEvent& event);
  /// A press, a move or a release, at a point in the window, at the event's `timestamp`.
  bool touch(Pointer pointer, display::Touch phase, display::Vec point, Uint32 timestamp);
  /// An event's timestamp in seconds, on a clock that the 32-bit milliseconds' wrapping doesn't set back; none for 0,
  /// as an event that the game made may give.
  std::optional<double> secondsAt(Uint32 timestamp);
  /// For the mouse's events that SDL makes from a finger and the other way round: the stage has the touch already,
  /// from its twin.
  bool isTwinUsed(display::Touch phase, display::Vec point);
  void refit();
  void press(const SDL_Keysym& key);
  void followFocus();
  /// Whether SDL's video still runs with this window: `SDL_Quit` frees what the GPU and the renderer hold.
  bool hasVideo() const;
  /// From design units to the window's points, or to its pixels.
  display::Transform view(bool inPixels = false) const;
  /// Sees the events that tell whether the window shows as SDL queues them, on whatever thread that is.
  static int watch(void* window, SDL_Event* event);
  /// Takes from an event whether the window shows: as SDL queues it, and again as the window is handed it, which a
  /// game's own event, never queued, is only.
  void notice(const SDL_Event& event);

  display::Stage& stage_;
  /// Turns null when the stage is freed.
  display::WeakRef stageRoot_;
  /// The input method may compose at any length and shows its own candidates, since the window draws none.
  DefaultHint longCompositions_{SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1",
                                "a field shows no more of a composition than SDL's editing event holds"},
      candidates_{SDL_HINT_IME_SHOW_UI, "1", "the input method's candidates don't show, since the window draws none"};
  /// On the heap, to be left there if SDL has freed what they hold.
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<Renderer> renderer_;
  Uint32 id_;
  /// While the window fills the screen, the stage's shape in the window, to give back when it no longer does.
  std::optional<display::Vec> windowedShape_;
  /// Gone when the window is; a handler that frees the window leaves it expired.
  std::shared_ptr<bool> life_ = std::make_shared<bool>();
  bool isOpen_ = true;
  bool isFedByTheGame_ = false;
  bool isStale_ = true;  ///< the window shows something else than the last frame drawn
  bool drewLast_ = false;
  bool isMemoryLow_ = false;  ///< since the last step: it gives back what nothing shows
  std::atomic<bool> isHidden_ = false, isMinimised_ = false, isInBackground_ = false;
  /// Grows each time the window stops showing, so that a step after it knows that time stood still.
  std::atomic<std::uint32_t> timesHidden_ = 0;
  std::uint32_t hidingsSeen_ = 0;
  Uint64 lastStep_;  ///< in ms
  int resourcesId_ = 0;
  std::uint64_t framesDrawn_ = 0;
  display::DrawList shown_;
  Pointer pointer_ = Pointer::none;
  FingerId finger_;  ///< the finger that the pointer follows, while it is Pointer::finger
  /// The timestamp of the touch before, and the milliseconds counted up to it.
  Uint32 lastTouchStamp_ = 0;
  std::int64_t touchClock_ = 0;
  bool isPressUsed_ = false;  ///< whether the stage used the touch that the pointer follows
  const display::TypingTarget* focus_ = nullptr;
  bool isComposing_ = false;
  /// Whether SDL's text input was on before a field took the keyboard, to give it back as it was.
  bool wasTyping_ = false;
  SDL_Rect inputArea_{};
};

}  // namespace sdl
