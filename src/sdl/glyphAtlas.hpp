#pragma once

#include <map>

#include "display/font.hpp"
#include "sdl/gpu.hpp"

namespace sdl {

/// One texture of rasterised glyphs, filled shelf by shelf and begun afresh when it is full.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  /// Larger glyphs are to be scaled up from this size.
  static constexpr float kLargestSize = 256;

  struct Key {
    const display::Typeface* typeface;
    char32_t code;
    float size, outline;  ///< in pixels

    auto operator<=>(const Key&) const = default;
  };
  struct Glyph {
    display::Box area;    ///< from the pen
    display::Box source;  ///< in the texture's pixels
  };

  explicit GlyphAtlas(Gpu& gpu);

  /// The glyph's place, which is good until the next call.
  Glyph get(const Key& key);
  SDL_Texture* texture() const { return texture_.get(); }
  void clear();
  /// How many glyphs have been rasterised so far.
  std::size_t rasterised() const { return rasterised_; }

 private:
  Glyph add(const display::GlyphImage& image);

  Gpu& gpu_;
  Owner<SDL_Texture> texture_;
  std::map<Key, Glyph> glyphs_;
  int x_ = 0, shelfTop_ = 0, shelfBottom_ = 0;
  std::size_t rasterised_ = 0;
};

}  // namespace sdl
