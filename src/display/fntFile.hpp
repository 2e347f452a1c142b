#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/geometry.hpp"

namespace display {

/// A bitmap font's description in the text .fnt format. Lengths are in the pixels of its pages.
struct FntFile {
  struct Character {
    int page;
    Box source;
    Vec offset;
    float advance;
    int line;  ///< where the file describes it
  };

  /// Throws std::runtime_error, saying what is wrong, if the text holds no font. Otherwise a line with a value out of
  /// range is left out, and said in `complaints`. Every character's page is among `pages`.
  static FntFile parse(std::string_view text);

  float size = 0, lineHeight = 0;
  /// File names, relative to the .fnt file.
  std::map<int, std::string> pages;
  std::unordered_map<char32_t, Character> characters;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  /// Each names a line, in order: "line 4: id=-5 is beyond 0 to 1114111".
  std::vector<std::string> complaints;
};

/// The first few complaints, and how many more there are.
std::string summary(const std::vector<std::string>& complaints);

}  // namespace display
