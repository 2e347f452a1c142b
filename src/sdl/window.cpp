#include "sdl/window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "sdl/deviceScreen.hpp"

namespace sdl {
namespace {

using namespace display;

constexpr Uint64 kShortestFrame = 8;     // in ms; not every driver waits for the display
constexpr float kLongestFrame = 0.1F;    // in s, while something moves: a stall mustn't make it jump
constexpr float kFrameInterval = 16.7F;  // in ms, between calls of onFrame while nothing changes

/// Whether a key types a character, which comes again as text.
bool types(const SDL_Keysym& key) {
  bool isShortcut = (key.mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI)) && !(key.mod & (KMOD_RALT | KMOD_MODE));
  bool isKeypad = key.scancode >= SDL_SCANCODE_KP_DIVIDE && key.scancode <= SDL_SCANCODE_KP_PERIOD;
  bool isCharacter = !(key.sym & SDLK_SCANCODE_MASK) && key.sym >= ' ' && key.sym != SDLK_DELETE;
  return (isCharacter || isKeypad) && !isShortcut;
}

/// `box`, in the window's points, as whole points within a window of `size`: a caret out of sight, or at no finite
/// place, as a field that draws nothing of its text or is scaled far up has it, gives the window's nearest edge.
SDL_Rect pointsWithin(Box box, SDL_Point size) {
  auto within = [](float value, int most) { return value >= 0 ? std::min(value, static_cast<float>(most)) : 0.0F; };
  int left = static_cast<int>(within(box.left, size.x)), top = static_cast<int>(within(box.top, size.y));
  int right = static_cast<int>(std::ceil(within(box.right, size.x)));
  int bottom = static_cast<int>(std::ceil(within(box.bottom, size.y)));
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// The window that an event is for; 0 if it names none.
Uint32 windowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_TEXTEDITING:
      return event.edit.windowID;
    case SDL_TEXTEDITING_EXT:
      return event.editExt.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.windowID;
  }
  return 0;
}

/// Where the mouse was as the wheel turned, in the window's points: the event's own point, which an event handed on
/// later, or read after the mouse moved, still holds. An SDL older than 2.26, built against or run on, gives none, and
/// the mouse's point now stands in for it.
SDL_Point wheelPointOf(const SDL_MouseWheelEvent& wheel) {
#if SDL_VERSION_ATLEAST(2, 26, 0)
  static const bool kHasPoint = [] {
    SDL_version running;
    SDL_GetVersion(&running);
    return SDL_VERSIONNUM(running.major, running.minor, running.patch) >= SDL_VERSIONNUM(2, 26, 0);
  }();
  if (kHasPoint) return {wheel.mouseX, wheel.mouseY};
#else
  (void)wheel;
#endif
  SDL_Point mouse;
  SDL_GetMouseState(&mouse.x, &mouse.y);
  return mouse;
}

std::size_t caretOf(Sint32 start) { return start >= 0 ? static_cast<std::size_t>(start) : TypingTarget::kAtTheEnd; }

/// Marks an SDL window as this layer's, for as long as its Window lives.
constexpr const char* kOwner = "fabs.window";

/// Whether the windows hold a start of SDL's video of their own, which SDL counts with the others, and a load of its GL
/// library, which it counts with the GL windows.
bool isVideoHeld = false, isGlHeld = false;

/// The GL library held goes with the process, never unloaded here: a game in a shared library comes here as its host
/// unloads it, and SDL's GL library unloaded then leaves code unmapped that the process still calls as it ends.
void letGoOfVideo() {
  isGlHeld = false;
  if (!std::exchange(isVideoHeld, false) || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// The GPU of a window. Once a window has opened, SDL's video runs until the process ends or the game quits SDL, and
/// SDL's GL library stays loaded with it: video stopped as each last window closes and started again for the next wears
/// the drivers out, and so does the GL library, which SDL loads with each GL window and unloads with it where none is
/// left. SDL's X11 driver now and then finds no display, after a few dozen to a few hundred windows with video started
/// anew. And the GL dispatcher that the offscreen driver loads, libglvnd's libEGL, takes a thread-local key of the C
/// library each time it is loaded and gives none back: a process has 1,024, and at about the thousandth window libEGL
/// is refused one and takes the thread's state under key 0, SDL's in a game, for its own. Each then writes over the
/// other's, and past it on the heap, over the dynamic linker's list of libraries among the rest.
std::unique_ptr<Gpu> windowGpu(Vec size) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) isVideoHeld = isGlHeld = false;  // SDL_Quit stopped it, holds and all
  auto gpu = std::make_unique<Gpu>(Gpu::kWindow, size);
  if (!isVideoHeld && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    isVideoHeld = true;
    [[maybe_unused]] static const bool kLetGoAtExit = std::atexit(letGoOfVideo) == 0;
  }
  // Held once the renderer has made the window again for the GL it draws with, so that the library kept is that one.
  if (isVideoHeld && !isGlHeld && (SDL_GetWindowFlags(gpu->window()) & SDL_WINDOW_OPENGL)) {
    isGlHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  }
  // A poll cut short, as a window's that closed, leaves the mark of its end in the queue, which kept video keeps: the
  // first step would stop there, short of the window's own events, and draw again for them at the next.
  SDL_FlushEvent(SDL_POLLSENTINEL);
  return gpu;
}

}  // namespace

