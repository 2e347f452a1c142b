/*
 * Turns single code points into advances and white glyph images through FreeType, and hands over
 * to a second typeface what the loaded font can't give. Both public calls start from the glyph
 * index: 0, for a character that the font lacks, goes to the fallback if there is one, and
 * otherwise stands for the font's own missing-glyph shape. Measuring works in unscaled font units
 * and never sets the face's size, while drawing sets it on each call. A glyph being drawn is
 * loaded, checked and outlined in one step, rendered, then copied into a bitmap.
 */
#include "sdl/outlineFont.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "display/log.hpp"

namespace sdl {
namespace {

// FreeType takes sizes and stroke radii in 64ths of a pixel: 1.5 becomes 96.
long in64ths(float pixels) { return std::lround(64 * pixels); }

// Replaces the glyph behind the reference with its stroked outer border, so a caller must go on
// with the new pointer. The outline is the stroke's radius: 2 pixels widen a shape by about 4.
void fatten(FT_Library library, FT_Glyph& glyph, float outline) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, in64ths(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

// The offset's y is negated because FreeType counts `top` upwards from the baseline: a `top` of 10
// gives -10. Rows are stepped by pitch, which may exceed the width.
display::GlyphImage imageOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  display::Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
  }
  return {std::move(bitmap), {static_cast<float>(glyph.left), static_cast<float>(-glyph.top)}};
}

}  // namespace

OutlineFont::OutlineFont(std::string bytes, const display::Typeface* fallback, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), fallback_(fallback) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType doesn't start");
  library_.reset(library);
  FT_Face face = nullptr;
  // FreeType reads from this buffer without copying it, so bytes_ must stay unchanged for as long
  // as the face lives.
  FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0, &face);
  face_.reset(face);
  if (!face || !FT_IS_SCALABLE(face)) throw std::runtime_error("not a TrueType or OpenType font");
}

void OutlineFont::Done::operator()(FT_Library library) const { FT_Done_FreeType(library); }
// A face must go before its library, which holds because face_ is declared after library_ and
// members are destroyed in reverse.
void OutlineFont::Done::operator()(FT_Face face) const { FT_Done_Face(face); }

float OutlineFont::advance(char32_t code, float size) const {
  if (!advances_) {
    advances_ = std::make_unique<Advance[]>(kAdvanceSlots);
    // An empty slot holds a code whose last bits are not its own, so that no code finds it.
    for (std::size_t slot = 0; slot < kAdvanceSlots; ++slot) advances_[slot] = {~static_cast<char32_t>(slot), 0};
  }
  // Codes 0x41 and 0x4041 share slot 65, so each evicts the other and is looked up again.
  Advance& kept = advances_[code % kAdvanceSlots];
  if (kept.code != code) kept = {code, unitsOf(code)};
  // NaN is stored only when there is a fallback, so the pointer isn't null here.
  if (std::isnan(kept.units)) return fallback_->advance(code, size);
  return size * kept.units / face_->units_per_EM;
}

float OutlineFont::unitsOf(char32_t code) const {
  FT_UInt index = FT_Get_Char_Index(face_.get(), code);
  if (index == 0 && fallback_) return std::numeric_limits<float>::quiet_NaN();
  FT_Fixed units = 0;
  FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units);
}

display::GlyphImage OutlineFont::rasterise(char32_t code, float size, float outline) const {
  FT_UInt index = FT_Get_Char_Index(face_.get(), code);
  if (index == 0 && fallback_) return fallback_->rasterise(code, size, outline);

  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is a pixel, so `size` is the em's height in pixels.
  if (FT_Set_Char_Size(face_.get(), 0, in64ths(size), 72, 72) != 0 ||
      FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &glyph) != 0) {
    return {};
  }
  if (!fits(glyph, size, outline)) {
    FT_Done_Glyph(glyph);
    return fallback_ ? fallback_->rasterise(code, size, outline) : display::GlyphImage();
  }
  // The glyph, which its bitmap takes the place of, is freed however this ends, as where memory runs out while its
  // pixels are copied.
  struct Done {
    explicit Done(FT_Glyph& held) : glyph(held) {}
    Done(const Done&) = delete;
    Done& operator=(const Done&) = delete;
    ~Done() { FT_Done_Glyph(glyph); }
    FT_Glyph& glyph;
  } const done(glyph);
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0) return {};
  return imageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

// The ems are checked before stroking, so an oversized shape never reaches the stroker and the
// outline doesn't count towards them; the pixels are checked after, with the outline included. At
// size 20 the first bound is 64 * 4 * 20 = 5120, or 80 pixels.
bool OutlineFont::fits(FT_Glyph& glyph, float size, float outline) const {
  FT_BBox box;
  FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_SUBPIXELS, &box);  // in 64ths of a pixel
  double largest = 64.0 * kLargestEms * size;
  bool isInEms =
      static_cast<double>(box.xMax - box.xMin) <= largest && static_cast<double>(box.yMax - box.yMin) <= largest;
  if (isInEms && outline > 0) fatten(library_.get(), glyph, outline);
  FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
  if (isInEms && box.xMax - box.xMin <= kLargestSide && box.yMax - box.yMin <= kLargestSide) return true;
  // The same words whichever glyph comes first, so that workers drawing different texts say it alike.
  if (!std::exchange(hasWarned_, true)) {
    display::log("warning: " + name_ + ": a glyph larger than " + std::to_string(kLargestEms) +
                 " ems of its size or the " + std::to_string(kLargestSide) +
                 " pixels a side that the glyph atlas holds; the stand-in font draws such glyphs");
  }
  return false;
}

}  // namespace sdl
