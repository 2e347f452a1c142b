#include "display/markup.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <utility>

#include "display/utf8.hpp"

namespace display {
namespace {

/// Drops any blanks and then `word` from the front of `text`, if it is there.
bool skip(std::string_view& text, std::string_view word) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

struct Tag {
  std::size_t start, end;
  Color color;  ///< not given for a closing tag
  bool isPaired = false;
};

std::optional<Tag> tagAt(std::string_view text, std::size_t start) {
  std::string_view rest = text.substr(start + 1);
  Color color;
  if (!skip(rest, "/text")) {
    if (!skip(rest, "text ") || !skip(rest, "color") || !skip(rest, "=")) return std::nullopt;
    std::string_view quote = skip(rest, "'") ? "'" : "\"";
    if (quote == "\"" && !skip(rest, quote)) return std::nullopt;

    constexpr std::size_t kDigits = 6;
    unsigned rgb = 0;
    if (rest.size() < kDigits ||
        std::from_chars(rest.data(), rest.data() + kDigits, rgb, 16).ptr != rest.data() + kDigits) {
      return std::nullopt;
    }
    rest.remove_prefix(kDigits);
    if (!skip(rest, quote)) return std::nullopt;
    color = {rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF};
  }
  if (!skip(rest, ">")) return std::nullopt;
  return Tag{start, text.size() - rest.size(), color};
}

/// The tags that open or close a run, in order, in `tags`; `open` is room for those not yet closed.
void findPairedTags(std::string_view text, std::vector<Tag>& tags, std::vector<std::size_t>& open) {
  tags.clear();
  open.clear();
  for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    std::optional<Tag> tag = tagAt(text, at);
    if (!tag) continue;
    if (tag->color.isGiven) {
      open.push_back(tags.size());
    } else if (!open.empty()) {
      tag->isPaired = tags[open.back()].isPaired = true;
      open.pop_back();
    }
    tags.push_back(*tag);
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.isPaired; });
}

/// What reading markup needs beside the text it makes, kept on each thread for the next, so that a text read again
/// and again, as a countdown's is, allocates nothing. The room of a text of many tags is not kept.
struct Reading {
  static constexpr std::size_t kTagsKept = 64;

  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  std::vector<Color> nesting;

  void release() {
    if (tags.capacity() > kTagsKept || open.capacity() > kTagsKept || nesting.capacity() > kTagsKept) {
      tags = {}, open = {}, nesting = {};
    }
  }
};

constexpr std::pair<std::string_view, char32_t> kEntities[] = {{"&lt;", U'<'}, {"&amp;", U'&'}};

/// The characters of a run between tags, its entities read.
void addRun(std::u32string& codes, std::string_view run) {
  for (std::size_t at = run.find('&'); at != run.npos; at = run.find('&')) {
    auto entity = std::ranges::find_if(
        kEntities, [rest = run.substr(at)](const auto& each) { return rest.starts_with(each.first); });
    const std::size_t length = entity == std::end(kEntities) ? 1 : entity->first.size();
    appendDecoded(run.substr(0, at), codes);
    codes += entity == std::end(kEntities) ? U'&' : entity->second;
    run.remove_prefix(at + length);
  }
  appendDecoded(run, codes);
}

}  // namespace

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char each : text) {
    if (each == '<') {
      escaped += kEntities[0].first;
    } else if (each == '&') {
      escaped += kEntities[1].first;
    } else {
      escaped += each;
    }
  }
  return escaped;
}

StyledText parseMarkup(std::string_view text) {
  StyledText styled;
  parseMarkup(text, styled);
  return styled;
}

void parseMarkup(std::string_view text, StyledText& into) {
  into.codes.clear();
  into.colors.clear();
  // On the heap, made at a thread's first reading, so that each thread's storage of the library stays small.
  thread_local std::unique_ptr<Reading> kept;
  if (!kept) kept = std::make_unique<Reading>();
  Reading& reading = *kept;
  struct Release {
    Reading& reading;
    ~Release() { reading.release(); }
  } release{reading};

  findPairedTags(text, reading.tags, reading.open);
  std::vector<Color>& nesting = reading.nesting;
  nesting.assign(1, Color());
  std::size_t from = 0;
  for (const Tag& tag : reading.tags) {
    addRun(into.codes, text.substr(from, tag.start - from));
    into.colors.resize(into.codes.size(), nesting.back());
    tag.color.isGiven ? nesting.push_back(tag.color) : nesting.pop_back();
    from = tag.end;
  }
  addRun(into.codes, text.substr(from));
}

}  // namespace display
