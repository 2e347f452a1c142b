#include "display/characters.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "display/lineBreaks.hpp"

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

/// Marks that belong to what stands before them: accents, vowel signs, viramas and tone marks, the non-joiner,
/// variation selectors (Mongolian's among them), emoji skin tones and the tags of subdivision flags. Sorted.
constexpr Range kExtend[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711}, {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3},
    {0x07FD, 0x07FD},   {0x0898, 0x089F},   {0x08CA, 0x08E1}, {0x08E3, 0x0902}, {0x093A, 0x093A}, {0x093C, 0x093C},
    {0x0941, 0x0948},   {0x094D, 0x094D},   {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0981}, {0x09BC, 0x09BC},
    {0x09BE, 0x09BE},   {0x09C1, 0x09C4},   {0x09CD, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x09FE},
    {0x0A01, 0x0A02},   {0x0A3C, 0x0A3C},   {0x0A41, 0x0A42}, {0x0A47, 0x0A48}, {0x0A4B, 0x0A4D}, {0x0A51, 0x0A51},
    {0x0A70, 0x0A71},   {0x0A75, 0x0A75},   {0x0A81, 0x0A82}, {0x0ABC, 0x0ABC}, {0x0AC1, 0x0AC5}, {0x0AC7, 0x0AC8},
    {0x0ACD, 0x0ACD},   {0x0AE2, 0x0AE3},   {0x0AFA, 0x0AFF}, {0x0B01, 0x0B01}, {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B3F},
    {0x0B41, 0x0B44},   {0x0B4D, 0x0B4D},   {0x0B55, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BBE},
    {0x0BC0, 0x0BC0},   {0x0BCD, 0x0BCD},   {0x0BD7, 0x0BD7}, {0x0C00, 0x0C00}, {0x0C04, 0x0C04}, {0x0C3C, 0x0C3C},
    {0x0C3E, 0x0C40},   {0x0C46, 0x0C48},   {0x0C4A, 0x0C4D}, {0x0C55, 0x0C56}, {0x0C62, 0x0C63}, {0x0C81, 0x0C81},
    {0x0CBC, 0x0CBC},   {0x0CBF, 0x0CBF},   {0x0CC2, 0x0CC2}, {0x0CC6, 0x0CC6}, {0x0CCC, 0x0CCD}, {0x0CD5, 0x0CD6},
    {0x0CE2, 0x0CE3},   {0x0D00, 0x0D01},   {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D3E}, {0x0D41, 0x0D44}, {0x0D4D, 0x0D4D},
    {0x0D57, 0x0D57},   {0x0D62, 0x0D63},   {0x0D81, 0x0D81}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DCF}, {0x0DD2, 0x0DD4},
    {0x0DD6, 0x0DD6},   {0x0DDF, 0x0DDF},   {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1},
    {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECE},   {0x0F18, 0x0F19}, {0x0F35, 0x0F35}, {0x0F37, 0x0F37}, {0x0F39, 0x0F39},
    {0x0F71, 0x0F7E},   {0x0F80, 0x0F84},   {0x0F86, 0x0F87}, {0x0F8D, 0x0F97}, {0x0F99, 0x0FBC}, {0x0FC6, 0x0FC6},
    {0x102D, 0x1030},   {0x1032, 0x1037},   {0x1039, 0x103A}, {0x103D, 0x103E}, {0x1058, 0x1059}, {0x105E, 0x1060},
    {0x1071, 0x1074},   {0x1082, 0x1082},   {0x1085, 0x1086}, {0x108D, 0x108D}, {0x109D, 0x109D}, {0x17B4, 0x17B5},
    {0x17B7, 0x17BD},   {0x17C6, 0x17C6},   {0x17C9, 0x17D3}, {0x17DD, 0x17DD}, {0x180B, 0x180D}, {0x180F, 0x180F},
    {0x1885, 0x1886},   {0x18A9, 0x18A9},   {0x1AB0, 0x1AFF}, {0x1B00, 0x1B03}, {0x1B34, 0x1B34}, {0x1B36, 0x1B3A},
    {0x1B3C, 0x1B3C},   {0x1B42, 0x1B42},   {0x1B6B, 0x1B73}, {0x1DC0, 0x1DFF}, {0x200C, 0x200C}, {0x20D0, 0x20F0},
    {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFF9E, 0xFF9F}, {0x1F3FB, 0x1F3FF},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

