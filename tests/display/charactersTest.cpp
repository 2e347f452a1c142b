#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "display/characters.hpp"
#include "display/stage.hpp"
#include "display/utf8.hpp"
#include "ui/elements.hpp"
#include "ui/inputField.hpp"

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
      {"three flags and a lone regional letter", {"🇨🇳", "🇺🇸", "🇯🇵", "🇰"}},
      {"regional letters parted by a mark", {"🇨\u0301", "🇳"}},
      {"a flag after a sign that belongs to what follows", {"a", "\u0600🇨🇳", "🇺🇸"}},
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

/// For each script that writes a virama: a letter, its virama, another letter, a vowel sign and a mark. Backspace and
/// the arrows take the letter with its virama as one character and the next letter with its signs as another, as the
/// layer draws them without conjuncts, and no sign parts from its letter.
TEST(Characters, ALetterKeepsItsViramaAndSignsAndTheLetterAfterAViramaIsACharacterOfItsOwnInEveryScript) {
  struct Row {
    const char* script;
    char32_t letter, virama, next, vowelSign, mark;
  };
  const Row rows[] = {
      {"Devanagari", 0x0915, 0x094D, 0x0937, 0x093F, 0x0902},     {"Bengali", 0x0995, 0x09CD, 0x09B7, 0x09BF, 0x0982},
      {"Gurmukhi", 0x0A15, 0x0A4D, 0x0A38, 0x0A3F, 0x0A70},       {"Gujarati", 0x0A95, 0x0ACD, 0x0AB7, 0x0ABF, 0x0A82},
      {"Oriya", 0x0B15, 0x0B4D, 0x0B37, 0x0B3F, 0x0B02},          {"Tamil", 0x0B95, 0x0BCD, 0x0BB7, 0x0BBF, 0x0B82},
      {"Telugu", 0x0C15, 0x0C4D, 0x0C37, 0x0C3F, 0x0C02},         {"Kannada", 0x0C95, 0x0CCD, 0x0CB7, 0x0CBF, 0x0C82},
      {"Malayalam", 0x0D15, 0x0D4D, 0x0D37, 0x0D3F, 0x0D02},      {"Sinhala", 0x0D9A, 0x0DCA, 0x0DC2, 0x0DD2, 0x0D82},
      {"Thai", 0x0E01, 0x0E3A, 0x0E02, 0x0E34, 0x0E48},           {"Lao", 0x0E81, 0x0EBA, 0x0E82, 0x0EB4, 0x0EC8},
      {"Tibetan", 0x0F40, 0x0F84, 0x0F41, 0x0F72, 0x0F7E},        {"Myanmar", 0x1000, 0x1039, 0x1001, 0x102D, 0x1036},
      {"Myanmar's asat", 0x1000, 0x103A, 0x1001, 0x102F, 0x1037}, {"Khmer", 0x1780, 0x17D2, 0x1781, 0x17B7, 0x17C6},
  };
  display::Stage stage({400, 200});
  auto& field =
      stage.root().insertWithTag("field", cUI::newInputField({.width = 380, .height = 40})).as<ui::InputField>();
  stage.focusOn(field);
  for (const auto& [script, letter, virama, next, vowelSign, mark] : rows) {
    SCOPED_TRACE(script);
    const std::string first = encodeUtf8(std::u32string{letter, virama}),
                      second = encodeUtf8(std::u32string{next, vowelSign, mark});
    const std::u32string text = decodeUtf8(first + second);
    EXPECT_EQ(fromTheLeft(text), (std::vector{first, second}));
    EXPECT_EQ(fromTheRight(text), (std::vector{first, second}));
    // In a field, as the player edits it.
    field.setText(first + second);
    field.press(Key::left);
    field.type("|");
    EXPECT_EQ(field.text(), first + "|" + second);
    field.press(Key::right);
    field.press(Key::backspace);
    EXPECT_EQ(field.text(), first + "|");
    field.press(Key::home);
    field.press(Key::erase);
    EXPECT_EQ(field.text(), "|");
  }
}

