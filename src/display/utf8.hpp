#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace display {

/// A character read from UTF-8, and how many bytes it took.
struct DecodedCharacter {
  char32_t code;
  std::uint32_t length;
};

namespace utf8 {
/// Reads what begins at `at` where it is not a valid sequence of one to three bytes, as decodedAt does.
DecodedCharacter decodeIrregular(std::string_view text, std::size_t at);
}  // namespace utf8

/// The character that begins at byte `at` of `text`, before its end, as decodeUtf8 reads it: a byte that is no part of
/// a valid sequence reads alone, as U+FFFD. Inline, as a text written each frame is read straight into its layout.
inline DecodedCharacter decodedAt(std::string_view text, std::size_t at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned lead = bytes[at];
  // The valid sequences inline, as nearly every text is made of them; whatever else as decodeIrregular reads it.
  if (lead < 0x80) [[likely]] {
    return {lead, 1};
  }
  // Three bytes first, as Chinese takes them.
  const std::size_t left = text.size() - at;
  if ((lead & 0xF0) == 0xE0 && left >= 3) {
    const unsigned second = bytes[at + 1], third = bytes[at + 2];
    const char32_t code = (lead & 0x0FU) << 12 | (second & 0x3FU) << 6 | (third & 0x3FU);
    if (((second & 0xC0) | (third & 0xC0) << 8) == 0x8080 && code >= 0x800 && code - 0xD800 >= 0x800) {
      return {code, 3};
    }
  }
  if (lead >= 0xC2 && lead < 0xE0 && left >= 2 && (bytes[at + 1] & 0xC0) == 0x80) {
    return {(lead & 0x1FU) << 6 | (bytes[at + 1] & 0x3FU), 2};
  }
  return utf8::decodeIrregular(text, at);
}

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The same, and whether every byte was part of a valid sequence, so that `encodeUtf8` gives `text` back.
std::u32string decodeUtf8(std::string_view text, bool& isValid);
/// Decodes `text` as decodeUtf8 does onto the end of `codes`, in the room that they have: whether every byte was part
/// of a valid sequence.
bool appendDecoded(std::string_view text, std::u32string& codes);
/// A surrogate or a number beyond U+10FFFF becomes U+FFFD.
std::string encodeUtf8(std::u32string_view text);
/// The bytes that `encodeUtf8` makes of `text`.
std::size_t encodedSize(std::u32string_view text);

}  // namespace display
