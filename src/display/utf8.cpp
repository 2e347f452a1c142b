#include "display/utf8.hpp"

#include <algorithm>
#include <bit>

namespace display {
namespace {

/// The least code that needs a sequence of 2, 3 and 4 bytes.
constexpr char32_t kLeastCode[] = {0x80, 0x800, 0x10000};

constexpr char32_t kReplacement = 0xFFFD;

/// What is encoded for `code`: a surrogate or a number beyond Unicode, which no sequence stands for, as U+FFFD.
char32_t encodable(char32_t code) { return code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? kReplacement : code; }

/// How many bytes follow the first in the sequence of `code`, which is encodable.
int followingBytes(char32_t code) {
  return (code >= kLeastCode[0]) + (code >= kLeastCode[1]) + (code >= kLeastCode[2]);
}

char32_t takeCharacter(std::string_view& text) {
  auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t code = lead & (0x3F >> following);
  for (char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kLeastCode[following - 1] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kReplacement;
  text.remove_prefix(following);
  return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  bool isValid = true;
  return decodeUtf8(text, isValid);
}

std::u32string decodeUtf8(std::string_view text, bool& isValid) {
  std::u32string codes;
  isValid = appendDecoded(text, codes);
  return codes;
}

bool appendDecoded(std::string_view text, std::u32string& codes) {
  // A code for each byte that begins one, as many as a valid text has; a stray byte past that adds its own.
  std::size_t leads = 0;
  unsigned bytesOr = 0;
  for (char byte : text) {
    leads += static_cast<std::size_t>((byte & 0xC0) != 0x80);
    bytesOr |= static_cast<unsigned char>(byte);
  }
  // A text of plain ASCII, as figures and most names are, is a code for each byte.
  const std::size_t start = codes.size();
  codes.resize(start + leads);
  if (bytesOr < 0x80) {
    // Written in place: appending a range of chars would make a string of them first.
    std::ranges::copy(text, codes.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
  }
  bool isValid = true;
  std::size_t count = start;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  auto follows = [&](std::size_t at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
  for (std::size_t at = 0; at < size;) {
    const unsigned lead = bytes[at];
    char32_t code = lead;
    std::size_t length = 0;
    // The valid sequences inline, as nearly every text is made of them; whatever else as takeCharacter reads it.
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead < 0xE0 && follows(at + 1)) {
      code = (lead & 0x1FU) << 6 | (bytes[at + 1] & 0x3FU);
      length = 2;
    } else if ((lead & 0xF0) == 0xE0 && follows(at + 1) && follows(at + 2)) {
      code = (lead & 0x0FU) << 12 | (bytes[at + 1] & 0x3FU) << 6 | (bytes[at + 2] & 0x3FU);
      length = code >= kLeastCode[1] && (code < 0xD800 || code >= 0xE000) ? 3 : 0;
    } else if ((lead & 0xF8) == 0xF0 && follows(at + 1) && follows(at + 2) && follows(at + 3)) {
      code =
          (lead & 0x07U) << 18 | (bytes[at + 1] & 0x3FU) << 12 | (bytes[at + 2] & 0x3FU) << 6 | (bytes[at + 3] & 0x3FU);
      length = code >= kLeastCode[2] && code <= 0x10FFFF ? 4 : 0;
    }
    if (length == 0) {
      std::string_view rest = text.substr(at);
      code = takeCharacter(rest);
      length = size - at - rest.size();
      // A byte that is no part of a sequence is passed alone; U+FFFD itself takes three.
      if (code == kReplacement && length == 1) isValid = false;
    }
    at += length;
    if (count < codes.size()) {
      codes[count] = code;
    } else {
      codes.push_back(code);
    }
    ++count;
  }
  codes.resize(count);
  return isValid;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  bytes.reserve(encodedSize(text));
  for (char32_t each : text) {
    const char32_t code = encodable(each);
    int following = followingBytes(code);
    bytes += static_cast<char>(kLead[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return bytes;
}

std::size_t encodedSize(std::u32string_view text) {
  std::size_t bytes = text.size();
  for (char32_t code : text) bytes += followingBytes(encodable(code));
  return bytes;
}

}  // namespace display