/// The blocks of the scripts whose marks the table holds, each code point of them walked: after a letter of the script,
/// a mark (a vowel sign, a virama, an accent) joins it, and before one a sign that belongs to what follows joins that;
/// everything else is a character of its own. The marks are those of the Unicode charts that a player sees joined to
/// their letter, spacing or not.
TEST(Characters, EveryCodePointOfEachScriptOfTheTableJoinsItsLetterExactlyWhenItIsAMark) {
  struct Block {
    const char* script;
    char32_t first, last, letter;
  };
  const Block blocks[] = {
      {"Hebrew", 0x0591, 0x05FF, 0x05D0},     {"Arabic", 0x0600, 0x06FF, 0x0628},
      {"Syriac", 0x0700, 0x074F, 0x0710},     {"Arabic extended", 0x0870, 0x08FF, 0x0628},
      {"Devanagari", 0x0900, 0x097F, 0x0915}, {"Bengali", 0x0980, 0x09FF, 0x0995},
      {"Gurmukhi", 0x0A00, 0x0A7F, 0x0A15},   {"Gujarati", 0x0A80, 0x0AFF, 0x0A95},
      {"Oriya", 0x0B00, 0x0B7F, 0x0B15},      {"Tamil", 0x0B80, 0x0BFF, 0x0B95},
      {"Telugu", 0x0C00, 0x0C7F, 0x0C15},     {"Kannada", 0x0C80, 0x0CFF, 0x0C95},
      {"Malayalam", 0x0D00, 0x0D7F, 0x0D15},  {"Sinhala", 0x0D80, 0x0DFF, 0x0D9A},
      {"Thai", 0x0E00, 0x0E7F, 0x0E01},       {"Lao", 0x0E80, 0x0EFF, 0x0E81},
      {"Tibetan", 0x0F00, 0x0FFF, 0x0F40},    {"Myanmar", 0x1000, 0x109F, 0x1000},
      {"Khmer", 0x1780, 0x17FF, 0x1780},
  };
  using Range = std::pair<char32_t, char32_t>;
  const Range marks[] = {
      {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A},
      {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED},
      {0x0711, 0x0711}, {0x0730, 0x074A}, {0x0898, 0x089F}, {0x08CA, 0x08E1}, {0x08E3, 0x0903}, {0x093A, 0x093C},
      {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09C4},
      {0x09C7, 0x09C8}, {0x09CB, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x09FE}, {0x0A01, 0x0A03},
      {0x0A3C, 0x0A3C}, {0x0A3E, 0x0A42}, {0x0A47, 0x0A48}, {0x0A4B, 0x0A4D}, {0x0A51, 0x0A51}, {0x0A70, 0x0A71},
      {0x0A75, 0x0A75}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0AC5}, {0x0AC7, 0x0AC9}, {0x0ACB, 0x0ACD},
      {0x0AE2, 0x0AE3}, {0x0AFA, 0x0AFF}, {0x0B01, 0x0B03}, {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B44}, {0x0B47, 0x0B48},
      {0x0B4B, 0x0B4D}, {0x0B55, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BC2}, {0x0BC6, 0x0BC8},
      {0x0BCA, 0x0BCD}, {0x0BD7, 0x0BD7}, {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C44}, {0x0C46, 0x0C48},
      {0x0C4A, 0x0C4D}, {0x0C55, 0x0C56}, {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC}, {0x0CBE, 0x0CC4},
      {0x0CC6, 0x0CC8}, {0x0CCA, 0x0CCD}, {0x0CD5, 0x0CD6}, {0x0CE2, 0x0CE3}, {0x0CF3, 0x0CF3}, {0x0D00, 0x0D03},
      {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D44}, {0x0D46, 0x0D48}, {0x0D4A, 0x0D4D}, {0x0D57, 0x0D57}, {0x0D62, 0x0D63},
      {0x0D81, 0x0D83}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DD4}, {0x0DD6, 0x0DD6}, {0x0DD8, 0x0DDF}, {0x0DF2, 0x0DF3},
      {0x0E31, 0x0E31}, {0x0E33, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB3, 0x0EBC}, {0x0EC8, 0x0ECE},
      {0x0F18, 0x0F19}, {0x0F35, 0x0F35}, {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84},
      {0x0F86, 0x0F87}, {0x0F8D, 0x0F97}, {0x0F99, 0x0FBC}, {0x0FC6, 0x0FC6}, {0x102B, 0x103E}, {0x1056, 0x1059},
      {0x105E, 0x1060}, {0x1062, 0x1064}, {0x1067, 0x106D}, {0x1071, 0x1074}, {0x1082, 0x108D}, {0x108F, 0x108F},
      {0x109A, 0x109D}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD}};
  const Range prepended[] = {{0x0600, 0x0605}, {0x06DD, 0x06DD}, {0x070F, 0x070F},
                             {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x0D4E, 0x0D4E}};
  auto isIn = [](std::span<const Range> ranges, char32_t code) {
    return std::ranges::any_of(ranges, [&](Range range) { return code >= range.first && code <= range.second; });
  };
  for (const auto& [script, first, last, letter] : blocks) {
    SCOPED_TRACE(script);
    for (char32_t code = first; code <= last; ++code) {
      const std::string atLetter = encodeUtf8(std::u32string{letter}), alone = encodeUtf8(std::u32string{code});
      const std::u32string after = {letter, code}, before = {code, letter};
      const auto joinedAfter = isIn(marks, code) ? std::vector{atLetter + alone} : std::vector{atLetter, alone};
      const auto joinedBefore = isIn(prepended, code) ? std::vector{alone + atLetter} : std::vector{alone, atLetter};
      EXPECT_EQ(fromTheLeft(after), joinedAfter) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheRight(after), joinedAfter) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheLeft(before), joinedBefore) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheRight(before), joinedBefore) << std::hex << "U+" << static_cast<unsigned>(code);
    }
  }
}

}  // namespace
