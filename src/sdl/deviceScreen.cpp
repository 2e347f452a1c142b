/*
 * Fits a stage to its window while that fills a screen; the caller's optional carries the earlier
 * shape from call to call.
 */
#include "sdl/deviceScreen.hpp"

#include <string_view>
#include <utility>

namespace sdl {

bool fillsScreen(SDL_Window* window) {
  std::string_view platform = SDL_GetPlatform();
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 || platform == "Android" || platform == "iOS";
}

void fitToDevice(display::Stage& stage, SDL_Window* window) {
  // Empty at each call, so this overload never restores a shape.
  std::optional<display::Vec> windowedShape;
  fitToDevice(stage, window, windowedShape);
}

void fitToDevice(display::Stage& stage, SDL_Window* window, std::optional<display::Vec>& windowedShape) {
  if (!fillsScreen(window)) {
    // Emptied as it is used, so the shape is restored only once.
    if (windowedShape) stage.resize(*std::exchange(windowedShape, std::nullopt));
    return;
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width <= 0 || height <= 0) return;
  // Only the first call keeps it: a later one would store the fitted shape instead.
  if (!windowedShape) windowedShape = stage.size();
  stage.resize(display::Stage::fitting({static_cast<float>(width), static_cast<float>(height)}));
}

}  // namespace sdl
