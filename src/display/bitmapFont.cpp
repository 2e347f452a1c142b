/*
 * Measures and draws characters from a font file's pictures, scaled by `size / file_.size`; one
 * that the file lacks is both measured and drawn by the fallback, so that width and glyph agree.
 */
#include "display/bitmapFont.hpp"

namespace display {

float BitmapFont::advance(char32_t code, float size) const {
  auto found = file_.characters.find(code);
  return found == file_.characters.end() ? fallback_.advance(code, size) : found->second.advance * size / file_.size;
}

float BitmapFont::kerning(char32_t first, char32_t second, float size) const {
  auto found = file_.kernings.find({first, second});
  return found == file_.kernings.end() ? 0 : found->second * size / file_.size;
}

void BitmapFont::draw(const Canvas& canvas, char32_t code, Vec corner, float size, const Ink& ink) const {
  auto found = file_.characters.find(code);
  // Comes before the outline test, so that the fallback still receives an ink with an outline.
  if (found == file_.characters.end()) return fallback_.draw(canvas, code, corner, size, ink);
  if (ink.outline > 0) return;  // the pictures bring their own

  const FntFile::Character& character = found->second;
  float scale = size / file_.size;
  // From a file of size 32 drawn at 16, a 20 by 30 source covers 10 by 15.
  Box area = Box::at(corner + character.offset * scale, character.source.size() * scale);
  canvas.part(*pages_.at(character.page), character.source, area, ink.top);
}

}  // namespace display
