#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "display/characters.hpp"
#include "display/lineBreaks.hpp"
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

/// Where lines may end once characters are kept whole in a text where every line could end anywhere: "|" after each
/// code point after which a line may end.
std::string breaksKeptWhole(std::u32string_view text) {
  std::vector<char> mayBreak(text.size(), 1);
  keepCharactersWhole(text, mayBreak);
  std::string marked;
  for (std::size_t i = 0; i < text.size(); ++i) marked += encodeUtf8(text.substr(i, 1)) + (mayBreak[i] ? "|" : "");
  return marked;
}

/// That the text of `characters` is made of them, found from the left, from the right and where lines may end.
void expectCharacters(const std::vector<std::string>& characters) {
  std::string whole, keptWhole;
  for (const std::string& each : characters) {
    whole += each;
    const std::u32string codes = decodeUtf8(each);
    for (std::size_t i = 0; i < codes.size(); ++i)
      keptWhole += encodeUtf8(codes.substr(i, 1)) + (i + 1 < codes.size() ? "" : "|");
  }
  const std::u32string text = decodeUtf8(whole);
  EXPECT_EQ(fromTheLeft(text), characters);
  EXPECT_EQ(fromTheRight(text), characters);
  EXPECT_EQ(breaksKeptWhole(text), keptWhole);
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
      {"four flags", {"🇨🇳", "🇺🇸", "🇯🇵", "🇰🇷"}},
      {"a lone regional letter after a word and before a flag", {"a", "🇰", "b", "🇨🇳"}},
      {"five flags after a sign that belongs to what follows", {"\u0600🇨🇳", "🇺🇸", "🇯🇵", "🇰🇷", "🇫🇷"}},
      {"Cyrillic, Greek, Armenian and Georgian among Chinese and Latin",
       {"П", "р", "и", "大", "α", "β", "Ա", "ր", "ა", "ბ", "é", "ğ", "1"}},
      {"accents on Cyrillic, Greek and Latin-1 letters", {"и\u0306", "ω\u0301", "É\u0323", "ж"}},
      {"Cyrillic's own marks", {"а\u0483\u0489", "б"}},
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
    expectCharacters(characters);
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
      {"Balinese", 0x1B13, 0x1B44, 0x1B14, 0x1B36, 0x1B03},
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

/// The blocks of the scripts whose marks the table holds, and of Chinese, Japanese and the emoji, each code point of
/// them walked: after a letter of the block, a mark (a vowel sign, a virama, an accent, a voiced mark, a skin tone)
/// joins it, and before one a sign that belongs to what follows joins that; everything else is a character of its own.
/// Where lines may end, a break between the two is kept exactly where they are two characters. Each block's marks are
/// those of the Unicode charts that a player sees joined to their letter, spacing or not: the combining marks of its
/// chart, Thai's and Lao's sara am, the half-width voiced marks and the skin-tone modifiers.
TEST(Characters, EveryCodePointOfEachScriptOfTheTableJoinsItsLetterExactlyWhenItIsAMark) {
  struct Block {
    const char* script;
    char32_t first, last, letter;
    /// As the Unicode data files write them: "0591..05BD 05BF".
    std::string_view marks;           ///< that join the letter before them
    std::string_view prepended = "";  ///< that join the letter after them
  };
  const Block blocks[] = {
      {"Latin-1 and Latin extended", 0x00A0, 0x024F, 'a', "", ""},
      {"Greek", 0x0370, 0x03FF, 0x03B1, ""},
      {"Cyrillic", 0x0400, 0x052F, 0x0430, "0483..0489"},
      {"Armenian", 0x0530, 0x058F, 0x0561, ""},
      {"Georgian", 0x10A0, 0x10FF, 0x10D0, ""},
      {"Hebrew", 0x0591, 0x05FF, 0x05D0, "0591..05BD 05BF 05C1..05C2 05C4..05C5 05C7"},
      {"Arabic", 0x0600, 0x06FF, 0x0628, "0610..061A 064B..065F 0670 06D6..06DC 06DF..06E4 06E7..06E8 06EA..06ED",
       "0600..0605 06DD"},
      {"Syriac", 0x0700, 0x074F, 0x0710, "0711 0730..074A", "070F"},
      {"Thaana", 0x0780, 0x07BF, 0x0780, "07A6..07B0"},
      {"N'Ko", 0x07C0, 0x07FF, 0x07CA, "07EB..07F3 07FD"},
      {"Arabic extended", 0x0870, 0x08FF, 0x0628, "0898..089F 08CA..08E1 08E3..08FF", "0890..0891 08E2"},
      {"Devanagari", 0x0900, 0x097F, 0x0915, "0900..0903 093A..093C 093E..094F 0951..0957 0962..0963"},
      {"Bengali", 0x0980, 0x09FF, 0x0995, "0981..0983 09BC 09BE..09C4 09C7..09C8 09CB..09CD 09D7 09E2..09E3 09FE"},
      {"Gurmukhi", 0x0A00, 0x0A7F, 0x0A15, "0A01..0A03 0A3C 0A3E..0A42 0A47..0A48 0A4B..0A4D 0A51 0A70..0A71 0A75"},
      {"Gujarati", 0x0A80, 0x0AFF, 0x0A95, "0A81..0A83 0ABC 0ABE..0AC5 0AC7..0AC9 0ACB..0ACD 0AE2..0AE3 0AFA..0AFF"},
      {"Oriya", 0x0B00, 0x0B7F, 0x0B15, "0B01..0B03 0B3C 0B3E..0B44 0B47..0B48 0B4B..0B4D 0B55..0B57 0B62..0B63"},
      {"Tamil", 0x0B80, 0x0BFF, 0x0B95, "0B82 0BBE..0BC2 0BC6..0BC8 0BCA..0BCD 0BD7"},
      {"Telugu", 0x0C00, 0x0C7F, 0x0C15, "0C00..0C04 0C3C 0C3E..0C44 0C46..0C48 0C4A..0C4D 0C55..0C56 0C62..0C63"},
      {"Kannada", 0x0C80, 0x0CFF, 0x0C95,
       "0C81..0C83 0CBC 0CBE..0CC4 0CC6..0CC8 0CCA..0CCD 0CD5..0CD6 0CE2..0CE3 0CF3"},
      {"Malayalam", 0x0D00, 0x0D7F, 0x0D15, "0D00..0D03 0D3B..0D3C 0D3E..0D44 0D46..0D48 0D4A..0D4D 0D57 0D62..0D63",
       "0D4E"},
      {"Sinhala", 0x0D80, 0x0DFF, 0x0D9A, "0D81..0D83 0DCA 0DCF..0DD4 0DD6 0DD8..0DDF 0DF2..0DF3"},
      {"Thai", 0x0E00, 0x0E7F, 0x0E01, "0E31 0E33..0E3A 0E47..0E4E"},
      {"Lao", 0x0E80, 0x0EFF, 0x0E81, "0EB1 0EB3..0EBC 0EC8..0ECE"},
      {"Tibetan", 0x0F00, 0x0FFF, 0x0F40,
       "0F18..0F19 0F35 0F37 0F39 0F3E..0F3F 0F71..0F84 0F86..0F87 0F8D..0F97 0F99..0FBC 0FC6"},
      {"Myanmar", 0x1000, 0x109F, 0x1000,
       "102B..103E 1056..1059 105E..1060 1062..1064 1067..106D 1071..1074 1082..108D 108F 109A..109D"},
      {"Khmer", 0x1780, 0x17FF, 0x1780, "17B4..17D3 17DD"},
      {"Mongolian", 0x1800, 0x18AF, 0x1820, "180B..180D 180F 1885..1886 18A9"},
      {"Balinese", 0x1B00, 0x1B7F, 0x1B13, "1B00..1B04 1B34..1B44 1B6B..1B73"},
      {"CJK symbols and punctuation", 0x3000, 0x303F, 0x4E2D, "302A..302F"},
      {"Hiragana", 0x3040, 0x309F, 0x304B, "3099..309A"},
      {"Katakana", 0x30A0, 0x30FF, 0x30AB, ""},
      {"CJK ideographs, extension A", 0x3400, 0x4DBF, 0x4E2D, ""},
      {"CJK ideographs", 0x4E00, 0x9FFF, 0x6587, ""},
      {"Half-width and full-width forms", 0xFF00, 0xFFEF, 0xFF76, "FF9E..FF9F"},
      {"Emoji", 0x1F300, 0x1F5FF, 0x1F44D, "1F3FB..1F3FF"},
  };
  using Range = std::pair<char32_t, char32_t>;
  auto rangesIn = [](std::string_view list) {
    std::vector<Range> ranges;
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;) {
      const std::size_t dots = word.find("..");
      const auto first = static_cast<char32_t>(std::stoul(word.substr(0, dots), nullptr, 16));
      ranges.emplace_back(first, dots == std::string::npos ? first : std::stoul(word.substr(dots + 2), nullptr, 16));
    }
    return ranges;
  };
  auto isIn = [](std::span<const Range> ranges, char32_t code) {
    return std::ranges::any_of(ranges, [&](Range range) { return code >= range.first && code <= range.second; });
  };
  for (const auto& [script, first, last, letter, markList, prependedList] : blocks) {
    SCOPED_TRACE(script);
    const std::vector<Range> marks = rangesIn(markList), prepended = rangesIn(prependedList);
    for (char32_t code = first; code <= last; ++code) {
      const std::string atLetter = encodeUtf8(std::u32string{letter}), alone = encodeUtf8(std::u32string{code});
      const std::u32string after = {letter, code}, before = {code, letter};
      const bool isMark = isIn(marks, code), isPrepended = isIn(prepended, code);
      const auto joinedAfter = isMark ? std::vector{atLetter + alone} : std::vector{atLetter, alone};
      const auto joinedBefore = isPrepended ? std::vector{alone + atLetter} : std::vector{alone, atLetter};
      EXPECT_EQ(fromTheLeft(after), joinedAfter) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheRight(after), joinedAfter) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheLeft(before), joinedBefore) << std::hex << "U+" << static_cast<unsigned>(code);
      EXPECT_EQ(fromTheRight(before), joinedBefore) << std::hex << "U+" << static_cast<unsigned>(code);
      for (const auto& [text, joins] : {std::pair{after, isMark}, std::pair{before, isPrepended}}) {
        char mayBreak[] = {1, 1};
        keepCharactersWhole(text, mayBreak);
        EXPECT_EQ(mayBreak[0], !joins) << std::hex << "a break inside or after U+" << static_cast<unsigned>(code);
      }
    }
  }
}

