#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "display/bitmap.hpp"
#include "display/geometry.hpp"
#include "sdl/handles.hpp"

namespace sdl {

/// One of SDL's hints at the value that the layer would like, for as long as it lives, unless the game or the
/// environment has set it: then it stays as they set it, and what the layer can't do with theirs is said once in the
/// log. A hint that the game sets meanwhile stands too, even at the layer's value. Those alive for one hint share the
/// layer's value: it stays while any of them lives, and goes with the last, leaving the hint as the game had it.
/// They may be made and freed on any threads at once, as Gpus are.
class DefaultHint {
 public:
  /// `lost` says what the layer can't do while the hint is otherwise: "the window shows no candidates".
  DefaultHint(const char* name, const char* value, const char* lost = nullptr);
  DefaultHint(const DefaultHint&) = delete;
  DefaultHint& operator=(const DefaultHint&) = delete;
  ~DefaultHint();

 private:
  const char* name_;
  const char* value_;
  bool isHolding_ = false;  ///< among those that keep the layer's value
};

/// An SDL window and its renderer, drawn on with batches of quads. All alpha on the GPU is premultiplied.
class Gpu {
 public:
  enum Surface { kWindow, kOffscreen };
  enum Blend {
    kOver,
    kKeepByAlpha,  ///< keeps as much of what is there as the texture is opaque
  };
  struct Corner {
    display::Vec position;  ///< in pixels
    display::Vec uv;
    display::Rgba color{255, 255, 255, 255};
  };

  /// A window is as large as fits on the desktop, up to `size`. Throws std::runtime_error if there is no driver.
  ///
  /// The GPU shares SDL's video with the game and whatever else uses it: where none runs yet it starts it (for an
  /// offscreen surface, on SDL's offscreen driver unless `SDL_VIDEODRIVER` names another), and the last of its users
  /// to go stops it, unless a Window has opened since it started (see Window). Audio, timers and the rest of SDL are
  /// left alone, and so are the game's hints: the renderer is of the driver that the game names, if it can blend masks,
  /// and else of OpenGL ES 2.
  ///
  /// Gpus for offscreen surfaces (cameras) may be made, used and freed on several threads at once, each Gpu on one:
  /// what they share of SDL, its video and its hints, changes under a lock. A window's Gpu, which pumps SDL's events
  /// and may share its video with cameras, belongs to the thread that made it, and so do cameras made beside it.
  Gpu(Surface surface, display::Vec size);
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  virtual ~Gpu();

  /// Held while SDL's video, its windows, renderers and hints change: SDL guards none of them.
  static std::recursive_mutex& videoLock();

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

  /// Null if the GPU can't hold it, which may be for a moment only: memory short. Virtual for a GPU that refuses
  /// textures at will, as a test makes.
  virtual Owner<SDL_Texture> newTexture(int width, int height, SDL_TextureAccess access, Blend blend = kOver);
  void upload(SDL_Texture* texture, int x, int y, display::Bitmap bitmap);

  /// Adds a quad, clockwise from its top-left corner, to the batch. Without a texture it is a plain colour.
  void quad(SDL_Texture* texture, const Corner (&corners)[4]);
  /// Hands the batch to SDL; due before a texture in it changes, and before the target or the clip does.
  void flush();
  /// Shows the frame drawn on the window, and hands it to the GPU whole.
  void present();

  /// How many times SDL has said that the GPU lost its textures (`SDL_RENDER_DEVICE_RESET`, as a context lost in the
  /// background leaves them) or what its render targets held (`SDL_RENDER_TARGETS_RESET`), since the Gpu was made.
  /// Counted as SDL queues the event, on whatever thread that is: each texture made before is to be made again.
  std::uint64_t resets() const { return resets_; }
  /// Counts a reset that SDL's queue never saw, as one that a game hands its window itself.
  void noteReset() { ++resets_; }

 private:
  /// One user of SDL's video subsystem, which SDL counts.
  struct Video {
    explicit Video(Surface surface);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  /// Locked while the Gpu is made and freed.
  std::unique_lock<std::recursive_mutex> changing_{videoLock()};
  Video video_;
  Owner<SDL_Window> window_;
  Owner<SDL_Renderer> renderer_;
  std::atomic<std::uint64_t> resets_ = 0;
  /// The GL's glFinish, for a window that nobody sees, whose frames are finished as they are presented (present).
  void (*finish_)() = nullptr;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batch_;
};

}  // namespace sdl
