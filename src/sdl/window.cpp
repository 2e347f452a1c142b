#include "sdl/window.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/hitTest.hpp"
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
  }
  return 0;
}

std::size_t caretOf(Sint32 start) { return start >= 0 ? start : TypingTarget::kAtTheEnd; }

}  // namespace

Window::Window(Stage& stage)
    : stage_(stage), gpu_(Gpu::kWindow, stage.size()), renderer_(gpu_), lastStep_(SDL_GetTicks64()) {
  fitToDevice(stage, gpu_.window());
}

Window::~Window() {
  if (focus_ && !wasTyping_) SDL_StopTextInput();
}

bool Window::step() {
  for (SDL_Event event; isOpen_ && SDL_PollEvent(&event);) {
    if (!handle(event)) onEvent(event);
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  }
  if (!isOpen_) return false;

  Uint64 now = SDL_GetTicks64();
  float seconds = static_cast<float>(now - std::exchange(lastStep_, now)) / 1000;
  onFrame(seconds);
  if (!isOpen_) return false;
  // After a still frame, nothing moves that a long wait could make jump.
  const DrawList& list = stage_.frame(drewLast_ ? std::min(seconds, kLongestFrame) : seconds);
  if (std::exchange(resourcesId_, resources().id()) != resources().id()) isStale_ = true;
  drewLast_ = isStale_ || list != shown_;
  if (drewLast_) {
    renderer_.play(list, stage_.size(), view(true));
    SDL_RenderPresent(gpu_.renderer());
    shown_ = list;
    isStale_ = false;
    ++framesDrawn_;
  }
  followFocus();
  return true;
}

int Window::untilNextFrame() const {
  if (!isOpen_ || isStale_) return 0;
  float spent = static_cast<float>(SDL_GetTicks64() - lastStep_);  // in ms
  float wait = INFINITY;
  if (drewLast_) {
    wait = kShortestFrame - spent;
  } else if (onFrame) {
    wait = kFrameInterval - spent;
  }
  if (stage_.focus()) wait = std::min(wait, 1000 * stage_.focus()->untilBlink());
  if (std::isinf(wait)) return -1;
  return static_cast<int>(std::ceil(std::max(wait, 0.0F)));
}

void Window::run() {
  while (step()) {
    if (int wait = untilNextFrame(); wait != 0) SDL_WaitEventTimeout(nullptr, wait);
  }
}

bool Window::handle(const SDL_Event& event) {
  constexpr float kWheelStep = 80;
  if (Uint32 id = windowOf(event); id != 0 && id != SDL_GetWindowID(gpu_.window())) return false;
  auto at = [this](float x, float y) { return view().undo({x, y}).value_or(Vec()); };
  TypingTarget* focus = stage_.focus();
  switch (event.type) {
    case SDL_QUIT:
      close();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) close();
      isStale_ = true;
      return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      isStale_ = true;
      return false;            // the game's own renderers need to know too
    case SDL_MOUSEBUTTONDOWN:  // SDL reports the first finger as the left button
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      stage_.touch(event.button.state ? Touch::began : Touch::ended, at(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      stage_.touch(Touch::moved, at(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEWHEEL: {
      SDL_Point mouse;
      SDL_GetMouseState(&mouse.x, &mouse.y);
      if (event.wheel.y == 0) {
        stage_.wheel(at(mouse.x, mouse.y), kX, kWheelStep * event.wheel.preciseX);
      } else {
        stage_.wheel(at(mouse.x, mouse.y), kY, -kWheelStep * event.wheel.preciseY);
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
    SDL_Rect area{static_cast<int>(caret.left), static_cast<int>(caret.top), static_cast<int>(std::ceil(caret.width())),
                  static_cast<int>(std::ceil(caret.height()))};
    if (!SDL_RectEquals(&area, &inputArea_)) SDL_SetTextInputRect(&area);
    inputArea_ = area;
  }
}

Transform Window::view(bool inPixels) const {
  SDL_Point size;
  (inPixels ? SDL_GL_GetDrawableSize : SDL_GetWindowSize)(gpu_.window(), &size.x, &size.y);
  Vec window{static_cast<float>(size.x), static_cast<float>(size.y)}, screen = stage_.size();
  float scale = std::min(window.x / screen.x, window.y / screen.y);
  return Transform::zoom(scale, (window - screen * scale) * 0.5F);
}

}  // namespace sdl