/// Vowel signs and medials that are written beside the letter before them and stay with it, in the Indic scripts, in
/// Sinhala, Myanmar, Khmer and Balinese. Myanmar's tall aa and the vowel signs like it stay with their letter too, as
/// the player sees them. Sorted.
constexpr Range kSpacingMark[] = {
    {0x0903, 0x0903}, {0x093B, 0x093B}, {0x093E, 0x0940}, {0x0949, 0x094C}, {0x094E, 0x094F}, {0x0982, 0x0983},
    {0x09BF, 0x09C0}, {0x09C7, 0x09C8}, {0x09CB, 0x09CC}, {0x0A03, 0x0A03}, {0x0A3E, 0x0A40}, {0x0A83, 0x0A83},
    {0x0ABE, 0x0AC0}, {0x0AC9, 0x0AC9}, {0x0ACB, 0x0ACC}, {0x0B02, 0x0B03}, {0x0B40, 0x0B40}, {0x0B47, 0x0B48},
    {0x0B4B, 0x0B4C}, {0x0BBF, 0x0BBF}, {0x0BC1, 0x0BC2}, {0x0BC6, 0x0BC8}, {0x0BCA, 0x0BCC}, {0x0C01, 0x0C03},
    {0x0C41, 0x0C44}, {0x0C82, 0x0C83}, {0x0CBE, 0x0CBE}, {0x0CC0, 0x0CC1}, {0x0CC3, 0x0CC4}, {0x0CC7, 0x0CC8},
    {0x0CCA, 0x0CCB}, {0x0CF3, 0x0CF3}, {0x0D02, 0x0D03}, {0x0D3F, 0x0D40}, {0x0D46, 0x0D48}, {0x0D4A, 0x0D4C},
    {0x0D82, 0x0D83}, {0x0DD0, 0x0DD1}, {0x0DD8, 0x0DDE}, {0x0DF2, 0x0DF3}, {0x0E33, 0x0E33}, {0x0EB3, 0x0EB3},
    {0x0F3E, 0x0F3F}, {0x0F7F, 0x0F7F}, {0x102B, 0x102C}, {0x1031, 0x1031}, {0x1038, 0x1038}, {0x103B, 0x103C},
    {0x1056, 0x1057}, {0x1062, 0x1064}, {0x1067, 0x106D}, {0x1083, 0x1084}, {0x1087, 0x108C}, {0x108F, 0x108F},
    {0x109A, 0x109C}, {0x17B6, 0x17B6}, {0x17BE, 0x17C5}, {0x17C7, 0x17C8}, {0x1B04, 0x1B04}, {0x1B35, 0x1B35},
    {0x1B3B, 0x1B3B}, {0x1B3D, 0x1B41}, {0x1B43, 0x1B44},
};

/// Signs that belong to what follows them: the Arabic number signs, the Malayalam reph. Sorted.
constexpr Range kPrepend[] = {{0x0600, 0x0605}, {0x06DD, 0x06DD}, {0x070F, 0x070F},   {0x0890, 0x0891},
                              {0x08E2, 0x08E2}, {0x0D4E, 0x0D4E}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}};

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

enum class Kind : std::uint8_t {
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
  lv,  ///< in the table, every Hangul syllable; `kindOf` tells those with a final letter
  lvt,
  pictograph
};
/// A power of two above the kinds, so that the index of two kinds in a table is a shift away.
constexpr std::size_t kKinds = 16;
static_assert(static_cast<std::size_t>(Kind::pictograph) < kKinds);

struct Span {
  char32_t first, last;
  Kind kind;
};

