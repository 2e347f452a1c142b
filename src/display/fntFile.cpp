#include "display/fntFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace display {
namespace {

/// Takes from `text` what precedes the first of `ends`, and drops that end.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

/// One line: `char id=65 x=2 ...`.
class Record {
 public:
  explicit Record(std::string_view line) : type(takeUntil(line, " \t")) {
    while (!line.empty()) {
      std::string_view key = takeUntil(line, "= \t");
      if (key.empty()) continue;
      bool isQuoted = line.starts_with('"');
      line.remove_prefix(isQuoted);
      values_.emplace(key, takeUntil(line, isQuoted ? "\"" : " \t"));
    }
  }

  std::string_view text(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? "0" : found->second;
  }

  /// 0 if the key is absent; a fraction is cut off.
  int whole(std::string_view key) const {
    std::string_view digits = text(key);
    int value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
      throw std::runtime_error(std::string(key) + " is not a number");
    }
    return value;
  }
  float length(std::string_view key) const { return static_cast<float>(whole(key)); }

  std::string_view type;

 private:
  std::map<std::string_view, std::string_view> values_;
};

}  // namespace

FntFile FntFile::parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  FntFile font;
  while (!text.empty()) {
    Record line(takeUntil(text, "\r\n"));
    if (line.type == "info") {
      font.size = std::abs(line.length("size"));
    } else if (line.type == "common") {
      font.lineHeight = line.length("lineHeight");
    } else if (line.type == "page") {
      font.pages[line.whole("id")] = line.text("file");
    } else if (line.type == "char") {
      font.characters[line.whole("id")] = {
          line.whole("page"),
          Box::at({line.length("x"), line.length("y")}, {line.length("width"), line.length("height")}),
          {line.length("xoffset"), line.length("yoffset")},
          line.length("xadvance")};
    } else if (line.type == "kerning") {
      font.kernings[{line.whole("first"), line.whole("second")}] = line.length("amount");
    }
  }

  if (font.lineHeight <= 0 || font.characters.empty()) throw std::runtime_error("not a font in the text .fnt format");
  if (font.size == 0) font.size = font.lineHeight;
  for (const auto& [code, character] : font.characters) {
    if (!font.pages.contains(character.page)) throw std::runtime_error("a character lies on a page that is not listed");
  }
  return font;
}

}  // namespace display
