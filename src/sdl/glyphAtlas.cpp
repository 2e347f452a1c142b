#include "sdl/glyphAtlas.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "display/log.hpp"

namespace sdl {
namespace {

using display::Bitmap;

/// A glyph is drawn with a clear pixel all round, and filtering reaches up to a pixel further where it is not drawn
/// exactly a pixel to a pixel: so it is uploaded with two, and picks up nothing of its neighbours, nor of what
/// stood in the texture before.
constexpr int kDrawnMargin = 1, kMargin = GlyphAtlas::kMargin;

Bitmap padded(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) result.at(x + kMargin, y + kMargin) = bitmap.at(x, y);
  }
  return result;
}

display::Vec toVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

GlyphAtlas::GlyphAtlas(Gpu& gpu) : gpu_(gpu), texture_(gpu.newTexture(kSide, kSide, SDL_TEXTUREACCESS_STATIC)) {
  if (!texture_) fail("no texture for glyphs");
}

void GlyphAtlas::letGoOfTexture() {
  restart();
  texture_.reset();
}

bool GlyphAtlas::makeTexture() {
  if (texture_) return true;
  texture_ = gpu_.newTexture(kSide, kSide, SDL_TEXTUREACCESS_STATIC);
  if (!texture_ && !std::exchange(hasSaidRefusal_, true)) {
    display::log(std::string("warning: the GPU refused the texture of glyphs (") + SDL_GetError() +
                 "): texts draw nothing until a later frame gets one");
  }
  return texture_ != nullptr;
}

std::size_t GlyphAtlas::giveBack() {
  images_.clear();
  return std::exchange(keptBytes_, 0);
}

GlyphAtlas::Glyph GlyphAtlas::get(const Key& key) {
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // What is kept of the glyphs rasterised: far more than a few screens use, and as much as one atlas holds.
  constexpr std::size_t kMostKept = std::size_t{4} * kSide * kSide;
  auto image = images_.find(key);
  if (image == images_.end()) {
    ++rasterised_;
    display::GlyphImage made = key.typeface->rasterise(key.code, key.size, key.outline);
    std::size_t bytes = made.bitmap.pixels.size() * sizeof(display::Rgba);
    if (keptBytes_ + bytes > kMostKept) {
      images_.clear();
      keptBytes_ = 0;
    }
    keptBytes_ += bytes;
    image = images_.emplace(key, std::move(made)).first;
  }
  Glyph glyph = add(image->second);
  glyphs_.emplace(key, glyph);
  return glyph;
}

void GlyphAtlas::clear() {
  restart();
  images_.clear();
  keptBytes_ = 0;
}

void GlyphAtlas::restart() {
  gpu_.flush();
  glyphs_.clear();
  x_ = shelfTop_ = shelfBottom_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::add(const display::GlyphImage& image) {
  if (image.bitmap.width + 2 * kMargin > kSide || image.bitmap.height + 2 * kMargin > kSide) return {};
  Bitmap bitmap = padded(image.bitmap);
  if (x_ + bitmap.width > kSide) {
    x_ = 0;
    shelfTop_ = shelfBottom_;
  }
  if (shelfTop_ + bitmap.height > kSide) {
    ++filled_;
    restart();
  }

  constexpr int kInset = kMargin - kDrawnMargin;
  display::Vec size = toVec(bitmap.width - 2 * kInset, bitmap.height - 2 * kInset);
  Glyph glyph{display::Box::at(image.corner - toVec(kDrawnMargin, kDrawnMargin), size),
              display::Box::at(toVec(x_ + kInset, shelfTop_ + kInset), size)};
  int left = std::exchange(x_, x_ + bitmap.width);
  shelfBottom_ = std::max(shelfBottom_, shelfTop_ + bitmap.height);
  gpu_.upload(texture(), left, shelfTop_, std::move(bitmap));
  return glyph;
}

}  // namespace sdl
