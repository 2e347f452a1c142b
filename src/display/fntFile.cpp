/*
 * Turns the text of a bitmap font into its sizes, pages, characters and kernings, one line at a
 * time, going on past lines with bad values. A `Record` splits each line into keys and values and
 * remembers the first bad one; the branch for the line's type reads what it needs and stores it
 * only if the record isn't bad by then. What depends on the whole file, such as whether a
 * character's page is listed, is settled after the last line, and a file left without a line
 * height or characters throws.
 */
#include "display/fntFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace display {
namespace {

/// No length within a page goes beyond the largest picture.
constexpr int kLongest = 4096;
constexpr int kMostPages = 256, kLastCode = 0x10FFFF;

/// Takes from `text` what precedes the first of `ends`, and drops that end.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  auto isEnd = [ends](char each) { return std::ranges::any_of(ends, [each](char end) { return each == end; }); };
  std::string_view taken(text.begin(), std::ranges::find_if(text, isEnd));
  // Where no end was found, `taken` is all of `text`, and one more would pass its end; the minimum
  // leaves `text` empty, which is what stops the loops that call this.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

/// One line: `char id=65 x=2 ...`. A value out of range makes it bad, and the first such is what is wrong with it.
class Record {
 public:
  /// `fields` is storage that one line after another may use.
  Record(std::string_view line, std::vector<std::pair<std::string_view, std::string_view>>& fields)
      : type(takeUntil(line, " \t")), values_(fields) {
    // The storage still holds the line before, so only one record may use it at a time.
    values_.clear();
    while (!line.empty()) {
      std::string_view key = takeUntil(line, "= \t");
      // A second space in a row, or the one after a closing quote, gives an empty key.
      if (key.empty()) continue;
      // A quoted value runs to its closing quote, so it may hold spaces.
      bool isQuoted = line.starts_with('"');
      line.remove_prefix(isQuoted);
      values_.emplace_back(key, takeUntil(line, isQuoted ? "\"" : " \t"));
    }
  }

  /// The first value of the key, or "0".
  std::string_view text(std::string_view key) const {
    auto found = std::ranges::find(values_, key, &std::pair<std::string_view, std::string_view>::first);
    return found == values_.end() ? "0" : found->second;
  }
  bool has(std::string_view key) const {
    return std::ranges::find(values_, key, &std::pair<std::string_view, std::string_view>::first) != values_.end();
  }

  /// 0 if the key is absent; a fraction is cut off. Anything but a number from `least` to `most` makes the line bad.
  int whole(std::string_view key, int least, int most) {
    std::string_view digits = text(key);
    const char* end = digits.data() + digits.size();
    int value = 0;
    auto [rest, error] = std::from_chars(digits.data(), end, value);
    // "12.75" stops at the point with 12 read; the digits after it are passed over, so that `rest`
    // reaches the end. "12.5x" doesn't, and is no number.
    if (error == std::errc() && rest != end && *rest == '.') {
      rest = std::find_if_not(rest + 1, end, [](char each) { return each >= '0' && each <= '9'; });
    }
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && rest == end && (value < least || value > most))) {
      return fail(key, digits, " is beyond " + std::to_string(least) + " to " + std::to_string(most));
    }
    if (error != std::errc() || rest != end) return fail(key, digits, " is not a number");
    return value;
  }
  float length(std::string_view key, int least = -kLongest, int most = kLongest) {
    return static_cast<float>(whole(key, least, most));
  }

  /// Makes the line bad, unless it is already.
  void complain(std::string_view what) {
    if (wrong_.empty()) wrong_ = what;
  }
  bool isBad() const { return !wrong_.empty(); }
  const std::string& wrong() const { return wrong_; }

  std::string_view type;

 private:
  // Gives 0 so that the caller can read on; it must ask `isBad` before it stores anything.
  int fail(std::string_view key, std::string_view value, std::string_view why) {
    if (wrong_.empty()) wrong_ = std::string(key) + "=" + std::string(value) + std::string(why);
    return 0;
  }

  std::vector<std::pair<std::string_view, std::string_view>>& values_;
  std::string wrong_;
};

}  // namespace

