#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "display/geometry.hpp"

namespace display {

/// A bitmap font's description in the text .fnt format. Lengths are in the pixels of its pages.
struct FntFile {
  struct Character {
    int page;
    Box source;
    Vec offset;
    float advance;
  };

  /// Throws std::runtime_error, saying what is wrong. Every character's page is among `pages`.
  static FntFile parse(std::string_view text);

  float size = 0, lineHeight = 0;
  /// File names, relative to the .fnt file.
  std::map<int, std::string> pages;
  std::unordered_map<char32_t, Character> characters;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace display