/// The tables above with the kinds of their own code points, in one list that rises without overlapping.
constexpr auto kSpans = [] {
  constexpr Range kHangulSyllables[] = {{0xAC00, 0xD7A3}};
  constexpr Range kLeading[] = {{0x1100, 0x115F}, {0xA960, 0xA97C}};
  constexpr Range kVowels[] = {{0x1160, 0x11A7}, {0xD7B0, 0xD7C6}};
  constexpr Range kTrailing[] = {{0x11A8, 0x11FF}, {0xD7CB, 0xD7FB}};
  constexpr Range kOwn[] = {{'\r', '\r'}, {'\n', '\n'}, {0x200D, 0x200D}, {0x1F1E6, 0x1F1FF}};
  constexpr Kind kOwnKinds[] = {Kind::cr, Kind::lf, Kind::joiner, Kind::regional};
  std::array<Span, std::size(kControl) + std::size(kExtend) + std::size(kSpacingMark) + std::size(kPrepend) +
                       std::size(kPictograph) + std::size(kHangulSyllables) + std::size(kLeading) + std::size(kVowels) +
                       std::size(kTrailing) + std::size(kOwn)>
      spans{};
  std::size_t count = 0;
  auto add = [&](const auto& ranges, Kind kind) {
    for (const Range& range : ranges) spans[count++] = {range.first, range.last, kind};
  };
  add(kControl, Kind::control);
  add(kExtend, Kind::extend);
  add(kSpacingMark, Kind::spacingMark);
  add(kPrepend, Kind::prepend);
  add(kPictograph, Kind::pictograph);
  add(kHangulSyllables, Kind::lv);
  add(kLeading, Kind::l);
  add(kVowels, Kind::v);
  add(kTrailing, Kind::t);
  for (std::size_t i = 0; i < std::size(kOwn); ++i) spans[count++] = {kOwn[i].first, kOwn[i].last, kOwnKinds[i]};
  std::ranges::sort(spans, {}, &Span::first);
  return spans;
}();
static_assert(std::ranges::adjacent_find(kSpans, [](const Span& a, const Span& b) {
                return a.first > a.last || a.last >= b.first;
              }) == kSpans.end());

/// Beyond the first two planes only the tags' plane has code points of a kind but `other`, in its first 4,096. The
/// table holds them after the two planes.
constexpr char32_t kTwoPlanes = 0x20000, kTagsPlane = 0xE0000, kTagsEnd = 0xE1000;
constexpr char32_t kTableEnd = kTwoPlanes + (kTagsEnd - kTagsPlane);
static_assert(std::ranges::all_of(kSpans, [](const Span& span) {
  return span.last < kTwoPlanes || (span.first >= kTagsPlane && span.last < kTagsEnd);
}));

constexpr char32_t folded(char32_t code) { return code >= kTagsPlane ? code - (kTagsPlane - kTwoPlanes) : code; }

/// Every code point's kind in one table of blocks of 128 code points: a block that is all of one kind is one of the
/// first `kKinds` blocks, one for each kind; a block of several kinds has its own.
constexpr std::size_t kBlock = 128, kBlocks = kTableEnd / kBlock;

/// The spans that a block meets, as a range of indices, looking from `next` on, which moves to the first of them (or
/// to the first beyond the block).
constexpr std::pair<std::size_t, std::size_t> spansMeeting(std::size_t block, std::size_t& next) {
  const char32_t start = block * kBlock, end = start + kBlock - 1;
  while (next < kSpans.size() && folded(kSpans[next].last) < start) ++next;
  std::size_t last = next;
  while (last < kSpans.size() && folded(kSpans[last].first) <= end) ++last;
  return {next, last};
}

/// Whether a block holds code points of more than one kind.
constexpr bool isMixed(std::size_t block, std::size_t& next) {
  const char32_t start = block * kBlock, end = start + kBlock - 1;
  const auto [first, last] = spansMeeting(block, next);
  return last > first &&
         !(last == first + 1 && folded(kSpans[first].first) <= start && folded(kSpans[first].last) >= end);
}

constexpr std::size_t kMixedBlocks = [] {
  std::size_t mixed = 0;
  for (std::size_t block = 0, next = 0; block < kBlocks; ++block) mixed += isMixed(block, next);
  return mixed;
}();

constexpr struct KindTable {
  std::array<std::uint8_t, kBlocks> blockOf{};
  std::array<Kind, (kKinds + kMixedBlocks) * kBlock> kinds{};

  Kind of(char32_t code) const { return kinds[blockOf[code / kBlock] * kBlock + code % kBlock]; }
} kTable = [] {
  static_assert(kKinds + kMixedBlocks <= UINT8_MAX + 1);
  KindTable table;
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    std::fill_n(table.kinds.begin() + kind * kBlock, kBlock, static_cast<Kind>(kind));
  }
  std::size_t mixed = kKinds;
  for (std::size_t block = 0, next = 0; block < kBlocks; ++block) {
    const char32_t start = block * kBlock;
    std::size_t probe = next;
    const bool isOwn = isMixed(block, probe);
    const auto [first, last] = spansMeeting(block, next);
    if (!isOwn) {
      table.blockOf[block] = static_cast<std::uint8_t>(last > first ? kSpans[first].kind : Kind::other);
      continue;
    }
    table.blockOf[block] = static_cast<std::uint8_t>(mixed);
    for (std::size_t i = first; i < last; ++i) {
      const char32_t from = std::max(folded(kSpans[i].first), start);
      const char32_t to = std::min<char32_t>(folded(kSpans[i].last), start + kBlock - 1);
      for (char32_t code = from; code <= to; ++code) table.kinds[mixed * kBlock + code - start] = kSpans[i].kind;
    }
    ++mixed;
  }
  return table;
}();

