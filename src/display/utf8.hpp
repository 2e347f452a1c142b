#pragma once

#include <string>
#include <string_view>

namespace display {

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
