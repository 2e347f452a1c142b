#pragma once

#include <SDL.h>

#include <optional>

#include "display/stage.hpp"

namespace sdl {

/// Whether `window` fills a screen, as every window on a phone does.
bool fillsScreen(SDL_Window* window);

/// Where `window` fills a screen, gives the stage that screen's shape (display::Stage::fitting), so that trees built
/// from then on lay out for the device. Elsewhere the window took the stage's size, and this leaves it.
void fitToDevice(display::Stage& stage, SDL_Window* window);
/// As above, for a window that may stop filling the screen, as one made full screen on a desktop does: the stage then
/// gets back the shape that it had in the window. `windowedShape` keeps that shape while the window fills the screen.
void fitToDevice(display::Stage& stage, SDL_Window* window, std::optional<display::Vec>& windowedShape);

}  // namespace sdl
