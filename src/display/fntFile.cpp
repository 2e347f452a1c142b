#include "display/fntFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace display {
namespace {

/// No length within a page goes beyond the largest picture.
constexpr int kLongest = 4096;
constexpr int kMostPages = 256, kLastCode = 0x10FFFF;

/// Takes from `text` what precedes the first of `ends`, and drops that end.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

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
  bool has(std::string_view key) const { return values_.contains(key); }

  /// 0 if the key is absent; a fraction is cut off. Throws BadLine for anything but a number from `least` to `most`.
  int whole(std::string_view key, int least, int most) const {
    std::string_view digits = text(key);
    const char* end = digits.data() + digits.size();
    int value = 0;
    auto [rest, error] = std::from_chars(digits.data(), end, value);
    if (error == std::errc() && rest != end && *rest == '.') {
      rest = std::find_if_not(rest + 1, end, [](char each) { return each >= '0' && each <= '9'; });
    }
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && rest == end && (value < least || value > most))) {
      throw BadLine(std::string(key) + "=" + std::string(digits) + " is beyond " + std::to_string(least) + " to " +
                    std::to_string(most));
    }
    if (error != std::errc() || rest != end)
      throw BadLine(std::string(key) + "=" + std::string(digits) + " is not a number");
    return value;
  }
  float length(std::string_view key, int least = -kLongest, int most = kLongest) const {
    return static_cast<float>(whole(key, least, most));
  }

  std::string_view type;

 private:
  std::map<std::string_view, std::string_view> values_;
};

}  // namespace

std::string summary(const std::vector<std::string>& complaints) {
  constexpr std::size_t kNamed = 3;
  std::string said;
  for (std::size_t i = 0; i < std::min(kNamed, complaints.size()); ++i) said += (i > 0 ? "; " : "") + complaints[i];
  if (complaints.size() > kNamed) said += "; and " + std::to_string(complaints.size() - kNamed) + " more lines";
  return said;
}

FntFile FntFile::parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  FntFile font;
  Vec pageSize{kLongest, kLongest};
  std::map<int, std::string> badLines;
  for (int number = 1; !text.empty(); ++number) {
    std::string_view raw = takeUntil(text, "\n");
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    Record line(raw);
    try {
      if (line.type == "info") {
        font.size = std::abs(line.length("size", -1024, 1024));
      } else if (line.type == "common") {
        float lineHeight = line.length("lineHeight", 0, 2048);
        Vec page = pageSize;
        for (auto [key, side] : {std::pair("scaleW", &page.x), {"scaleH", &page.y}}) {
          if (line.has(key)) *side = line.length(key, 1, kLongest);
        }
        font.lineHeight = lineHeight;
        pageSize = page;
      } else if (line.type == "page") {
        int id = line.whole("id", 0, kMostPages - 1);
        font.pages[id] = line.text("file");
      } else if (line.type == "char") {
        auto code = static_cast<char32_t>(line.whole("id", 0, kLastCode));
        Box source =
            Box::at({line.length("x", 0), line.length("y", 0)}, {line.length("width", 0), line.length("height", 0)});
        if (source.right > pageSize.x || source.bottom > pageSize.y)
          throw BadLine("the character lies outside its page");
        Character character{line.whole("page", 0, kMostPages - 1),
                            source,
                            {line.length("xoffset"), line.length("yoffset")},
                            line.length("xadvance", 0),
                            number};
        font.characters[code] = character;
      } else if (line.type == "kerning") {
        std::pair<char32_t, char32_t> pair(line.whole("first", 0, kLastCode), line.whole("second", 0, kLastCode));
        float amount = line.length("amount");
        font.kernings[pair] = amount;
      }
    } catch (const BadLine& reason) {
      badLines[number] = reason.what();
    }
  }

  std::erase_if(font.characters, [&](const auto& entry) {
    const Character& character = entry.second;
    if (font.pages.contains(character.page)) return false;
    badLines[character.line] = "the character lies on a page that is not listed";
    return true;
  });
  for (const auto& [line, what] : badLines) font.complaints.push_back("line " + std::to_string(line) + ": " + what);
  if (font.lineHeight <= 0) font.lineHeight = font.size;
  if (font.lineHeight <= 0 || font.characters.empty()) {
    std::string reason = "not a font in the text .fnt format";
    throw std::runtime_error(font.complaints.empty() ? reason : reason + ": " + summary(font.complaints));
  }
  if (font.size == 0) font.size = font.lineHeight;
  return font;
}

}  // namespace display
