#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/geometry.hpp"

namespace display {

/// What is wrong in a file, line by line: the first few lines are named, and the rest only counted, so that a file of
/// any length costs a few strings.
class Complaints {
 public:
  static constexpr std::size_t kNamed = 3;

  /// A line may come in any order: the earliest are the ones named.
  void add(int line, std::string_view what);
  /// How many lines have been complained of.
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Each "line 4: id=-5 is beyond 0 to 1114111", in order.
  std::vector<std::string> named() const;
  /// The named ones, and how many more there are: "line 4: ...; line 6: ...; line 7: ...; and 2 more lines".
  std::string summary() const;

 private:
  std::map<int, std::string> named_;
  std::size_t count_ = 0;
};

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
  /// range is left out, and told in `complaints`. Every character's page is among `pages`.
  static FntFile parse(std::string_view text);

  float size = 0, lineHeight = 0;
  /// File names, relative to the .fnt file.
  std::map<int, std::string> pages;
  std::unordered_map<char32_t, Character> characters;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  Complaints complaints;
};

}  // namespace display
