#include "display/characters.hpp"

#include <algorithm>
#include <iterator>

namespace display {
namespace {

struct Range {
  char32_t first, last;
};

/// Controls and separators, which stand alone. Sorted.
constexpr Range kControl[] = {
    {0x0000, 0x0009},   {0x000B, 0x000C},   {0x000E, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},
    {0x061C, 0x061C},   {0x180E, 0x180E},   {0x200B, 0x200B},   {0x200E, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF0, 0xFFFB},   {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE001F}, {0xE0080, 0xE00FF}, {0xE01F0, 0xE0FFF},
};

/// Marks that belong to what stands before them: accents, vowel and tone marks, the non-joiner, variation selectors,
/// emoji skin tones and the tags of subdivision flags. Sorted.
constexpr Range kExtend[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711}, {0x0730, 0x074A}, {0x0900, 0x0902}, {0x093A, 0x093A},
    {0x093C, 0x093C},   {0x0941, 0x0948},   {0x094D, 0x094D}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0981},
    {0x09BC, 0x09BC},   {0x09BE, 0x09BE},   {0x09C1, 0x09C4}, {0x09CD, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3},
    {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECE},
    {0x0F18, 0x0F19},   {0x0F35, 0x0F35},   {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F71, 0x0F7E}, {0x0F80, 0x0F84},
    {0x0F86, 0x0F87},   {0x0F8D, 0x0FBC},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200C}, {0x20D0, 0x20F0},
    {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFF9E, 0xFF9F}, {0x1F3FB, 0x1F3FF},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

/// Vowel signs that are written beside the letter before them and stay with it. Sorted.
constexpr Range kSpacingMark[] = {
    {0x0903, 0x0903}, {0x093B, 0x093B}, {0x093E, 0x0940}, {0x0949, 0x094C}, {0x094E, 0x094F}, {0x0982, 0x0983},
    {0x09BF, 0x09C0}, {0x09C7, 0x09C8}, {0x09CB, 0x09CC}, {0x0E33, 0x0E33}, {0x0EB3, 0x0EB3},
};

/// Signs that belong to what follows them. Sorted.
constexpr Range kPrepend[] = {{0x0600, 0x0605}, {0x06DD, 0x06DD},   {0x070F, 0x070F},  {0x0890, 0x0891},
                              {0x08E2, 0x08E2}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}};

/// The pictographs that a joiner may join into one emoji. Sorted.
constexpr Range kPictograph[] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2122, 0x2122},
    {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x231A, 0x231B},   {0x2328, 0x2328},
    {0x2388, 0x2388},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},
    {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x2605},
    {0x2607, 0x2612},   {0x2614, 0x2685},   {0x2690, 0x2705},   {0x2708, 0x2712},   {0x2714, 0x2714},
    {0x2716, 0x2716},   {0x271D, 0x271D},   {0x2721, 0x2721},   {0x2728, 0x2728},   {0x2733, 0x2734},
    {0x2744, 0x2744},   {0x2747, 0x2747},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2763, 0x2767},   {0x2795, 0x2797},   {0x27A1, 0x27A1},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},
    {0x1F000, 0x1F0FF}, {0x1F10D, 0x1F10F}, {0x1F12F, 0x1F12F}, {0x1F16C, 0x1F171}, {0x1F17E, 0x1F17F},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1AD, 0x1F1E5}, {0x1F201, 0x1F20F}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F23C, 0x1F23F}, {0x1F249, 0x1F3FA}, {0x1F400, 0x1F53D},
    {0x1F546, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F774, 0x1F77F}, {0x1F7D5, 0x1F7FF}, {0x1F80C, 0x1F80F},
    {0x1F848, 0x1F84F}, {0x1F85A, 0x1F85F}, {0x1F888, 0x1F88F}, {0x1F8AE, 0x1F8FF}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1FAFF}, {0x1FC00, 0x1FFFD},
};

