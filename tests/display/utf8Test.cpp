#include <gtest/gtest.h>

#include "display/utf8.hpp"

namespace {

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

}  // namespace