Window::Window(Stage& stage)
    : stage_(stage),
      stageRoot_(&stage.root()),
      gpu_(windowGpu(stage.size())),
      renderer_(std::make_unique<Renderer>(*gpu_)),
      id_(SDL_GetWindowID(gpu_->window())),
      lastStep_(SDL_GetTicks64()) {
  SDL_SetWindowData(gpu_->window(), kOwner, this);
  SDL_AddEventWatch(watch, this);
  fitToDevice(stage, gpu_->window(), windowedShape_);
}

Window::~Window() {
  SDL_DelEventWatch(watch, this);
  if (!hasVideo()) {  // SDL has freed the window, its renderer and its textures already
    (void)renderer_.release();
    (void)gpu_.release();
    return;
  }
  if (focus_ && !wasTyping_) SDL_StopTextInput();
}

int Window::watch(void* data, SDL_Event* event) {
  static_cast<Window*>(data)->notice(*event);
  return 0;
}

void Window::notice(const SDL_Event& event) {
  auto set = [this](std::atomic<bool>& isHiding, bool is) {
    if (!isHiding.exchange(is) && is) ++timesHidden_;
  };
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:  // from now on a phone may kill an app that draws
    case SDL_APP_DIDENTERBACKGROUND:
      set(isInBackground_, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set(isInBackground_, false);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != id_) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
          set(isHidden_, true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          set(isMinimised_, true);
          break;
        case SDL_WINDOWEVENT_SHOWN:  // a window that shows or is drawn on is neither hidden nor minimised
        case SDL_WINDOWEVENT_EXPOSED:
          set(isHidden_, false);
          [[fallthrough]];
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          set(isMinimised_, false);
          break;
      }
  }
}

bool Window::hasVideo() const {
  SDL_Window* found = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(id_) : nullptr;
  return found && found == gpu_->window() && SDL_GetWindowData(found, kOwner) == this;
}

bool Window::step() {
  display::GameCall call("sdl::Window::step");
  if (!staysOpen()) return false;
  if (!hasVideo()) {
    close();
    log("warning: the window closed, since SDL's video was stopped under it (SDL_Quit)");
    return false;
  }
  std::weak_ptr<bool> life = life_;
  if (!isFedByTheGame_) {
    for (SDL_Event event; staysOpen() && SDL_PollEvent(&event);) {
      // What SDL allocated for the event is the poller's to free, once the window and `onEvent` are done with it,
      // however they end: a long composition's text, a dropped file's path or a dropped text.
      struct Frees {
        explicit Frees(const SDL_Event& polled) : event(&polled) {}
        Frees(const Frees&) = delete;
        Frees& operator=(const Frees&) = delete;
        ~Frees() {
          if (event->type == SDL_TEXTEDITING_EXT) SDL_free(event->editExt.text);
          if (event->type == SDL_DROPFILE || event->type == SDL_DROPTEXT) SDL_free(event->drop.file);
        }
        const SDL_Event* event;
      } const frees(event);
      if (!use(event) && !life.expired()) onEvent(event);
      if (life.expired()) return false;
    }
  }
  if (!isOpen_) return false;

  Uint64 now = SDL_GetTicks64();
  if (!isShowing()) {  // time stands still
    if (std::exchange(isMemoryLow_, false)) renderer_->giveBack(false);
    lastStep_ = now;
    return true;
  }
  if (std::uint32_t hidings = timesHidden_; hidings != hidingsSeen_) {  // back, perhaps without a step between
    hidingsSeen_ = hidings;
    lastStep_ = now;
    isStale_ = true;
  }
  float seconds = static_cast<float>(now - std::exchange(lastStep_, now)) / 1000;
  onFrame(seconds);
  if (life.expired() || !staysOpen()) return false;
  // After a still frame, nothing moves that a long wait could make jump.
  const DrawList& list = stage_.frame(drewLast_ ? std::min(seconds, kLongestFrame) : seconds);
  if (life.expired() || !staysOpen()) return false;  // a list's row maker or filler may free the stage, or the window
  if (std::exchange(resourcesId_, resources().id()) != resources().id()) isStale_ = true;
  drewLast_ = isStale_ || list != shown_;
  if (drewLast_) {
    renderer_->play(list, stage_.size(), view(true));
    gpu_->present();
    shown_ = list;
    isStale_ = false;
    ++framesDrawn_;
  }
  if (std::exchange(isMemoryLow_, false)) renderer_->giveBack(true);
  followFocus();
  return true;
}

