#include "display/utf8.hpp"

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
  std::u32string codes;
  while (!text.empty()) codes += takeCharacter(text);
  return codes;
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