inline Kind kindOf(char32_t code) {
  constexpr char32_t kSyllables = 0xAC00, kFinals = 28;
  if (code >= kTwoPlanes) {
    if (code < kTagsPlane || code >= kTagsEnd) return Kind::other;
    code = folded(code);
  }
  const Kind kind = kTable.of(code);
  return kind == Kind::lv && (code - kSyllables) % kFinals != 0 ? Kind::lvt : kind;
}

/// What stands between two code points of the kinds given: none, the end of a character, a joiner and a pictograph,
/// which join if a pictograph and marks stand before the joiner, or two regional letters, which pair or part as the
/// run they are in says.
enum class Between : std::uint8_t { none, end, joinerAndPictograph, regionals };

constexpr Between between(Kind before, Kind after) {
  if (before == Kind::cr && after == Kind::lf) return Between::none;
  for (Kind alone : {Kind::cr, Kind::lf, Kind::control}) {
    if (before == alone || after == alone) return Between::end;
  }
  if (before == Kind::l && (after == Kind::l || after == Kind::v || after == Kind::lv || after == Kind::lvt)) {
    return Between::none;
  }
  if ((before == Kind::lv || before == Kind::v) && (after == Kind::v || after == Kind::t)) return Between::none;
  if ((before == Kind::lvt || before == Kind::t) && after == Kind::t) return Between::none;
  if (after == Kind::extend || after == Kind::joiner || after == Kind::spacingMark || before == Kind::prepend) {
    return Between::none;
  }
  if (before == Kind::joiner && after == Kind::pictograph) return Between::joinerAndPictograph;
  if (before == Kind::regional && after == Kind::regional) return Between::regionals;
  return Between::end;
}

/// `between` for every two kinds, so that a step costs a look-up.
constexpr auto kBetween = [] {
  std::array<Between, kKinds * kKinds> table{};
  for (std::size_t before = 0; before < kKinds; ++before) {
    for (std::size_t after = 0; after < kKinds; ++after) {
      table[before * kKinds + after] = between(static_cast<Kind>(before), static_cast<Kind>(after));
    }
  }
  return table;
}();

constexpr Between betweenKinds(Kind before, Kind after) {
  return kBetween[static_cast<std::size_t>(before) * kKinds + static_cast<std::size_t>(after)];
}

/// Whether a pictograph and the marks after it, if any, end just before `joiner`.
[[gnu::noinline]] bool followsAPictograph(std::u32string_view text, std::size_t joiner) {
  std::size_t i = joiner;
  while (i > 0 && kindOf(text[i - 1]) == Kind::extend) --i;
  return i > 0 && kindOf(text[i - 1]) == Kind::pictograph;
}

/// Steps forward from a character's start, looking each code point's kind up once: `before` is the kind of the code
/// point just passed.
struct Step {
  Kind before;
  /// The last regional letter that paired with the one before it: flags pair the letters of a run from where the
  /// character begins, which spares counting back over a run of flags.
  std::size_t pairedAt = SIZE_MAX;

  /// Whether a character ends before `text[at]`, which is of the kind `after`; then passes it.
  bool endsBefore(std::u32string_view text, std::size_t at, Kind after) {
    const Between rule = betweenKinds(std::exchange(before, after), after);
    if (rule <= Between::end) [[likely]] {
      return rule == Between::end;
    }
    if (rule == Between::joinerAndPictograph) return !followsAPictograph(text, at - 1);
    if (pairedAt == at - 1) return true;
    pairedAt = at;
    return false;
  }
};

}  // namespace

std::size_t characterStartBefore(std::u32string_view text, std::size_t end) {
  RegionalRun run;
  return characterStartBefore(text, end, run);
}

