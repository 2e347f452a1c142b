#include "sdl/camera.hpp"

#include <stdexcept>

#include "display/log.hpp"
#include "display/resources.hpp"

namespace sdl {

const display::Bitmap& Camera::shoot(display::Stage& stage) {
  display::GameCall call("sdl::Camera::shoot");
  const display::Vec size = stage.size();
  // A stage's sides are positive and finite, but may be of any size.
  const auto largest = static_cast<float>(renderer_.largestTexture());
  if (!(size.x >= 1 && size.y >= 1 && size.x <= largest && size.y <= largest)) {
    using display::logNumber;
    throw std::invalid_argument("can't take a picture of a stage of " + logNumber(size.x) + " x " + logNumber(size.y) +
                                ": a picture's sides are from 1 to " + logNumber(largest) +
                                " pixels, a pixel to a design unit");
  }
  int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  // A film lost with the GPU's textures goes only once the renderer's have gone, and before the new one is made.
  if (renderer_.letGoOfLostTextures()) film_.reset();
  if (!film_ || width != picture_.width || height != picture_.height) {
    film_ = gpu_.newTexture(width, height, SDL_TEXTUREACCESS_TARGET);
    if (!film_) fail("no texture of the screen's size");
    picture_ = display::Bitmap(width, height);
  }
  SDL_SetRenderTarget(gpu_.renderer(), film_.get());
  const display::epoch::Stamp drawnAt = display::artNow();
  // The same stage gives the same picture, whatever was shot before.
  renderer_.forgetThePast();
  renderer_.play(stage.frame(), stage.size(), {});
  // A picture that fails as it is first drawn has a stand-in from then on, which the frame then draws.
  if (!display::isArtAsAt(drawnAt, display::epoch::dependsOn::kArtDrawn)) {
    renderer_.forgetThePast();
    renderer_.play(stage.frame(), stage.size(), {});
  }
  if (SDL_RenderReadPixels(gpu_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture_.pixels.data(), 4 * width) != 0) {
    fail("can't read the picture back");
  }
  return picture_;
}

}  // namespace sdl
