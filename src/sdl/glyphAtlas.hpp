#pragma once

#include <map>

#include "display/font.hpp"
#include "sdl/gpu.hpp"

namespace sdl {

/// One texture of rasterised glyphs, filled shelf by shelf and begun afresh when it is full. Where a glyph stands in it
/// depends on the glyphs asked for before it, and filtering lets the place show at its edges: so a picture that must
/// come out the same whatever was drawn before it restarts the filling first.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  /// The clear pixels kept all round each glyph in the texture.
  static constexpr int kMargin = 2;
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

  /// Throws std::runtime_error if the GPU has no room for its texture.
  explicit GlyphAtlas(Gpu& gpu);

  /// The glyph's place, which is good until the next call. Only while there is a texture.
  Glyph get(const Key& key);
  /// Null once it has been let go of, until `makeTexture` makes one again.
  SDL_Texture* texture() const { return texture_.get(); }
  /// Lets go of the texture, as one that the GPU lost or that memory wants, and of every glyph's place in it.
  void letGoOfTexture();
  /// Makes the texture again if it has none, to be filled afresh. Gives whether there is one; if the GPU refuses it,
  /// it says so once.
  bool makeTexture();
  /// Lets go of the glyphs kept rasterised, which are rasterised again if the texture is filled afresh. Gives their
  /// bytes.
  std::size_t giveBack();
  /// Forgets everything, as for other typefaces.
  void clear();
  /// Fills the texture afresh from its first corner, in the order that glyphs are asked for from now on. What was
  /// rasterised is kept, and only uploaded again.
  void restart();
  /// How many glyphs have been rasterised so far.
  std::size_t rasterised() const { return rasterised_; }
  /// How many times it has run full.
  std::size_t filled() const { return filled_; }

 private:
  Glyph add(const display::GlyphImage& image);

  Gpu& gpu_;
  Owner<SDL_Texture> texture_;
  std::map<Key, Glyph> glyphs_;  ///< where they stand now
  std::map<Key, display::GlyphImage> images_;
  int x_ = 0, shelfTop_ = 0, shelfBottom_ = 0;
  std::size_t keptBytes_ = 0;
  std::size_t rasterised_ = 0, filled_ = 0;
  bool hasSaidRefusal_ = false;
};

}  // namespace sdl