std::size_t characterStartBefore(std::u32string_view text, std::size_t end, RegionalRun& run) {
  end = std::min(end, text.size());
  if (end == 0) return 0;
  std::size_t start = end - 1;
  Kind after = kindOf(text[start]);
  while (start > 0) {
    const Kind before = kindOf(text[start - 1]);
    const Between rule = betweenKinds(before, after);
    if (rule == Between::regionals) {
      // Flags pair the regional letters from the left, so the run before tells whether the letter before pairs with
      // this one; if it does, the letter before that ends a flag, if it is regional. The run is counted once, and
      // where it begins kept for the steps after.
      std::size_t letters = 0;
      if (run.start < start && start <= run.end) {
        letters = start - run.start;
      } else {
        letters = 1;
        while (letters < start && kindOf(text[start - 1 - letters]) == Kind::regional) ++letters;
        run = {start - letters, start + 1};
      }
      if (letters % 2 == 0) break;
      --start;
      if (letters > 1) break;
      after = before;
      continue;
    }
    if (rule == Between::end || (rule == Between::joinerAndPictograph && !followsAPictograph(text, start - 1))) break;
    after = before;
    --start;
  }
  return start;
}

std::size_t characterEndAfter(std::u32string_view text, std::size_t start) {
  if (start >= text.size()) return text.size();
  Step step{kindOf(text[start])};
  std::size_t end = start + 1;
  while (end < text.size() && !step.endsBefore(text, end, kindOf(text[end]))) ++end;
  return end;
}

bool partsAlways(char32_t before, char32_t after) {
  return betweenKinds(kindOf(before), kindOf(after)) == Between::end;
}

namespace {

/// The letters, digits, ideographs and pictographs beyond ASCII that isLetterDigitOrPictograph takes, by script, with
/// the Hangul letters that lead a syllable. Sorted.
constexpr Range kLettersAndDigits[] = {
    {0x00C0, 0x00D6},   {0x00D8, 0x00F6},   {0x00F8, 0x02AF},                                          // Latin, IPA
    {0x0386, 0x0386},   {0x0388, 0x03FF},                                                              // Greek
    {0x0400, 0x0481},   {0x048A, 0x052F},                                                              // Cyrillic
    {0x0531, 0x0556},   {0x0560, 0x0588},                                                              // Armenian
    {0x05D0, 0x05EA},   {0x05EF, 0x05F2},                                                              // Hebrew
    {0x0620, 0x064A},   {0x0660, 0x0669},   {0x066E, 0x066F},   {0x0671, 0x06D3},   {0x06D5, 0x06D5},  // Arabic
    {0x06EE, 0x06FC},   {0x06FF, 0x06FF},                                                              //
    {0x0904, 0x0939},   {0x093D, 0x093D},   {0x0950, 0x0950},   {0x0958, 0x0961},   {0x0966, 0x096F},  // Devanagari
    {0x0971, 0x097F},                                                                                  //
    {0x0985, 0x09B9},   {0x09E6, 0x09EF},                                                              // Bengali
    {0x0A05, 0x0A39},   {0x0A66, 0x0A6F},                                                              // Gurmukhi
    {0x0A85, 0x0AB9},   {0x0AE6, 0x0AEF},                                                              // Gujarati
    {0x0B85, 0x0BB9},   {0x0BE6, 0x0BEF},                                                              // Tamil
    {0x0C05, 0x0C39},   {0x0C66, 0x0C6F},                                                              // Telugu
    {0x0C85, 0x0CB9},   {0x0CE6, 0x0CEF},                                                              // Kannada
    {0x0D05, 0x0D3A},   {0x0D66, 0x0D6F},                                                              // Malayalam
    {0x0E01, 0x0E30},   {0x0E32, 0x0E32},   {0x0E40, 0x0E46},   {0x0E50, 0x0E59},                      // Thai
    {0x0E81, 0x0EB0},   {0x0EB2, 0x0EB2},   {0x0EBD, 0x0EC4},   {0x0ED0, 0x0ED9},                      // Lao
    {0x10A0, 0x10FA},   {0x10FC, 0x10FF},                                                              // Georgian
    {0x1100, 0x115F},                                                                                  // Hangul leading
    {0x1E00, 0x1EFF},   {0x1F00, 0x1FBC},                                                              // Latin, Greek
    {0x3041, 0x3096},   {0x30A1, 0x30FA},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},  // kana, ideographs
    {0xA960, 0xA97C},                                                              // Hangul leading
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},                                          // Hangul, more
    {0xFF10, 0xFF19},   {0xFF21, 0xFF3A},   {0xFF41, 0xFF5A},                      // full-width
    {0x1F300, 0x1F3FA}, {0x1F400, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF},  // emoji
    {0x20000, 0x3FFFF},                                                                                  // ideographs
};

