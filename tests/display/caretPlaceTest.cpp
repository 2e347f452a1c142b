#include <gtest/gtest.h>

#include <random>

#include "display/caretPlace.hpp"
#include "display/characters.hpp"
#include "display/font.hpp"
#include "display/gapBuffer.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "support/caretModel.hpp"

namespace {

using namespace display;

/// A font of no round numbers that does not kern, so that a layout following an edit leaves the cells past it waiting:
/// letters narrow, others wide, marks and joiners of no width.
class UnevenFont : public Font {
 public:
  float lineHeight(float size) const override { return size * 1.173F; }
  float advance(char32_t code, float size) const override {
    if ((code >= 0x300 && code < 0x370) || code == 0x200D || code == 0xFE0F || (code >= 0x1F3FB && code <= 0x1F3FF))
      return 0;
    return code < 0x80 ? size * 0.537F : size * 1.031F;
  }
  bool kerns() const override { return false; }
  void draw(const Canvas& /*canvas*/, char32_t /*code*/, Vec /*corner*/, float /*size*/,
            const Ink& /*ink*/) const override {}
};

using support::nearestOfEveryPlace;

/// Pieces of text: letters of several scripts, right-to-left ones among them, marks, emoji with a skin tone and joined
/// ones, flags and runs of regional letters, Hangul letters, blanks, tabs, line feeds and a return before one.
constexpr std::u32string_view kPieces[] = {
    U"a",
    U"W",
    U"大",
    U"人",
    U"ש",
    U"ל",
    U"م",
    U"ر",
    U"e\u0301",
    U"\u0301",
    U"\u0308",
    U" ",
    U"  ",
    U"\t",
    U"\n",
    U"\r\n",
    U"，",
    U"👍🏽",
    U"👨\u200D👩\u200D👧",
    U"\u200D",
    U"🇨🇳",
    U"\U0001F1EF",
    U"🇯🇵🇨",
    U"\u1100\u1161\u11A8",
    U"\u0600",
    U"1",
    U"—",
    U"\uFE0F",
};

std::u32string randomText(std::mt19937& random, std::size_t pieces) {
  std::u32string text;
  for (std::size_t i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
  return text;
}

/// Points near and far from the text: inside it and beyond each side, on a cell's edge or its line's top or bottom
/// exactly, and halfway between two cells or two lines, where two places are as near.
Vec randomPoint(std::mt19937& random, const TextLayout& lines, std::size_t cells) {
  const Vec size = lines.size();
  std::uniform_real_distribution<float> across(-0.3F * size.x - 50, 1.3F * size.x + 50),
      down(-0.3F * size.y - 40, 1.3F * size.y + 40);
  Vec at{across(random), down(random)};
  const Vec cell = lines.cell(random() % cells).corner, other = lines.cell(random() % cells).corner;
  switch (random() % 7) {
    case 0:
      at.x = cell.x;
      break;
    case 1:
      at.x = (cell.x + other.x) / 2;
      break;
    case 2:
      at.y = cell.y;
      break;
    case 3:
      at.y = cell.y + lines.lineHeight();
      break;
    case 4:
      at = {(cell.x + other.x) / 2, cell.y + lines.lineHeight()};
      break;
    case 5:
      at.y = (cell.y + lines.lineHeight() + other.y) / 2;
      break;  // amid the space between two lines
    default:
      break;
  }
  return at;
}

/// A tap finds the place that the search over every place finds, on fresh layouts and on those that followed edits
/// with the cells past them waiting: one line and many, wrapped, centred and at the right, lines spaced apart, far
/// above, below and beyond every line.
TEST(ACaretPlace, IsTheNearestOfEveryPlaceForAnyTapOnAnyText) {
  std::mt19937 random(20270104);
  const UnevenFont font;
  const TextStyle styles[] = {{&font, 23.7F},
                              {&font, 23.7F, 0, 0.5F},
                              {&font, 17.3F, 0, 1},
                              {&font, 23.7F, 173.5F},
                              {&font, 17.3F, 401.25F, 0.5F},
                              {&font, 23.7F, 211.3F, 1},
                              {&font, 23.7F, 97.1F},
                              {&font, 17.3F, 173.5F, 0, 0, 6.5F},
                              {&font, 23.7F, 0, 0.5F, 0, 9.25F}};
  std::size_t taps = 0;
  for (int round = 0; round < 300; ++round) {
    const TextStyle& style = styles[static_cast<std::size_t>(round) % std::size(styles)];
    std::u32string codes = randomText(random, 1 + random() % 60);
    TextLayout followed({codes}, style);
    GapBuffer<std::u32string> held{codes};
    // Edits that the layout follows as a field's does, so that a tap finds what a fresh layout gives.
    for (int edit = 0; edit < 4; ++edit) {
      const std::size_t at = random() % (held.size() + 1),
                        removed = random() % std::min<std::size_t>(3, held.size() - at + 1);
      const std::u32string added = randomText(random, random() % 3);
      held.replace(at, removed, std::span<const char32_t>(added.data(), added.size()));
      codes = std::u32string(held.begin(), held.end());
      if (!followed.follow(EditedCodes(held), at, removed, added.size())) followed = TextLayout({codes}, style);
      const TextLayout fresh({codes}, style);
      for (int tap = 0; tap < 12; ++tap) {
        const Vec point = randomPoint(random, fresh, codes.size() + 1);
        RegionalRun run;
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << " edit " << edit << " at " << point.x << ", " << point.y);
        EXPECT_EQ(placeNearest(followed, EditedCodes(held), point, run), nearestOfEveryPlace(fresh, codes, point));
        ++taps;
      }
    }
  }
  EXPECT_EQ(taps, 300U * 4 * 12);
}

/// Every text of up to five pieces of letters, a wide letter, a blank, a letter and its mark and a flag, in lines as
/// narrow as one or two cells, at the left, centred and at the right: a tap just below each cell's corner finds what
/// the search over every place does, as where a flag ends a wrapped line and the tap falls inside it.
TEST(ACaretPlace, IsTheNearestOfEveryPlaceAtEachCellOfEveryShortText) {
  const UnevenFont font;
  constexpr std::u32string_view pieces[] = {U"a", U"大", U" ", U"e\u0301", U"🇨🇳"};
  std::size_t texts = 0;
  for (std::size_t count = 1; count <= 5; ++count) {
    std::size_t kinds = 1;
    for (std::size_t each = 0; each < count; ++each) kinds *= std::size(pieces);
    for (std::size_t kind = 0; kind < kinds; ++kind) {
      std::u32string codes;
      for (std::size_t each = 0, rest = kind; each < count; ++each, rest /= std::size(pieces))
        codes += pieces[rest % std::size(pieces)];
      ++texts;
      for (const float width : {20.0F, 30.0F, 40.0F}) {
        for (const float alignment : {0.0F, 0.5F, 1.0F}) {
          const TextLayout lines({codes}, TextStyle{&font, 20, width, alignment});
          GapBuffer<std::u32string> held{codes};
          for (std::size_t cell = 0; cell <= codes.size(); ++cell) {
            const Vec point = lines.cell(cell).corner + Vec{0, 1};
            RegionalRun run;
            ASSERT_EQ(placeNearest(lines, EditedCodes(held), point, run), nearestOfEveryPlace(lines, codes, point))
                << "cell " << cell << " of " << encodeUtf8(codes) << " in " << width << " aligned " << alignment;
          }
        }
      }
    }
  }
  EXPECT_EQ(texts, 5U + 25 + 125 + 625 + 3125);
}

}  // namespace
