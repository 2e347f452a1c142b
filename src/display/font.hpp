#pragma once

#include "display/canvas.hpp"

namespace display {

/// Measures and draws single characters at any size.
class Font {
 public:
  virtual ~Font() = default;

  virtual float lineHeight(float size) const = 0;
  virtual float advance(char32_t code, float size) const = 0;
  /// What is added to the advance of `first` when `second` follows it.
  virtual float kerning(char32_t /*first*/, char32_t /*second*/, float /*size*/) const { return 0; }
  /// Whether `kerning` may give anything but 0: a layout then asks it of every pair of characters it sets.
  virtual bool kerns() const { return true; }
  /// `corner` is where the character's cell meets the top of its line.
  virtual void draw(const Canvas& canvas, char32_t code, Vec corner, float size, const Ink& ink) const = 0;
  /// Itself where it is a font of outlines, each of whose characters draws as one glyph (Typeface::penOf); else null.
  virtual const class Typeface* typeface() const { return nullptr; }
};

/// A character's shape in white.
struct GlyphImage {
  Bitmap bitmap;
  Vec corner;  ///< from the pen
};

/// A font of outlines, which a backend derives from. On its own it has a fixed pitch and no shapes.
class Typeface : public Font {
 public:
  /// The share of the em square above the baseline. Lines stand alike whichever file is loaded.
  static constexpr float kAscent = 0.86F;
  static constexpr float kLeading = 1.0F / 6;

  float lineHeight(float size) const final { return size + size * kLeading; }
  float advance(char32_t code, float size) const override { return code < 0x80 ? size / 2 : size; }
  float kerning(char32_t /*first*/, char32_t /*second*/, float /*size*/) const final { return 0; }
  bool kerns() const final { return false; }
  void draw(const Canvas& canvas, char32_t code, Vec corner, float size, const Ink& ink) const final {
    canvas.glyph(*this, code, penOf(corner, size), size, ink);
  }
  const Typeface* typeface() const final { return this; }
  /// Where the pen of a character whose cell meets the top of its line at `corner` stands, on its baseline.
  static Vec penOf(Vec corner, float size) { return corner + baselineOf(size); }
  static Vec baselineOf(float size) { return {0, size * (kLeading / 2 + kAscent)}; }

  /// `size` and `outline` are in pixels.
  virtual GlyphImage rasterise(char32_t /*code*/, float /*size*/, float /*outline*/) const { return {}; }
};

}  // namespace display