/// The marks that isEndingOrOpeningMark takes, and those that isClosingMark takes. Neither holds the hyphens and
/// quotation marks, which a breaker reads with what stands before them, the blanks and marks, which it looks back over,
/// nor the full stop, comma, colon, semicolon and slash that stand inside a number. Sorted.
constexpr Range kEndingOrOpening[] = {
    {U'!', U'!'},     {U'#', U'#'},     {U'(', U'('},     {U'*', U'*'},     {U'<', U'?'},
    {U'[', U'['},     {U'{', U'{'},     {U'~', U'~'},     {0x2014, 0x2014}, {0x2026, 0x2026},
    {0x3008, 0x3008}, {0x300A, 0x300A}, {0x300C, 0x300C}, {0x300E, 0x300E}, {0x3010, 0x3010},
    {0x3014, 0x3014}, {0xFF01, 0xFF01}, {0xFF08, 0xFF08}, {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF1F},
};
constexpr Range kClosing[] = {
    {U')', U')'},     {U']', U']'},     {U'}', U'}'},     {0x2013, 0x2013}, {0x3001, 0x3002},
    {0x3009, 0x3009}, {0x300B, 0x300B}, {0x300D, 0x300D}, {0x300F, 0x300F}, {0x3011, 0x3011},
    {0x3015, 0x3015}, {0xFF09, 0xFF09}, {0xFF0C, 0xFF0C}, {0xFF5E, 0xFF5E},
};
constexpr Range kStopsHyphensAndQuotes[] = {
    {U'"', U'"'},     {U'\'', U'\''},   {U'-', U'.'},     {0x00AB, 0x00AB}, {0x00BB, 0x00BB},
    {0x2010, 0x2011}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2039, 0x203A},
};
constexpr Range kSeparatorsAndSigns[] = {
    {U'$', U'&'}, {U'+', U','}, {U'/', U'/'}, {U':', U';'}, {U'@', U'@'}, {U'^', U'`'}, {U'|', U'|'},
};
template <std::size_t N>
constexpr bool isSorted(const Range (&ranges)[N]) {
  return std::ranges::adjacent_find(ranges, [](const Range& a, const Range& b) {
           return a.first > a.last || a.last >= b.first;
         }) == std::end(ranges);
}
static_assert(isSorted(kEndingOrOpening) && isSorted(kClosing) && isSorted(kStopsHyphensAndQuotes) &&
              isSorted(kSeparatorsAndSigns));

template <std::size_t N>
bool isIn(const Range (&ranges)[N], char32_t code) {
  const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                        [](char32_t value, const Range& range) { return value < range.first; });
  return after != std::begin(ranges) && code <= after[-1].last;
}

}  // namespace

bool isEndingOrOpeningMark(char32_t code) { return isIn(kEndingOrOpening, code); }
bool isClosingMark(char32_t code) { return isIn(kClosing, code); }
bool isStopHyphenOrQuotationMark(char32_t code) { return isIn(kStopsHyphensAndQuotes, code); }
bool isSeparatorOrSign(char32_t code) { return isIn(kSeparatorsAndSigns, code); }

bool isBlankButTheSpace(char32_t code) {
  return code == '\t' || code == 0x00A0 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F ||
         code == 0x3000;
}