int Window::untilNextFrame() const {
  if (!isOpen()) return 0;
  if (!isShowing()) return -1;
  if (isStale_) return 0;
  float spent = static_cast<float>(SDL_GetTicks64() - lastStep_);  // in ms
  float wait = INFINITY;
  if (drewLast_) {
    wait = kShortestFrame - spent;
  } else if (onFrame) {
    wait = kFrameInterval - spent;
  }
  // The clock counts whole ms: a ms late, the caret's blink is sure to be due.
  if (stage_.focus()) wait = std::min(wait, 1000 * stage_.focus()->untilBlink() - spent + 1);
  if (std::isinf(wait)) return -1;
  return static_cast<int>(std::ceil(std::max(wait, 0.0F)));
}

void Window::run() {
  while (step()) {
    if (int wait = untilNextFrame(); wait != 0) SDL_WaitEventTimeout(nullptr, wait);
  }
}

bool Window::handle(const SDL_Event& event) {
  isFedByTheGame_ = true;
  return use(event);
}

bool Window::staysOpen() {
  if (!stageRoot_) close();
  return isOpen_;
}

bool Window::use(const SDL_Event& event) {
  constexpr float kWheelStep = 80;
  if (!staysOpen()) return false;  // a handler of the event before, or the game, may have freed the stage
  if (Uint32 id = windowOf(event); id != 0 && id != id_) return false;
  // Already seen as SDL queued it, unless the game made the event itself: it acts the same either way.
  notice(event);
  TypingTarget* focus = stage_.focus();
  switch (event.type) {
    case SDL_QUIT:
      close();
      return false;
    case SDL_WINDOWEVENT:
      return useWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      isStale_ = true;  // what the window showed may be gone when it comes back
      touch(pointer_, Touch::cancelled, {}, 0);
      return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The GPU counts those that SDL queues; one that the game hands on may never have been queued.
      if (isFedByTheGame_) gpu_->noteReset();
      isStale_ = true;
      return false;  // the game's own renderers need to know too
    case SDL_APP_LOWMEMORY:
      isMemoryLow_ = true;  // the step gives back what its frame doesn't show
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.button != SDL_BUTTON_LEFT) return false;
      Touch phase = button.state == SDL_PRESSED ? Touch::began : Touch::ended;
      Vec point{static_cast<float>(button.x), static_cast<float>(button.y)};
      if (button.which == SDL_TOUCH_MOUSEID) return isTwinUsed(phase, point);
      return touch(Pointer::mouse, phase, point, button.timestamp);
    }
    case SDL_MOUSEMOTION: {
      Vec point{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      if (event.motion.which == SDL_TOUCH_MOUSEID) return isTwinUsed(Touch::moved, point);
      return touch(Pointer::mouse, Touch::moved, point, event.motion.timestamp);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      Touch phase = event.type == SDL_FINGERDOWN ? Touch::began
                    : event.type == SDL_FINGERUP ? Touch::ended
                                                 : Touch::moved;
      SDL_Point size;
      SDL_GetWindowSize(gpu_->window(), &size.x, &size.y);
      Vec point{finger.x * static_cast<float>(size.x), finger.y * static_cast<float>(size.y)};
      if (finger.touchId == SDL_MOUSE_TOUCHID) return isTwinUsed(phase, point);
      FingerId id{finger.touchId, finger.fingerId};
      if (pointer_ == Pointer::finger && id != finger_) return false;  // the stage follows one finger
      if (phase == Touch::began && pointer_ == Pointer::none) finger_ = id;
      return touch(Pointer::finger, phase, point, finger.timestamp);
    }
    case SDL_MOUSEWHEEL: {
      SDL_Point mouse = wheelPointOf(event.wheel);
      Vec point = view().undo({static_cast<float>(mouse.x), static_cast<float>(mouse.y)}).value_or(Vec());
      if (!touchedAt(stage_.root(), point)) return false;
      if (event.wheel.y == 0) {
        stage_.wheel(point, kX, kWheelStep * event.wheel.preciseX);
      } else {
        stage_.wheel(point, kY, -kWheelStep * event.wheel.preciseY);
      }
      return true;
    }
    case SDL_TEXTINPUT:  // while no field has the keyboard, text is the game's
      if (!focus) return false;
      isComposing_ = false;
      focus->type(event.text.text);
      return true;
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
      if (!focus) return false;
      bool isLong = event.type == SDL_TEXTEDITING_EXT;
      const char* text = isLong ? event.editExt.text : event.edit.text;
      isComposing_ = *text != '\0';
      focus->compose(text, caretOf(isLong ? event.editExt.start : event.edit.start));
      return true;
    }
    case SDL_KEYDOWN:
      press(event.key.keysym);
      return true;
  }
  return false;
}

