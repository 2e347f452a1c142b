#include "sdl/camera.hpp"

#include <algorithm>
#include <stdexcept>

#include "display/log.hpp"
#include "display/resources.hpp"

namespace sdl {
namespace {

/// The longest side that a texture of `renderer` may have; where it doesn't say, that of the largest GPUs.
int largestSide(SDL_Renderer* renderer) {
  constexpr int kLargestKnown = 16384;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return kLargestKnown;
  int side = std::min(info.max_texture_width, info.max_texture_height);
  return side > 0 ? side : kLargestKnown;
}

}  // namespace

const display::Bitmap& Camera::shoot(display::Stage& stage) {
  display::GameCall call("sdl::Camera::shoot");
  const display::Vec size = stage.size();
  // A stage's sides are positive and finite, but may be of any size.
  const auto largest = static_cast<float>(largestSide(gpu_.renderer()));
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
  std::uint64_t revision = display::resources().revision();
  // The same stage gives the same picture, whatever was shot before.
  renderer_.forgetThePast();
  renderer_.play(stage.frame(), stage.size(), {});
  // A picture that fails as it is first drawn has a stand-in from then on.
  if (display::resources().revision() != revision) {
    renderer_.forgetThePast();
    renderer_.play(stage.frame(), stage.size(), {});
  }
  if (SDL_RenderReadPixels(gpu_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture_.pixels.data(), 4 * width) != 0) {
    fail("can't read the picture back");
  }
  return picture_;
}

}  // namespace sdl
