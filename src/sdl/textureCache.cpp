#include "sdl/textureCache.hpp"

#include <algorithm>
#include <limits>

#include "display/log.hpp"
#include "display/resources.hpp"

namespace sdl {
namespace {

/// A mask without transparency speaks through its brightness.
void turnIntoMask(display::Bitmap& bitmap) {
  if (std::ranges::any_of(bitmap.pixels, [](display::Rgba pixel) { return pixel.a < 255; })) return;
  for (display::Rgba& pixel : bitmap.pixels) pixel.a = (pixel.r + pixel.g + pixel.b) / 3;
}

}  // namespace

SDL_Texture* TextureCache::get(const display::Picture& picture, Use use) {
  auto found = entries_.find({&picture, use});
  if (found == entries_.end()) found = entries_.emplace(std::pair(&picture, use), load(picture, use)).first;
  found->second.lastUse = ++uses_;
  return found->second.texture.get();
}

void TextureCache::clear() {
  gpu_.flush();
  entries_.clear();
  bytes_ = 0;
}

TextureCache::Entry TextureCache::load(const display::Picture& picture, Use use) {
  display::Bitmap bitmap = display::resources().pixelsOf(picture, largestSide());
  if (bitmap.pixels.empty()) return {};
  if (use == kMask) turnIntoMask(bitmap);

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
    gpu_.flush();
    auto stalest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
    bytes_ -= stalest->second.bytes;
    entries_.erase(stalest);
  }
}

}  // namespace sdl
