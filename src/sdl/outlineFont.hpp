#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "display/font.hpp"
#include "sdl/glyphAtlas.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphRec_;

namespace sdl {

/// A TrueType or OpenType font, read by FreeType. It is unhinted, so a text keeps its proportions at any scale.
class OutlineFont : public display::Typeface {
 public:
  /// No glyph is rasterised whose outline is wider or higher than this many times the size it is drawn at, which
  /// leaves room for tall accents and long ligatures.
  static constexpr int kLargestEms = 4;
  /// Nor one whose bitmap would be wider or higher than this: the glyph atlas's side, less its padding.
  static constexpr int kLargestSide = GlyphAtlas::kSide - 2 * GlyphAtlas::kMargin;

  /// A character that it lacks, or whose glyph is too large, comes from `fallback`, if there is one; the first glyph
  /// too large gives a warning that names the font. Throws std::runtime_error for a corrupt font.
  OutlineFont(std::string bytes, const display::Typeface* fallback, std::string name);

  float advance(char32_t code, float size) const override;
  display::GlyphImage rasterise(char32_t code, float size, float outline) const override;

 private:
  struct Done {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  /// Whether the glyph lies within the bounds above, once fattened by `outline`. If not, it warns.
  bool fits(FT_GlyphRec_*& glyph, float size, float outline) const;
  /// A code point's advance in font units, which serve every size, or NaN where the fallback gives it.
  float unitsOf(char32_t code) const;

  /// The advances looked up, each in the slot of its code's last bits, so that whatever the texts hold the font keeps
  /// this many at most. Made on the first.
  struct Advance {
    char32_t code;
    float units;
  };
  static constexpr std::size_t kAdvanceSlots = 1 << 14;
  mutable std::unique_ptr<Advance[]> advances_;

  std::string bytes_, name_;
  const display::Typeface* fallback_;
  mutable bool hasWarned_ = false;
  std::unique_ptr<FT_LibraryRec_, Done> library_;
  std::unique_ptr<FT_FaceRec_, Done> face_;
};

}  // namespace sdl