void Complaints::add(int line, std::string_view what) {
  ++count_;
  if (named_.size() == kNamed && line >= named_.rbegin()->first) return;
  named_[line] = "line " + std::to_string(line) + ": " + std::string(what);
  if (named_.size() > kNamed) named_.erase(std::prev(named_.end()));
}

std::vector<std::string> Complaints::named() const {
  std::vector<std::string> lines;
  for (const auto& [line, said] : named_) lines.push_back(said);
  return lines;
}

std::string Complaints::summary() const {
  std::string said;
  for (const auto& [line, what] : named_) said += (said.empty() ? "" : "; ") + what;
  if (count_ > named_.size()) said += "; and " + std::to_string(count_ - named_.size()) + " more lines";
  return said;
}

FntFile FntFile::parse(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first line's type, which would then
  // match no branch.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  FntFile font;
  Vec pageSize{kLongest, kLongest};
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  for (int number = 1; !text.empty(); ++number) {
    std::string_view raw = takeUntil(text, "\n");
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    Record line(raw, fields);
    if (line.type == "info") {
      float size = std::abs(line.length("size", -1024, 1024));
      if (!line.isBad()) font.size = size;
    } else if (line.type == "common") {
      float lineHeight = line.length("lineHeight", 0, 2048);
      // Changed as a copy, so that a bad `scaleH` doesn't leave a new width in force.
      Vec page = pageSize;
      for (auto [key, side] : {std::pair("scaleW", &page.x), {"scaleH", &page.y}}) {
        // An absent key reads as 0, which is below the least of 1 and would make the line bad.
        if (line.has(key)) *side = line.length(key, 1, kLongest);
      }
      if (!line.isBad()) {
        font.lineHeight = lineHeight;
        pageSize = page;
      }
    } else if (line.type == "page") {
      int id = line.whole("id", 0, kMostPages - 1);
      if (!line.isBad()) font.pages[id] = line.text("file");
    } else if (line.type == "char") {
      auto code = static_cast<char32_t>(line.whole("id", 0, kLastCode));
      Box source =
          Box::at({line.length("x", 0), line.length("y", 0)}, {line.length("width", 0), line.length("height", 0)});
      // Measured against the page size known so far: that of the last good `common` line above, or
      // `kLongest` each way before one.
      if (source.right > pageSize.x || source.bottom > pageSize.y) line.complain("the character lies outside its page");
      Character character{line.whole("page", 0, kMostPages - 1),
                          source,
                          {line.length("xoffset"), line.length("yoffset")},
                          line.length("xadvance", 0),
                          number};
      if (!line.isBad()) font.characters[code] = character;
    } else if (line.type == "kerning") {
      std::pair<char32_t, char32_t> pair(line.whole("first", 0, kLastCode), line.whole("second", 0, kLastCode));
      float amount = line.length("amount");
      if (!line.isBad()) font.kernings[pair] = amount;
    }
    if (line.isBad()) font.complaints.add(number, line.wrong());
  }

  // Checked only now, as a `page` line may follow the characters that use it.
  std::erase_if(font.characters, [&](const auto& entry) {
    const Character& character = entry.second;
    if (font.pages.contains(character.page)) return false;
    font.complaints.add(character.line, "the character lies on a page that is not listed");
    return true;
  });
  // Either size stands in for the other: `size=-32` alone gives 32 for both, and `lineHeight=40`
  // alone gives 40.
  if (font.lineHeight <= 0) font.lineHeight = font.size;
  if (font.lineHeight <= 0 || font.characters.empty()) {
    std::string reason = "not a font in the text .fnt format";
    throw std::runtime_error(font.complaints.empty() ? reason : reason + ": " + font.complaints.summary());
  }
  if (font.size == 0) font.size = font.lineHeight;
  return font;
}

}  // namespace display
