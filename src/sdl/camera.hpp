#pragma once

#include "display/stage.hpp"
#include "sdl/renderer.hpp"

namespace sdl {

/// Takes pictures of a stage, a pixel to a design unit. It needs no display: beside an open Window it shares that
/// window's video, and where no video runs yet it starts SDL's offscreen driver, on which no Window can open while it
/// lives.
class Camera {
 public:
  /// Throws std::runtime_error if there is no GPU driver.
  Camera() : gpu_(Gpu::kOffscreen, {1, 1}), renderer_(gpu_) {}

  /// The stage's next frame, with no time passed, the same whatever was shot before. It is good until the next call.
  /// A pixel of the picture is a whole design unit of the stage: throws std::invalid_argument, giving the sides, for a
  /// stage smaller than a pixel or larger than the GPU's largest texture on a side.
  const display::Bitmap& shoot(display::Stage& stage);

  const Renderer& renderer() const { return renderer_; }

 private:
  Gpu gpu_;
  Renderer renderer_;
  Owner<SDL_Texture> film_;
  display::Bitmap picture_;
};

}  // namespace sdl
