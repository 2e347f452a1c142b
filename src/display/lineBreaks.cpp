#include "display/lineBreaks.hpp"

#include <algorithm>
#include <iterator>

namespace display {
namespace {

struct Range {
  char32_t first, last;
};

/// What no line may begin with: closing brackets and quotes, stops, commas, colons, marks of exclamation and question,
/// per cent and degree signs, ellipses, iteration and sound marks, and the marks that join the character before.
/// Sorted.
constexpr Range kClosing[] = {
    {U'!', U'"'},     {U'%', U'%'},     {U'\'', U'\''},   {U')', U')'},     {U',', U'/'},     {U':', U';'},
    {U'?', U'?'},     {U']', U']'},     {U'|', U'}'},     {0x0300, 0x036F}, {0x200C, 0x200F}, {0x2010, 0x2010},
    {0x2013, 0x2013}, {0x2019, 0x2019}, {0x201D, 0x201D}, {0x2024, 0x2027}, {0x2030, 0x2037}, {0x203C, 0x203D},
    {0x2047, 0x2049}, {0x20D0, 0x20F0}, {0x2103, 0x2103}, {0x2109, 0x2109}, {0x3001, 0x3002}, {0x3005, 0x3005},
    {0x3009, 0x3009}, {0x300B, 0x300B}, {0x300D, 0x300D}, {0x300F, 0x300F}, {0x3011, 0x3011}, {0x3015, 0x3015},
    {0x3017, 0x3017}, {0x3019, 0x3019}, {0x301B, 0x301C}, {0x301E, 0x301F}, {0x303B, 0x303C}, {0x3099, 0x309E},
    {0x30A0, 0x30A0}, {0x30FB, 0x30FB}, {0x30FD, 0x30FE}, {0xFE00, 0xFE16}, {0xFE18, 0xFE19}, {0xFE20, 0xFE2F},
    {0xFE50, 0xFE50}, {0xFE52, 0xFE52}, {0xFE54, 0xFE57}, {0xFE5A, 0xFE5A}, {0xFE5C, 0xFE5C}, {0xFE5E, 0xFE5E},
    {0xFF01, 0xFF01}, {0xFF05, 0xFF05}, {0xFF09, 0xFF09}, {0xFF0C, 0xFF0C}, {0xFF0E, 0xFF0E}, {0xFF1A, 0xFF1B},
    {0xFF1F, 0xFF1F}, {0xFF3D, 0xFF3D}, {0xFF5D, 0xFF5D}, {0xFF60, 0xFF61}, {0xFF63, 0xFF65}, {0xFF9E, 0xFF9F},
    {0xFFE0, 0xFFE0},
};

/// What no line may end with: opening brackets and quotes, and the signs that stand before a number. Sorted.
constexpr Range kOpening[] = {
    {U'"', U'"'},     {U'$', U'$'},     {U'\'', U'('},    {U'+', U'+'},     {U'[', U'\\'},    {U'{', U'{'},
    {0x00A1, 0x00A1}, {0x00A3, 0x00A5}, {0x00BF, 0x00BF}, {0x2018, 0x2018}, {0x201C, 0x201C}, {0x20A0, 0x20BA},
    {0x2116, 0x2116}, {0x3008, 0x3008}, {0x300A, 0x300A}, {0x300C, 0x300C}, {0x300E, 0x300E}, {0x3010, 0x3010},
    {0x3014, 0x3014}, {0x3016, 0x3016}, {0x3018, 0x3018}, {0x301A, 0x301A}, {0x301D, 0x301D}, {0xFE59, 0xFE59},
    {0xFE5B, 0xFE5B}, {0xFE5D, 0xFE5D}, {0xFF04, 0xFF04}, {0xFF08, 0xFF08}, {0xFF3B, 0xFF3B}, {0xFF5B, 0xFF5B},
    {0xFF5F, 0xFF5F}, {0xFF62, 0xFF62}, {0xFFE1, 0xFFE1}, {0xFFE5, 0xFFE6},
};

/// Blanks and joiners that hold both neighbours together.
constexpr Range kGlue[] = {{0x00A0, 0x00A0}, {0x00AB, 0x00AB}, {0x00BB, 0x00BB}, {0x2007, 0x2007}, {0x2011, 0x2011},
                           {0x202F, 0x202F}, {0x2039, 0x203A}, {0x2060, 0x2060}, {0xFEFF, 0xFEFF}};

template <std::size_t N>
/// Whether the ranges rise without overlapping.
constexpr bool isSorted(const Range (&ranges)[N]) {
  auto isOutOfOrder = [](const Range& a, const Range& b) { return a.first > a.last || a.last >= b.first; };
  return std::ranges::adjacent_find(ranges, isOutOfOrder) == std::end(ranges);
}
static_assert(isSorted(kClosing) && isSorted(kOpening) && isSorted(kGlue));

template <std::size_t N>
bool isIn(const Range (&ranges)[N], char32_t code) {
  const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                        [](char32_t value, const Range& range) { return value < range.first; });
  return after != std::begin(ranges) && code <= after[-1].last;
}

bool mayEndBetween(char32_t before, char32_t after) {
  constexpr char32_t kDash = 0x2014;
  if (after == ' ' || isIn(kClosing, after) || isIn(kOpening, before)) return false;
  if (isIn(kGlue, before) || isIn(kGlue, after)) return false;
  if (before == ' ') return true;
  // A Latin word ends at a blank, after a hyphen or slash that a letter follows, or before a wide character.
  auto isLetter = [](char32_t code) { return (code | 0x20) >= 'a' && (code | 0x20) <= 'z'; };
  if (before < 0x80) return after >= 0x80 || ((before == '-' || before == '/') && isLetter(after));
  return !(before == kDash && after == kDash);
}

}  // namespace

void findChineseLineBreaks(std::u32string_view text, std::span<char> mayBreak) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    mayBreak[i] = i + 1 < text.size() ? mayEndBetween(text[i], text[i + 1]) : true;
  }
  keepCharactersWhole(text, mayBreak);
}

}  // namespace display
