// Owners for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "sdl/lateWakes.hpp"

namespace sdl {

struct Destroy {
  void operator()(SDL_Window* window) const {
    forgiveLateWakes(window);
    SDL_DestroyWindow(window);
  }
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

}  // namespace sdl