bool Window::useWindowEvent(const SDL_WindowEvent& event) {
  isStale_ = true;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      close();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      refit();
      break;
    // A finger whose lift will never come: the window is hidden, or a system dialog or the notification shade has
    // taken the touch, and with it the focus.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      touch(pointer_, Touch::cancelled, {}, 0);
      break;
  }
  return false;  // the game hears of it too
}

bool Window::touch(Pointer pointer, Touch phase, Vec point, Uint32 timestamp) {
  if (pointer == Pointer::none) return false;
  // While one pointer is down, the other is the game's; the mouse moves over the stage without touching it.
  if (phase == Touch::began ? pointer_ != Pointer::none && pointer_ != pointer : pointer_ != pointer) return false;
  pointer_ = phase == Touch::began || phase == Touch::moved ? pointer : Pointer::none;
  std::weak_ptr<bool> life = life_;
  // Its handlers may free the window.
  bool isUsed = stage_.touch(phase, view().undo(point).value_or(Vec()), secondsAt(timestamp));
  if (phase == Touch::began && !life.expired()) isPressUsed_ = isUsed;
  return isUsed;
}

std::optional<double> Window::secondsAt(Uint32 timestamp) {
  if (timestamp == 0) return std::nullopt;
  // Read as a step of either sign, an event handed on late steps back a little, and one past the wrap steps on.
  const Uint32 before = std::exchange(lastTouchStamp_, timestamp);
  touchClock_ = before == 0 ? timestamp : touchClock_ + static_cast<std::int32_t>(timestamp - before);
  return static_cast<double>(touchClock_) / 1000;
}

bool Window::isTwinUsed(Touch phase, Vec point) {
  if (pointer_ != Pointer::none && phase != Touch::began) return isPressUsed_;
  return phase != Touch::ended && touchedAt(stage_.root(), view().undo(point).value_or(Vec())) != nullptr;
}

void Window::refit() {
  Vec before = stage_.size();
  fitToDevice(stage_, gpu_->window(), windowedShape_);
  if (stage_.size() != before) onResize(stage_.size());
}

void Window::press(const SDL_Keysym& key) {
  constexpr std::pair<SDL_Keycode, Key> kEditingKeys[] = {
      {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},  {SDLK_LEFT, Key::left},
      {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},     {SDLK_END, Key::end},
      {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter}};
  if (TypingTarget* focus = stage_.focus()) {
    if (isComposing_) return;  // the input method has the keys
    for (auto [code, meaning] : kEditingKeys) {
      if (code == key.sym) return focus->press(meaning);
    }
    if (types(key)) return;
  }
  onKey(key.sym);
}

void Window::followFocus() {
  TypingTarget* focus = stage_.focus();
  if (const TypingTarget* was = std::exchange(focus_, focus); was != focus) {
    isComposing_ = false;
    // SDL's text input is on while a field has the keyboard, and otherwise as the game has it.
    if (!was) {
      wasTyping_ = SDL_IsTextInputActive();
      if (!wasTyping_) SDL_StartTextInput();
    } else if (!focus && !wasTyping_) {
      SDL_StopTextInput();
    }
  }
  if (focus) {  // the input method's candidates go beside the caret
    Box caret = view()(toStage(dynamic_cast<const Object&>(*focus))(focus->caretBox()));
    SDL_Point size;
    SDL_GetWindowSize(gpu_->window(), &size.x, &size.y);
    SDL_Rect area = pointsWithin(caret, size);
    if (!SDL_RectEquals(&area, &inputArea_)) SDL_SetTextInputRect(&area);
    inputArea_ = area;
  }
}

Transform Window::view(bool inPixels) const {
  SDL_Point size;
  (inPixels ? SDL_GL_GetDrawableSize : SDL_GetWindowSize)(gpu_->window(), &size.x, &size.y);
  Vec window{static_cast<float>(size.x), static_cast<float>(size.y)}, screen = stage_.size();
  float scale = std::min(window.x / screen.x, window.y / screen.y);
  return Transform::zoom(scale, (window - screen * scale) * 0.5F);
}

}  // namespace sdl
