#pragma once

#include <memory>
#include <string>

#include "display/font.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace sdl {

/// A TrueType or OpenType font, read by FreeType. It is unhinted, so a text keeps its proportions at any scale.
class OutlineFont : public display::Typeface {
 public:
  /// A character that it lacks comes from `fallback`, if there is one. Throws std::runtime_error for a corrupt font.
  OutlineFont(std::string bytes, const display::Typeface* fallback);

  float advance(char32_t code, float size) const override;
  display::GlyphImage rasterise(char32_t code, float size, float outline) const override;

 private:
  struct Done {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  std::string bytes_;
  const display::Typeface* fallback_;
  std::unique_ptr<FT_LibraryRec_, Done> library_;
  std::unique_ptr<FT_FaceRec_, Done> face_;
};

}  // namespace sdl
