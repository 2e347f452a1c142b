// Owners for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace sdl {

struct Destroy {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owner = std::unique_ptr<T, Destroy>;

[[noreturn]] inline void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Takes what an SDL call made, or throws `failure` with SDL's reason.
template <class T>
Owner<T> own(T* made, const char* failure) {
  if (!made) fail(failure);
  return Owner<T>(made);
}

/// Sets one of SDL's hints for as long as it lives, then gives back what the game had. A hint from the environment
/// stands.
class HintForNow {
 public:
  HintForNow(const char* name, const char* value) : name_(name) {
    const char* was = SDL_GetHint(name);
    if (was && !SDL_getenv(name)) was_ = was;
    SDL_SetHint(name, value);
  }
  HintForNow(const HintForNow&) = delete;
  HintForNow& operator=(const HintForNow&) = delete;
  ~HintForNow() { was_ ? SDL_SetHint(name_, was_->c_str()) : SDL_ResetHint(name_); }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

}  // namespace sdl
