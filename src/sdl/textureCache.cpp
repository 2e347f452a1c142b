#include "sdl/textureCache.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "display/log.hpp"
#include "display/maskedGroup.hpp"
#include "display/resources.hpp"

namespace sdl {
namespace {

std::string inMegabytes(std::size_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }

/// What a picture will hold once decoded, from its header.
std::size_t decodedSize(const display::Picture& picture) {
  if (picture.path.empty()) return picture.builtIn.pixels.size() * sizeof(display::Rgba);
  return static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y) * sizeof(display::Rgba);
}

}  // namespace

void TextureCache::beginFrame() {
  ++frame_;
  frameBytes_ = 0;
}

TextureCache::Found TextureCache::get(const display::Picture& picture, Use use) {
  auto found = entries_.find({&picture, use});
  std::size_t wanted = found != entries_.end() ? found->second.bytes : decodedSize(picture);
  if (found == entries_.end() || found->second.frame != frame_) {
    // The stand-in's own shapes are the engine's, and a few kB.
    if (!picture.path.empty() && frameBytes_ + wanted > frameBudget_) {
      if (overFrameBudget_.insert(picture.path).second) {
        display::log("warning: " + picture.path + ": its " + inMegabytes(wanted) + " of pixels would take the " +
                     "screen's pictures past the " + inMegabytes(frameBudget_) + " that they may hold together");
      }
      return {nullptr, true};
    }
    frameBytes_ += wanted;
  }
  if (found == entries_.end()) found = entries_.emplace(std::pair(&picture, use), load(picture, use)).first;
  found->second.lastUse = ++uses_;
  found->second.frame = frame_;
  return {found->second.texture.get(), false};
}

void TextureCache::clear() {
  gpu_.flush();
  entries_.clear();
  bytes_ = 0;
}

TextureCache::Entry TextureCache::load(const display::Picture& picture, Use use) {
  display::Bitmap bitmap = display::resources().pixelsOf(picture, largestSide());
  if (bitmap.pixels.empty()) return {};
  if (use == kMask) display::turnIntoMask(bitmap);

  std::size_t size = bitmap.pixels.size() * sizeof(display::Rgba);
  makeRoom(size);
  auto texture = gpu_.newTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC,
                                 use == kMask ? Gpu::kKeepByAlpha : Gpu::kOver);
  if (!texture) {
    display::log("warning: " + picture.path + ": " + SDL_GetError());
    return {};
  }
  gpu_.upload(texture.get(), 0, 0, std::move(bitmap));
  bytes_ += size;
  return {std::move(texture), size};
}

int TextureCache::largestSide() {
  if (largestSide_ == 0) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gpu_.renderer(), &info);
    largestSide_ = std::min(info.max_texture_width, info.max_texture_height);
    if (largestSide_ <= 0) largestSide_ = std::numeric_limits<int>::max();
  }
  return largestSide_;
}

void TextureCache::makeRoom(std::size_t wanted) {
  while (bytes_ > 0 && bytes_ + wanted > budget_) {
    auto stalest = entries_.end();
    for (auto each = entries_.begin(); each != entries_.end(); ++each) {
      bool isStale = each->second.frame != frame_;
      if (isStale && (stalest == entries_.end() || each->second.lastUse < stalest->second.lastUse)) stalest = each;
    }
    if (stalest == entries_.end()) {
      if (!std::exchange(hasSaidBudgetIsShort_, true)) {
        display::log("warning: a frame draws more than the " + inMegabytes(budget_) +
                     " of textures that the GPU is given, and keeps them all while it lasts");
      }
      return;
    }
    gpu_.flush();
    bytes_ -= stalest->second.bytes;
    entries_.erase(stalest);
  }
}

}  // namespace sdl
