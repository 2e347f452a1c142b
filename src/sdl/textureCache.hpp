#pragma once

#include <map>

#include "display/picture.hpp"
#include "sdl/gpu.hpp"

namespace sdl {

/// The textures of pictures, each decoded as it is first asked for. Beyond its budget it lets go of those that have
/// been unused for longest.
class TextureCache {
 public:
  enum Use { kImage, kMask };

  explicit TextureCache(Gpu& gpu, std::size_t budgetInBytes = 128 << 20) : gpu_(gpu), budget_(budgetInBytes) {}

  /// Null if the picture can't be had. The texture is good until the next call.
  SDL_Texture* get(const display::Picture& picture, Use use);
  void clear();
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Owner<SDL_Texture> texture;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };

  Entry load(const display::Picture& picture, Use use);
  void makeRoom(std::size_t wanted);
  /// The GPU's, which a picture must not exceed.
  int largestSide();

  Gpu& gpu_;
  std::size_t budget_, bytes_ = 0;
  std::uint64_t uses_ = 0;
  int largestSide_ = 0;
  std::map<std::pair<const display::Picture*, Use>, Entry> entries_;
};

}  // namespace sdl