/// A subdivision's flag: the black flag, the tags of its code ("gbeng") and the cancel tag.
std::string flagOf(std::string_view code) {
  std::u32string flag = U"\U0001F3F4";
  for (char letter : code) flag += static_cast<char32_t>(0xE0000 + letter);
  return encodeUtf8(flag + U"\U000E007F");
}

/// Beyond the first two planes: the tags that make a subdivision's flag and the variation selectors of ideographs
/// belong to what stands before them, as the marks of the first plane do; the other tags and the code points of the
/// tags' plane that are no characters stand alone; the ideographs of planes 2 and 3 and the private use planes are
/// characters of one code point.
TEST(Characters, FlagsOfEnglandScotlandAndWalesAndIdeographsWithTheirVariationSelectorsStayWhole) {
  struct Case {
    const char* what;
    std::vector<std::string> characters;
  };
  const Case cases[] = {
      {"the flags of England, Scotland and Wales", {flagOf("gbeng"), flagOf("gbsct"), flagOf("gbwls")}},
      {"a flag among Chinese and Latin", {"玩", flagOf("gbeng"), "家", "a", flagOf("gbwls"), "b"}},
      {"a flag after a flag of two letters and before a skin tone", {"🇬🇧", flagOf("gbsct"), "👍🏽"}},
      {"ideographs with selectors of the supplement", {"葛\U000E0100", "葛\U000E0101", "辻\U000E01EF", "辻"}},
      {"ideographs of planes 2 and 3, alone and with a selector",
       {"\U00020BB7", "\U00020BB7\U000E0100", "\U0002A6B2", "\U00030000\U000E0102", "\U0003134A", "a"}},
      {"an ideograph with selectors of both planes", {"葛\uFE00\U000E0100", "大"}},
      {"a lone tag at the start and after a letter", {"\U000E0067", "a\U000E0067", "b"}},
      {"a tag sequence broken by a letter", {"\U0001F3F4\U000E0067\U000E0062", "x\U000E0065\U000E006E\U000E007F", "y"}},
      {"a flag without its cancel tag", {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067", "好"}},
      {"the language tag and the tags' plane past the selectors, which are no characters and stand alone",
       {"a", "\U000E0001", "\U000E0065\U000E006E", "\U000E0000", "葛\U000E01EF", "\U000E01F0", "\U000E0100",
        "\U000E0FFF", "b"}},
      {"past the tags' plane and in the private use planes",
       {"\U000E1000", "\U000F0000\U000E0100", "\U0010FFFD", "\U0010FFFF", "a"}},
  };
  for (const auto& [what, characters] : cases) {
    SCOPED_TRACE(what);
    expectCharacters(characters);
  }
}

/// A name field as a game has it, holding flags of England, Scotland and Wales and ideographs with variation
/// selectors: a tap on any part of one puts the caret before or after it, whichever is nearer, the arrows step over
/// each whole and Backspace takes each whole.
TEST(Characters, TapsArrowsAndBackspaceInAFieldStepOverFlagsAndIdeographsWithSelectorsWhole) {
  const std::vector<std::string> characters = {
      "玩", flagOf("gbeng"), "葛\U000E0100", flagOf("gbsct"), "\U00020BB7\U000E0101", flagOf("gbwls"), "家"};
  std::string whole;
  std::vector<std::size_t> starts;  // in code points, of each character and of the end
  for (const std::string& each : characters) {
    starts.push_back(decodeUtf8(whole).size());
    whole += each;
  }
  const std::size_t codes = decodeUtf8(whole).size();
  starts.push_back(codes);
  /// The text with "|" where the caret was, at the start of the character `at` or at the end.
  auto withCaretAt = [&](std::size_t at) {
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) text += (i == at ? "|" : "") + characters[i];
    return at == characters.size() ? text + "|" : text;
  };

  display::Stage stage({800, 200});
  auto& field = stage.root()
                    .insertWithTag("field", cUI::newInputField({.width = 760, .height = 40, .x = 400, .y = 100}))
                    .as<ui::InputField>();
  field.setText(whole);
  stage.touch(Touch::began, {400, 100});
  stage.touch(Touch::ended, {400, 100});
  ASSERT_EQ(stage.focus(), &field);
  std::vector<Vec> pens;  // where each code point is drawn
  for (const DrawCommand& command : stage.frame()) {
    if (auto* glyph = std::get_if<DrawGlyph>(&command)) pens.push_back(glyph->transform(glyph->pen));
  }
  ASSERT_EQ(pens.size(), codes);
  const float advance = pens[1].x - pens[0].x;

  // A quarter into each code point's cell, and past the last.
  for (std::size_t code = 0; code <= codes; ++code) {
    SCOPED_TRACE(code);
    const float x = pens[0].x + (static_cast<float>(code) + 0.25F) * advance;
    auto distance = [&](std::size_t start) { return std::abs(pens[0].x + static_cast<float>(start) * advance - x); };
    const auto nearest = std::ranges::min_element(starts, {}, distance) - starts.begin();
    stage.touch(Touch::began, {x, pens[0].y});
    stage.touch(Touch::ended, {x, pens[0].y});
    stage.focus()->type("|");
    EXPECT_EQ(field.text(), withCaretAt(static_cast<std::size_t>(nearest)));
    stage.focus()->press(Key::backspace);
    ASSERT_EQ(field.text(), whole);
  }

  stage.focus()->press(Key::home);
  for (std::size_t at = 0; at <= characters.size(); ++at) {
    stage.focus()->type("|");
    EXPECT_EQ(field.text(), withCaretAt(at)) << "after Right " << at << " times";
    stage.focus()->press(Key::backspace);
    stage.focus()->press(Key::right);
  }
  for (std::size_t at = characters.size(); at-- > 0;) {
    stage.focus()->press(Key::left);
    stage.focus()->type("|");
    EXPECT_EQ(field.text(), withCaretAt(at)) << "after Left from the end";
    stage.focus()->press(Key::backspace);
  }

  stage.focus()->press(Key::end);
  for (std::size_t left = characters.size(); left-- > 0;) {
    stage.focus()->press(Key::backspace);
    std::string text;
    for (std::size_t i = 0; i < left; ++i) text += characters[i];
    EXPECT_EQ(field.text(), text) << "after Backspace from the end";
  }
}

/// Random keys in a field of runs of regional letters, odd and even, among other characters, with the caret at either
/// end and inside a run: Left and Backspace keep where the run they counted begins, and a letter typed or taken inside
/// a run changes how the letters after it pair. After each key the field holds what a fresh count from the text's
/// start gives.
TEST(Characters, LeftAndBackspaceOverRunsOfFlagsInAFieldPairTheLettersAsAFreshCountDoes) {
  const std::vector<std::u32string> typed = {U"\U0001F1E8", U"\U0001F1F3", U"a", U"\u00E9", U"\U0001F1FA\U0001F1F8"};
  const std::vector<Key> keys = {Key::left, Key::left, Key::right, Key::backspace, Key::backspace, Key::home, Key::end};
  std::mt19937 random(78);
  auto below = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
  for (int round = 0; round < 200; ++round) {
    std::u32string text;  // what the field should hold, and its caret
    for (std::size_t length = below(12); text.size() < length;) text += typed[below(typed.size())];
    std::size_t caret = text.size();
    display::Stage stage({800, 200});
    auto& field = stage.root()
                      .insertWithTag("field", cUI::newInputField({.width = 760, .height = 40, .x = 400, .y = 100}))
                      .as<ui::InputField>();
    field.setText(encodeUtf8(text));
    stage.focusOn(field);
    std::string done;
    // An edit that joins the letters around the caret into a flag leaves it after the flag, where a fresh count puts
    // a step's end.
    auto betweenCharacters = [&text](std::size_t at) {
      std::size_t end = 0;
      while (end < at) end = characterEndAfter(text, end);
      return end;
    };
    for (int step = 0; step < 40; ++step) {
      if (below(3) == 0) {
        const std::u32string& each = typed[below(typed.size())];
        field.type(encodeUtf8(each));
        text.insert(caret, each);
        caret = betweenCharacters(caret + each.size());
        done += " type " + encodeUtf8(each);
      } else {
        const Key key = keys[below(keys.size())];
        field.press(key);
        if (key == Key::left) caret = characterStartBefore(text, caret);
        if (key == Key::right) caret = characterEndAfter(text, caret);
        if (key == Key::home) caret = 0;
        if (key == Key::end) caret = text.size();
        if (key == Key::backspace && caret > 0) {
          const std::size_t start = characterStartBefore(text, caret);
          text.erase(start, caret - start);
          caret = betweenCharacters(start);
        }
        done += " key " + std::to_string(static_cast<int>(key));
      }
      ASSERT_EQ(field.text(), encodeUtf8(text)) << "after" << done;
    }
  }
}

/// A label that wraps takes a flag of England or Scotland, or an ideograph with its variation selector, to the next
/// line whole where the rest of the line can't hold it.
TEST(Characters, AWrappedLabelBreaksNoLineInsideAFlagOrBetweenAnIdeographAndItsSelector) {
  display::Stage stage({800, 400});
  const std::string text = "玩家" + flagOf("gbeng") + "好一二三四五六七葛\U000E0100" + flagOf("gbsct");
  // Eight ideographs wide; every code point takes as much in the layer's own type.
  stage.root().insertWithTag("label", cUI::newText({.text = text, .size = 20, .width = 160, .x = 400, .y = 200}));
  std::map<float, std::map<float, char32_t>> drawn;
  for (const DrawCommand& command : stage.frame()) {
    if (auto* glyph = std::get_if<DrawGlyph>(&command)) {
      const Vec at = glyph->transform(glyph->pen);
      drawn[std::round(at.y)][std::round(at.x)] = glyph->code;
    }
  }
  std::vector<std::string> lines;
  for (const auto& [y, line] : drawn) {
    std::u32string codes;
    for (const auto& [x, code] : line) codes += code;
    lines.push_back(encodeUtf8(codes));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"玩家", flagOf("gbeng") + "好", "一二三四五六七", "葛\U000E0100",
                                             flagOf("gbsct")}));
}

