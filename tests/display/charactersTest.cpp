#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/characters.hpp"
#include "display/utf8.hpp"

namespace {

using namespace display;

/// The characters of a text as the player sees them, found from the left and from the right.
std::vector<std::string> fromTheLeft(std::u32string_view text) {
  std::vector<std::string> found;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = characterEndAfter(text, start);
    found.push_back(encodeUtf8(text.substr(start, end - start)));
    start = end;
  }
  return found;
}

std::vector<std::string> fromTheRight(std::u32string_view text) {
  std::vector<std::string> found;
  for (std::size_t end = text.size(); end > 0;) {
    std::size_t start = characterStartBefore(text, end);
    found.insert(found.begin(), encodeUtf8(text.substr(start, end - start)));
    end = start;
  }
  return found;
}

TEST(Characters, AVowelSignOrMarkStaysWithItsLetterInEveryScriptAsEmojiAndFlagsStayWhole) {
  struct Case {
    const char* what;
    std::vector<std::string> characters;
  };
  const Case cases[] = {
      {"Chinese", {"大", "人"}},
      {"a skin tone", {"a", "👍🏽"}},
      {"a family of joined emoji", {"a", "👨‍👩‍👧‍👦"}},
      {"a joiner between emoji of skin tones", {"👩🏽‍🤝‍👨🏻", "b"}},
      {"combining accents", {"a", "e\u0301\u0323"}},
      {"two flags", {"a", "🇨🇳", "🇺🇸"}},
      {"a keycap", {"1️⃣", "2"}},
      {"a heart in colour", {"x", "❤️"}},
      {"a Hangul syllable of its letters", {"\u1112\u1161\u11AB", "글"}},
      {"a return and a line feed", {"a", "\r\n", "b"}},
      {"a joiner with nothing to join", {"a\u200D"}},
      {"Devanagari", {"न", "म", "स्", "ते", "हिं", "दी"}},
      {"Bengali", {"বাং", "লা"}},
      {"Gurmukhi", {"ਪੰ", "ਜਾ", "ਬੀ"}},
      {"Gujarati", {"ગુ", "જ", "રા", "તી"}},
      {"Oriya", {"ଓ", "ଡ଼ି", "ଶା", "କୋ"}},
      {"Tamil", {"த", "மி", "ழ்", "கொ"}},
      {"Telugu", {"తె", "లు", "గుఁ"}},
      {"Kannada", {"ಕಿ", "ರು", "ಕೊ"}},
      {"Malayalam", {"മ", "ല", "യാ", "ളം", "കൊ"}},
      {"Thai", {"กำ", "ก", "ที่", "นี่"}},
      {"Lao", {"ນ້ຳ", "ສີ"}},
      {"Tibetan", {"བོ", "ད", "་", "སྐ", "ད"}},
      {"Myanmar", {"မြ", "န်", "မာ", "ကို"}},
      {"Khmer", {"ខ្", "មែ", "រ", "ភាំ"}},
  };
  for (const auto& [what, characters] : cases) {
    SCOPED_TRACE(what);
    std::string whole;
    for (const std::string& each : characters) whole += each;
    const std::u32string text = decodeUtf8(whole);
    EXPECT_EQ(fromTheLeft(text), characters);
    EXPECT_EQ(fromTheRight(text), characters);
  }
}

}  // namespace
