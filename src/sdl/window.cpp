#include "sdl/window.hpp"

#include <algorithm>
#include <utility>

namespace sdl {

using namespace display;

void Window::run() {
  constexpr Uint64 kShortestFrame = 8, kLongestFrame = 100;  // in ms; not every driver waits for the display
  for (Uint64 last = SDL_GetTicks64(); isOpen_;) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    Uint64 now = SDL_GetTicks64();
    renderer_.play(stage_.frame(std::min(now - std::exchange(last, now), kLongestFrame) / 1000.0F), stage_.size(),
                   view(true));
    followFocus();
    SDL_RenderPresent(gpu_.renderer());
    if (Uint64 spent = SDL_GetTicks64() - now; spent < kShortestFrame) SDL_Delay(kShortestFrame - spent);
  }
}

void Window::handle(const SDL_Event& event) {
  constexpr float kWheelStep = 80;
  auto at = [this](float x, float y) { return view().undo({x, y}).value_or(Vec()); };
  switch (event.type) {
    case SDL_QUIT:
      return close();
    case SDL_MOUSEBUTTONDOWN:  // SDL reports the first finger as the left button
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return stage_.touch(event.button.state ? Touch::began : Touch::ended, at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return stage_.touch(Touch::moved, at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: {
      SDL_Point mouse;
      SDL_GetMouseState(&mouse.x, &mouse.y);
      if (event.wheel.y == 0) return stage_.wheel(at(mouse.x, mouse.y), kX, kWheelStep * event.wheel.preciseX);
      return stage_.wheel(at(mouse.x, mouse.y), kY, -kWheelStep * event.wheel.preciseY);
    }
    case SDL_TEXTINPUT:
      if (stage_.focus()) stage_.focus()->type(event.text.text);
      return;
    case SDL_TEXTEDITING:
      if (stage_.focus()) stage_.focus()->compose(event.edit.text);
      return;
    case SDL_KEYDOWN:
      return press(event.key.keysym.sym);
  }
}

void Window::press(SDL_Keycode key) {
  constexpr std::pair<SDL_Keycode, Key> kEditingKeys[] = {
      {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},  {SDLK_LEFT, Key::left},
      {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},     {SDLK_END, Key::end},
      {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter}};
  for (auto [code, meaning] : kEditingKeys) {
    if (code == key && stage_.focus()) return stage_.focus()->press(meaning);
  }
  onKey(key);
}

void Window::followFocus() {
  if (stage_.focus()) {
    Box field = view()(stage_.focusBox());
    SDL_Rect area{static_cast<int>(field.left), static_cast<int>(field.top), static_cast<int>(field.width()),
                  static_cast<int>(field.height())};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  } else if (SDL_IsTextInputActive()) {
    SDL_StopTextInput();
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