/// Random texts of code points of every kind, drawn from a few blocks each so that runs of marks, flags, joined emoji
/// and Hangul letters occur: the characters found stepping from the left, stepping back from the right and keeping them
/// whole where lines may end are the same, and keeping them whole clears only what lies inside one.
TEST(Characters, SteppingFromEitherSideAndKeepingWholeAgreeOnRandomTextsOfEveryScript) {
  const std::pair<char32_t, char32_t> blocks[] = {
      {0x20, 0x7E},       {0x00, 0x1F},       {0x7F, 0x24F},       {0x300, 0x36F},     {0x370, 0x52F},
      {0x591, 0x8FF},     {0x900, 0xDFF},     {0xE00, 0xEFF},      {0xF00, 0x109F},    {0x1100, 0x11FF},
      {0x1780, 0x18AF},   {0x1B00, 0x1B7F},   {0x1DC0, 0x20FF},    {0x2190, 0x2BFF},   {0x3000, 0x30FF},
      {0x4E00, 0x4E10},   {0xA960, 0xA97C},   {0xAC00, 0xAC40},    {0xD7B0, 0xD7FB},   {0xFE00, 0xFE2F},
      {0xFF00, 0xFFFF},   {0x110BD, 0x110CD}, {0x1BCA0, 0x1BCA3},  {0x1F1E6, 0x1F1FF}, {0x1F300, 0x1F3FF},
      {0x1F3FB, 0x1F3FF}, {0x1F400, 0x1FAFF}, {0x200D, 0x200D},    {0x20000, 0x3FFFF}, {0xE0000, 0xE0FFF},
      {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}, {0xE1000, 0x10FFFF}, {'\r', '\n'},       {0x0600, 0x0605},
  };
  std::mt19937 random(69);
  auto below = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
  for (int round = 0; round < 20'000; ++round) {
    std::pair<char32_t, char32_t> drawnFrom[4];
    for (auto& block : drawnFrom) block = blocks[below(std::size(blocks))];
    std::u32string text;
    for (std::size_t length = below(40); text.size() < length;) {
      const auto [first, last] = drawnFrom[below(std::size(drawnFrom))];
      text += static_cast<char32_t>(first + below(last - first + 1));
    }
    // After which code points a character ends, stepping from the left and from the right.
    std::vector<char> ends(text.size(), 0), endsFromTheRight(text.size(), 0), mayBreak(text.size()), kept;
    for (std::size_t end = 0; end < text.size();) {
      end = characterEndAfter(text, end);
      ends[end - 1] = 1;
    }
    for (std::size_t end = text.size(); end > 0; end = characterStartBefore(text, end)) endsFromTheRight[end - 1] = 1;
    ASSERT_EQ(endsFromTheRight, ends) << testing::PrintToString(text);
    // The same with the run of regional letters last counted kept from step to step.
    RegionalRun run;
    std::ranges::fill(endsFromTheRight, 0);
    for (std::size_t end = text.size(); end > 0; end = characterStartBefore(text, end, run))
      endsFromTheRight[end - 1] = 1;
    ASSERT_EQ(endsFromTheRight, ends) << "with the run kept, " << testing::PrintToString(text);
    for (char& each : mayBreak) each = static_cast<char>(below(4) != 0);
    kept = mayBreak;
    keepCharactersWhole(text, kept);
    for (std::size_t i = 0; i < text.size(); ++i) {
      ASSERT_EQ(kept[i], ends[i] ? mayBreak[i] : 0)
          << "where lines may end after " << i << " in " << testing::PrintToString(text);
    }
  }
}

}  // namespace
