#include "display/utf8.hpp"

#include <algorithm>
#include <array>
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

/// How many codes are read into a buffer before they are appended.
constexpr std::size_t kStretch = 64;

/// How many bytes of `text` begin a sequence, or stand alone.
std::size_t leadsIn(std::string_view text) {
  std::size_t leads = 0;
  for (char byte : text) leads += static_cast<std::size_t>((byte & 0xC0) != 0x80);
  return leads;
}

}  // namespace

DecodedCharacter utf8::decodeIrregular(std::string_view text, std::size_t at) {
  std::string_view rest = text.substr(at);
  const char32_t code = takeCharacter(rest);
  return {code, static_cast<std::uint32_t>(text.size() - at - rest.size())};
}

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
  // A long text takes room for a code for each byte that begins one, as many as a valid text has, at once; a stray byte
  // past that adds its own. The codes are read in stretches into a buffer of its own and appended from there.
  if (text.size() > kStretch) codes.reserve(codes.size() + leadsIn(text));
  std::array<char32_t, kStretch> stretch;
  std::size_t held = 0;
  bool isValid = true;
  const std::size_t size = text.size();
  for (std::size_t at = 0; at < size;) {
    if (held == kStretch) {
      codes.append(stretch.data(), held);
      held = 0;
    }
    const auto [code, length] = decodedAt(text, at);
    // A byte that is no part of a sequence is passed alone; U+FFFD itself takes three.
    if (code == kReplacement && length == 1) isValid = false;
    stretch[held++] = code;
    at += length;
  }
  codes.append(stretch.data(), held);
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
