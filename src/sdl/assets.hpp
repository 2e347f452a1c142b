#pragma once

#include <filesystem>

#include "display/resources.hpp"

namespace sdl {

/// The game's art and fonts, read from the folder that holds "assets/". No path leads out of it.
class Assets : public display::Resources {
 public:
  /// Without a folder all art is stand-ins. Throws std::runtime_error if the folder or the system font is missing.
  explicit Assets(const std::filesystem::path& folder = {});

  bool hasArt() const override { return !folder_.empty(); }
  void findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const override;

 protected:
  std::string readFile(std::string_view path) override;
  display::Bitmap decodeImage(std::string_view bytes) override;
  std::unique_ptr<display::Typeface> decodeTypeface(std::string bytes) override;
  const display::Typeface& systemTypeface() override { return *systemTypeface_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<display::Typeface> systemTypeface_;
};

}  // namespace sdl
