#include "sdl/glyphAtlas.hpp"

#include <algorithm>
#include <utility>

namespace sdl {
namespace {

using display::Bitmap;

/// With a clear pixel all round, so that filtering picks up nothing of the neighbours.
Bitmap padded(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) result.at(x + 1, y + 1) = bitmap.at(x, y);
  }
  return result;
}

display::Vec toVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

GlyphAtlas::GlyphAtlas(Gpu& gpu) : gpu_(gpu), texture_(gpu.newTexture(kSide, kSide, SDL_TEXTUREACCESS_STATIC)) {
  if (!texture_) fail("no texture for glyphs");
}

GlyphAtlas::Glyph GlyphAtlas::get(const Key& key) {
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  ++rasterised_;
  Glyph glyph = add(key.typeface->rasterise(key.code, key.size, key.outline));
  glyphs_.emplace(key, glyph);
  return glyph;
}

void GlyphAtlas::clear() {
  gpu_.flush();
  glyphs_.clear();
  x_ = shelfTop_ = shelfBottom_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::add(const display::GlyphImage& image) {
  if (image.bitmap.width + 2 > kSide || image.bitmap.height + 2 > kSide) return {};
  Bitmap bitmap = padded(image.bitmap);
  if (x_ + bitmap.width > kSide) {
    x_ = 0;
    shelfTop_ = shelfBottom_;
  }
  if (shelfTop_ + bitmap.height > kSide) clear();

  display::Vec size = toVec(bitmap.width, bitmap.height);
  Glyph glyph{display::Box::at(image.corner - toVec(1, 1), size), display::Box::at(toVec(x_, shelfTop_), size)};
  int left = std::exchange(x_, x_ + bitmap.width);
  shelfBottom_ = std::max(shelfBottom_, shelfTop_ + bitmap.height);
  gpu_.upload(texture(), left, shelfTop_, std::move(bitmap));
  return glyph;
}

}  // namespace sdl
