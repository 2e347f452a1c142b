// Hangul written in its letters: a syllable and the vowels or finals that follow it are one character, in every block
// of the letters, and where lines may end no line breaks inside one.
#include <gtest/gtest.h>

#include <string>

#include "display/characters.hpp"
#include "display/lineBreaks.hpp"

namespace {

using namespace display;

TEST(HangulCharacters, ASyllableKeepsTheLettersThatFollowItInEveryBlockOfLetters) {
  enum Kind { kOther, kLeading, kVowel, kFinal };
  // The Hangul letters by what they are, as the Unicode charts group them.
  auto kindOf = [](char32_t code) {
    if ((code >= 0x1100 && code <= 0x115F) || (code >= 0xA960 && code <= 0xA97C)) return kLeading;
    if ((code >= 0x1160 && code <= 0x11A7) || (code >= 0xD7B0 && code <= 0xD7C6)) return kVowel;
    if ((code >= 0x11A8 && code <= 0x11FF) || (code >= 0xD7CB && code <= 0xD7FB)) return kFinal;
    return kOther;
  };
  struct Before {
    const char* what;
    char32_t code;
    bool takesVowel, takesFinal, takesLeading;
  };
  const Before befores[] = {
      {"a syllable without a final (가)", 0xAC00, true, true, false},
      {"a syllable with a final (각)", 0xAC01, false, true, false},
      {"a leading letter", 0x1100, true, false, true},
  };
  struct Block {
    char32_t first, last;
  };
  const Block blocks[] = {{0x1100, 0x11FF}, {0xA960, 0xA97F}, {0xD7B0, 0xD7FF}};
  for (const auto& [what, before, takesVowel, takesFinal, takesLeading] : befores) {
    SCOPED_TRACE(what);
    for (const auto& [first, last] : blocks) {
      for (char32_t code = first; code <= last; ++code) {
        const Kind kind = kindOf(code);
        const bool joins =
            (kind == kVowel && takesVowel) || (kind == kFinal && takesFinal) || (kind == kLeading && takesLeading);
        // Between two characters of plain text that follows, as a chat line has it.
        const std::u32string text = {U'한', before, code, U'.'};
        EXPECT_EQ(characterEndAfter(text, 1), joins ? 3U : 2U) << std::hex << "U+" << static_cast<unsigned>(code);
        char mayBreak[] = {1, 1, 1, 1};
        keepCharactersWhole(text, mayBreak);
        EXPECT_EQ(mayBreak[1], !joins) << std::hex << "a break after U+" << static_cast<unsigned>(code);
        EXPECT_EQ(mayBreak[0], 1) << std::hex << "U+" << static_cast<unsigned>(code);
        EXPECT_EQ(mayBreak[2], 1) << std::hex << "U+" << static_cast<unsigned>(code);
      }
    }
  }
}

}  // namespace
