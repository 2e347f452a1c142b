#include <gtest/gtest.h>

#include <random>

#include "display/utf8.hpp"

namespace {

using display::appendDecoded;
using display::decodeUtf8;
using display::encodedSize;
using display::encodeUtf8;

/// Each code point at either side of a length's boundary is the sequence of its own length, and comes back whole.
TEST(Utf8, EachCodePointAtTheBoundsOfALengthHasASequenceOfThatLength) {
  const struct {
    char32_t code;
    std::string_view bytes;
  } cases[] = {
      {0x00, {"\0", 1}},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [code, bytes] : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(code));
    const std::u32string alone(1, code);
    EXPECT_EQ(encodeUtf8(alone), bytes);
    EXPECT_EQ(encodedSize(alone), bytes.size());
    EXPECT_EQ(decodeUtf8(bytes), alone);
    bool isValid = false;
    EXPECT_EQ(decodeUtf8(bytes, isValid), alone);
    EXPECT_TRUE(isValid);
  }
}

/// Decoding says whether the bytes were all valid UTF-8, so that encoding the codes gives them back: a stray or missing
/// byte, an overlong form, a surrogate or a number beyond Unicode each reads as U+FFFD and makes the text invalid; a
/// U+FFFD that the text holds does not.
TEST(Utf8, DecodingSaysWhetherEveryByteWasPartOfAValidSequence) {
  const struct {
    std::string_view bytes;
    std::u32string codes;
    bool isValid;
  } cases[] = {
      {"", U"", true},
      {"plain ASCII", U"plain ASCII", true},
      {"\xEF\xBF\xBD"
       " and \xE5\xA4\xA7\xF0\x9F\x87\xA8",
       U"\uFFFD and \u5927\U0001F1E8", true},
      {"a\x80"
       "b",
       U"a\uFFFDb", false},
      {"a\xE5\xA4", U"a\uFFFD\uFFFD", false},
      {"\xE5\xA4"
       "a",
       U"\uFFFD\uFFFDa", false},
      {"\xC0\x80", U"\uFFFD\uFFFD", false},
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD", false},
      {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
      {"\xF0\x9F\x87", U"\uFFFD\uFFFD\uFFFD", false},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
      {"\xFF", U"\uFFFD", false},
  };
  for (const auto& [bytes, codes, isValid] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    bool valid = !isValid;
    EXPECT_EQ(decodeUtf8(bytes, valid), codes);
    EXPECT_EQ(valid, isValid);
    EXPECT_EQ(decodeUtf8(bytes), codes);
    EXPECT_EQ(encodeUtf8(codes) == bytes, isValid);
  }
}

/// No sequence stands for a surrogate or a number beyond Unicode: each is written as U+FFFD, which reads back.
TEST(Utf8, WhatIsNoCodePointIsWrittenAsTheReplacement) {
  for (char32_t code : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(code));
    const std::u32string text = {U'a', code, U'b'};
    EXPECT_EQ(encodeUtf8(text),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(encodedSize(text), 5U);
  }
}

/// The codes of `bytes` by the rule, read a byte at a time: a sequence of the length its lead byte says, whose
/// following bytes all continue it, in its shortest form and neither a surrogate nor beyond U+10FFFF, is its code; any
/// other byte is U+FFFD alone, and makes the text invalid.
std::u32string decodedByTheRule(std::string_view bytes, bool& isValid) {
  std::u32string codes;
  isValid = true;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF8 ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool isSequence = length > 0 && at + length <= bytes.size();
    for (std::size_t i = 1; isSequence && i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      isSequence = next >= 0x80 && next < 0xC0;
      code = code << 6 | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (isSequence && code >= least[length] && code <= 0x10FFFF && !(code >= 0xD800 && code < 0xE000)) {
      codes += code;
      at += length;
    } else {
      codes += U'\uFFFD';
      isValid = false;
      ++at;
    }
  }
  return codes;
}

/// Decoded onto codes already held, in room of any size, hostile bytes give what the rule gives, a byte at a time, and
/// leave the codes before them as they were.
TEST(Utf8, DecodingHostileBytesGivesWhatTheRuleGives) {
  std::vector<std::string> texts = {
      "",
      {"\0", 1},
      {"a\0b\xE5\xA4\xA7\0", 7},
      "\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7 09:57",
      "\xC1\xBF \xC2\x7F \xC2\xC2\x80",
      "\xE0\x9F\xBF \xE0\xA0\x7F \xE0\xA0\xC0 \xE5\x80\xE5\x80\x80",
      "\xED\x9F\xBF\xED\xA0\x80\xED\xBF\xBF\xEE\x80\x80",
      "\xF0\x9F\x98\x80\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3 \xF0\x9F\x98",
      "\xF0\x8F\xBF\xBF \xF4\x8F\xBF\xBF \xF4\x90\x80\x80 \xF5\x80\x80\x80 \xF8\x88\x80\x80\x80",
      "\x80\xBF\x80\xBF\x80 \xFE\xFF",
      "a\xE5",
      "a\xE5\xA4",
      "a\xF0\x9F\x98",
  };
  std::mt19937 random(20270101);
  // Bytes of every kind, and runs of sequences with a byte changed, dropped or put in.
  const std::string pieces[] = {"a", "\xE5\xA4\xA7", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xED\x9F\xBF", "\xEF\xBF\xBD"};
  for (int i = 0; i < 3'000; ++i) {
    std::string text;
    const auto length = std::uniform_int_distribution<std::size_t>(0, 40)(random);
    if (i % 2 == 0) {
      while (text.size() < length) text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    } else {
      while (text.size() < length) text += pieces[std::uniform_int_distribution<std::size_t>(0, 5)(random)];
      if (!text.empty()) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
        switch (i % 6) {
          case 1:
            text[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            break;
          case 3:
            text.erase(at, 1);
            break;
          default:
            text.insert(at, 1, static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xFF)(random)));
        }
      }
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    bool isValid = false;
    const std::u32string expected = decodedByTheRule(text, isValid);
    for (const std::size_t held : {0, 2, 5}) {
      for (const std::size_t room : {0, 3, 8, 64}) {
        std::u32string codes(held, U'x');
        codes.reserve(room);
        EXPECT_EQ(appendDecoded(text, codes), isValid);
        EXPECT_EQ(codes, std::u32string(held, U'x') + expected) << held << " held in room for " << room;
      }
    }
  }
}

}  // namespace