bool isSymbolReadInPairs(char32_t code) {
  // The blocks that hold signs and symbols alone: arrows, mathematical and technical signs, box drawing, blocks,
  // shapes, symbols, dingbats and the arrows after them. Their brackets, quotation ornaments and exclamations are not
  // read in pairs, nor are the minus and minus-or-plus signs, which stand before a number.
  static constexpr std::pair<char32_t, char32_t> kBlocks[] = {{0x2190, 0x23FF}, {0x2500, 0x27BF}, {0x2B00, 0x2BFF}};
  static constexpr std::pair<char32_t, char32_t> kNotInPairs[] = {
      {0x2212, 0x2213}, {0x2308, 0x230B}, {0x2329, 0x232A}, {0x275B, 0x2760}, {0x2762, 0x2763}, {0x2768, 0x2775},
  };
  // And elsewhere: the signs and marks of kana and of the full-width forms, the dashes, daggers, bullets and leaders
  // of punctuation, the currencies and signs of Latin-1, the soft hyphen, the zero-width space and the word joiner.
  static constexpr std::pair<char32_t, char32_t> kSymbols[] = {
      {0x00A2, 0x00A5}, {0x00AD, 0x00AD}, {0x00B0, 0x00B0}, {0x00B7, 0x00B7}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
      {0x200B, 0x200B}, {0x2015, 0x2017}, {0x2020, 0x2023}, {0x2025, 0x2025}, {0x2027, 0x2027}, {0x203B, 0x203B},
      {0x2060, 0x2060}, {0x20AC, 0x20AC}, {0x2E3A, 0x2E3B}, {0x3005, 0x3005}, {0x301C, 0x301C}, {0x309D, 0x309E},
      {0x30FB, 0x30FE}, {0xFF03, 0xFF03}, {0xFF0B, 0xFF0B}, {0xFF0D, 0xFF0D}, {0xFF1C, 0xFF1E}, {0xFF3C, 0xFF3C},
      {0xFF3E, 0xFF40}, {0xFF5C, 0xFF5C}, {0xFF5E, 0xFF5E},
  };
  constexpr auto isSorted = [](const auto& ranges) {
    return std::ranges::adjacent_find(ranges, [](const auto& range, const auto& next) {
             return range.first > range.second || range.second >= next.first;
           }) == std::end(ranges);
  };
  static_assert(isSorted(kBlocks) && isSorted(kNotInPairs) && isSorted(kSymbols));
  auto isIn = [code](const auto& ranges) {
    const auto* after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                         [](char32_t value, const auto& range) { return value < range.first; });
    return after != std::begin(ranges) && code <= after[-1].second;
  };
  return isIn(kBlocks) ? !isIn(kNotInPairs) : isIn(kSymbols);
}

bool standsInASymbolsPair(char32_t code) {
  if (code == ' ') return true;
  const Kind kind = kindOf(code);
  return kind == Kind::extend || kind == Kind::joiner;
}

bool isReadAsItself(char32_t code) {
  return code == '\n' || isLetterDigitOrPictograph(code) || isStopHyphenOrQuotationMark(code) ||
         isSeparatorOrSign(code) || isEndingOrOpeningMark(code) || isClosingMark(code) || isBlankButTheSpace(code);
}

bool isLetterDigitOrPictograph(char32_t code) {
  if (code < 0x80) return ((code | 0x20) >= 'a' && (code | 0x20) <= 'z') || (code >= '0' && code <= '9');
  if (code >= 0x4E00 && code <= 0x9FFF) return true;  // the most of a game's texts
  return isIn(kLettersAndDigits, code);
}

namespace {

constexpr bool isPrintableAscii(char32_t code) { return code >= ' ' && code < 0x7F; }

/// Clears `mayBreak` inside the characters from `at` on, looking each code point's kind up once, until two printable
/// ASCII codes follow each other; gives where the first is, or the text's size. `at` begins a character or is plain:
/// what follows such a code point joins it or parts from it by its kind alone, as no plain code is a regional letter,
/// so the steps may begin afresh there.
[[gnu::noinline]] std::size_t keepWholeFrom(std::u32string_view text, std::size_t at, std::span<char> mayBreak) {
  Step step{kindOf(text[at])};
  const std::size_t last = text.size() - 1;
  for (++at; at < last; ++at) {
    const char32_t code = text[at];
    const bool ends = step.endsBefore(text, at, kindOf(code));
    mayBreak[at - 1] = static_cast<char>(mayBreak[at - 1] & -static_cast<int>(ends));
    if (isPrintableAscii(code) && isPrintableAscii(text[at + 1])) return at;
  }
  if (!step.endsBefore(text, last, kindOf(text[last]))) mayBreak[last - 1] = 0;
  return text.size();
}

}  // namespace

void keepCharactersWhole(std::u32string_view text, std::span<char> mayBreak) {
  for (std::size_t at = 0; at + 1 < text.size();) {
    if (isPlainCharacter(text[at])) {
      // Characters of one code point, which nothing inside keeps from breaking, up to the last before one that isn't
      // plain, which may join it.
      std::size_t next = at + 1;
      while (next < text.size() && isPlainCharacter(text[next])) ++next;
      if (next == text.size()) return;
      at = next - 1;
    }
    at = keepWholeFrom(text, at, mayBreak);
  }
}

}  // namespace display