template <std::size_t N>
/// Whether the ranges rise without overlapping.
constexpr bool isSorted(const Range (&ranges)[N]) {
  auto isOutOfOrder = [](const Range& a, const Range& b) { return a.first > a.last || a.last >= b.first; };
  return std::ranges::adjacent_find(ranges, isOutOfOrder) == std::end(ranges);
}
static_assert(isSorted(kControl) && isSorted(kExtend) && isSorted(kSpacingMark) && isSorted(kPrepend) &&
              isSorted(kPictograph));

template <std::size_t N>
bool isIn(const Range (&ranges)[N], char32_t code) {
  const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                        [](char32_t value, const Range& range) { return value < range.first; });
  return after != std::begin(ranges) && code <= after[-1].last;
}

enum class Kind {
  other,
  cr,
  lf,
  control,
  extend,
  joiner,
  regional,
  prepend,
  spacingMark,
  l,
  v,
  t,
  lv,
  lvt,
  pictograph
};

Kind kindOf(char32_t code) {
  constexpr char32_t kSyllables = 0xAC00, kLastSyllable = 0xD7A3, kFinals = 28;
  if (code == '\r') return Kind::cr;
  if (code == '\n') return Kind::lf;
  if (code == 0x200D) return Kind::joiner;
  if (code >= 0x1F1E6 && code <= 0x1F1FF) return Kind::regional;
  if ((code >= 0x1100 && code <= 0x115F) || (code >= 0xA960 && code <= 0xA97C)) return Kind::l;
  if ((code >= 0x1160 && code <= 0x11A7) || (code >= 0xD7B0 && code <= 0xD7C6)) return Kind::v;
  if ((code >= 0x11A8 && code <= 0x11FF) || (code >= 0xD7CB && code <= 0xD7FB)) return Kind::t;
  if (code >= kSyllables && code <= kLastSyllable) return (code - kSyllables) % kFinals == 0 ? Kind::lv : Kind::lvt;
  if (isIn(kControl, code)) return Kind::control;
  if (isIn(kExtend, code)) return Kind::extend;
  if (isIn(kSpacingMark, code)) return Kind::spacingMark;
  if (isIn(kPrepend, code)) return Kind::prepend;
  if (isIn(kPictograph, code)) return Kind::pictograph;
  return Kind::other;
}

/// Whether one character ends between `text[at - 1]` and `text[at]`, for 0 < at < text.size().
bool endsBefore(std::u32string_view text, std::size_t at) {
  const Kind before = kindOf(text[at - 1]), after = kindOf(text[at]);
  if (before == Kind::cr && after == Kind::lf) return false;
  for (Kind alone : {Kind::cr, Kind::lf, Kind::control}) {
    if (before == alone || after == alone) return true;
  }
  if (before == Kind::l && (after == Kind::l || after == Kind::v || after == Kind::lv || after == Kind::lvt)) {
    return false;
  }
  if ((before == Kind::lv || before == Kind::v) && (after == Kind::v || after == Kind::t)) return false;
  if ((before == Kind::lvt || before == Kind::t) && after == Kind::t) return false;
  if (after == Kind::extend || after == Kind::joiner || after == Kind::spacingMark || before == Kind::prepend) {
    return false;
  }
  if (before == Kind::joiner && after == Kind::pictograph) {  // a joined emoji, if a pictograph and marks precede
    std::size_t i = at - 1;
    while (i > 0 && kindOf(text[i - 1]) == Kind::extend) --i;
    return !(i > 0 && kindOf(text[i - 1]) == Kind::pictograph);
  }
  if (before == Kind::regional && after == Kind::regional) {  // flags pair the regional letters from the left
    std::size_t run = 0;
    while (run < at && kindOf(text[at - 1 - run]) == Kind::regional) ++run;
    return run % 2 == 0;
  }
  return true;
}

}  // namespace

std::size_t characterStartBefore(std::u32string_view text, std::size_t end) {
  end = std::min(end, text.size());
  if (end == 0) return 0;
  std::size_t start = end - 1;
  while (start > 0 && !endsBefore(text, start)) --start;
  return start;
}

std::size_t characterEndAfter(std::u32string_view text, std::size_t start) {
  if (start >= text.size()) return text.size();
  std::size_t end = start + 1;
  while (end < text.size() && !endsBefore(text, end)) ++end;
  return end;
}

}  // namespace display
