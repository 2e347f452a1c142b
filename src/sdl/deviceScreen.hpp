#pragma once

#include <SDL.h>

#include "display/stage.hpp"

namespace sdl {

/// Whether `window` fills a screen, as every window on a phone does.
bool fillsScreen(SDL_Window* window);

/// Where `window` fills a screen, gives the stage that screen's shape (display::Stage::fitting), so that trees built
/// from then on lay out for the device. Elsewhere the window took the stage's size, and this leaves it.
void fitToDevice(display::Stage& stage, SDL_Window* window);

}  // namespace sdl
