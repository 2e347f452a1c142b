#pragma once

#include "display/fntFile.hpp"
#include "display/font.hpp"

namespace display {

/// A font of ready-coloured pictures. A character that it lacks comes from `fallback`.
class BitmapFont : public Font {
 public:
  /// `pages` has a picture for each of the file's pages.
  BitmapFont(FntFile file, std::map<int, const Picture*> pages, const Font& fallback)
      : file_(std::move(file)), pages_(std::move(pages)), fallback_(fallback) {}

  float lineHeight(float size) const override { return file_.lineHeight * size / file_.size; }
  float advance(char32_t code, float size) const override;
  float kerning(char32_t first, char32_t second, float size) const override;
  bool kerns() const override { return !file_.kernings.empty(); }
  void draw(const Canvas& canvas, char32_t code, Vec corner, float size, const Ink& ink) const override;

 private:
  FntFile file_;
  std::map<int, const Picture*> pages_;
  const Font& fallback_;
};

}  // namespace display
