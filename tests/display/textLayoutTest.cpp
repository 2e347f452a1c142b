#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <tuple>

#include "catalog/catalog.hpp"
#include "display/bitmapFont.hpp"
#include "display/canvas.hpp"
#include "display/caretPlace.hpp"
#include "display/characters.hpp"
#include "display/fntFile.hpp"
#include "display/font.hpp"
#include "display/lineBreaks.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "sdl/assets.hpp"
#include "sdl/outlineFont.hpp"
#include "support/breaks.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

TEST(TextLayout, NoLineBeginsWithACommaAndANarrowOneStillAdvances) {
  sdl::Assets assets;
  TextLayout wrapped({U"大人好，请"}, {&assets.font(""), 24, 72});
  EXPECT_EQ(wrapped.cells()[2].corner, (Vec{0, 28}));
  EXPECT_EQ(wrapped.cells()[3].corner, (Vec{24, 28}));
  EXPECT_EQ(TextLayout({U"大人好"}, {&assets.font(""), 24, 5}).size().y, 3 * 28);
}

/// The glyphs that a text draws through `transform` where only `view` of the screen shows.
std::vector<DrawGlyph> glyphsDrawn(const TextLayout& text, Box view, const Transform& transform) {
  DrawList list;
  text.draw(Canvas(list, view, transform), {}, {});
  std::vector<DrawGlyph> glyphs;
  for (const DrawCommand& command : list) glyphs.push_back(std::get<DrawGlyph>(command));
  return glyphs;
}

/// The boxes around glyphs' ink on the screen, each shape rasterised once.
class Inks {
 public:
  Box of(const DrawGlyph& glyph) {
    auto [shape, isNew] = shapes_.try_emplace({glyph.typeface, glyph.code, glyph.size, glyph.outline});
    if (isNew) {
      GlyphImage image = glyph.typeface->rasterise(glyph.code, glyph.size, glyph.outline);
      shape->second =
          Box::at(image.corner, {static_cast<float>(image.bitmap.width), static_cast<float>(image.bitmap.height)});
    }
    const Box& own = shape->second;
    Box ink{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::lowest()};
    for (Vec corner :
         {Vec{own.left, own.top}, Vec{own.right, own.top}, Vec{own.left, own.bottom}, Vec{own.right, own.bottom}}) {
      Vec at = glyph.transform(glyph.pen + corner);
      ink = {std::min(ink.left, at.x), std::min(ink.top, at.y), std::max(ink.right, at.x), std::max(ink.bottom, at.y)};
    }
    return ink;
  }

 private:
  std::map<std::tuple<const Typeface*, char32_t, float, float>, Box> shapes_;
};

TEST(TextLayout, AFrameDrawsOnlyTheGlyphsNearTheView) {
  sdl::Assets assets;
  std::u32string words;
  while (words.size() < 10'000) words += U"a frame of text 文字 ";
  const TextLayout wrapped({words}, {&assets.font(""), 24, 700}), line({words}, {&assets.font(""), 24});
  const Box screen{0, 0, 750, 1334};
  Inks inks;
  // A "文" far along the line, to be put 6 left of the screen; the 41st line, to be put with its pens 4 below it.
  const std::size_t far = 19 * 300 + 16;
  ASSERT_EQ(words[far], U'文');
  const float feet = 1'334 + 4 - 40 * wrapped.lineHeight() - 24 * (Typeface::kLeading / 2 + Typeface::kAscent);
  struct Case {
    const char* what;
    const TextLayout& text;
    Transform transform;
    bool reachesIn = false;  ///< a glyph whose pen lies outside the screen shows
  };
  const Case cases[] = {
      {"wrapped, scrolled up", wrapped, Transform::shift({20, -2'000})},
      {"wrapped, halved and mirrored", wrapped, {{-0.5F, 0}, {0, 0.5F}, {700, -1'000}}},
      {"wrapped, upside down", wrapped, {{1, 0}, {0, -1}, {0, 4'000}}},
      {"wrapped, a line's pens below the screen", wrapped, Transform::shift({0, feet}), true},
      {"a long line, scrolled sideways", line, Transform::shift({-60'000, 600})},
      {"a long line, its pen left of the screen", line, Transform::shift({-line.cells()[far].corner.x - 6, 600}), true},
      {"a long line, enlarged", line, Transform::zoom(3, {-200'000, 600})},
      {"a long line, turned", line, {{0.9F, 0.1F}, {-0.1F, 0.9F}, {-50'000, -5'000}}},
  };
  for (const auto& [what, text, transform, reachesIn] : cases) {
    auto keysOf = [](const std::vector<DrawGlyph>& glyphs) {
      std::set<std::tuple<float, float, char32_t>> keys;
      for (const DrawGlyph& glyph : glyphs) keys.emplace(glyph.pen.x, glyph.pen.y, glyph.code);
      return keys;
    };
    std::vector<DrawGlyph> all = glyphsDrawn(text, {-1e9F, -1e9F, 1e9F, 1e9F}, transform);
    std::vector<DrawGlyph> drawn = glyphsDrawn(text, screen, transform);
    auto allKeys = keysOf(all), drawnKeys = keysOf(drawn);
    std::size_t showing = 0, penOutside = 0;
    for (const DrawGlyph& glyph : all) {
      if (!inks.of(glyph).overlaps(screen)) continue;
      ++showing;
      penOutside += !screen.contains(glyph.transform(glyph.pen));
      EXPECT_TRUE(drawnKeys.contains({glyph.pen.x, glyph.pen.y, glyph.code})) << what << ": a glyph in view is missing";
    }
    for (const auto& key : drawnKeys) EXPECT_TRUE(allKeys.contains(key)) << what;
    EXPECT_GT(showing, 10U) << what;
    if (reachesIn) {
      EXPECT_GT(penOutside, 0U) << what;
    }
    if (transform.isUpright()) {
      EXPECT_LT(drawn.size(), 3 * showing) << what;
    }
  }
}

/// A text of outlines adds, for each character, the glyph that its font adds drawing it alone, its own colour or the
/// ink faded through the canvas: in runs of colours that change, in ink of two colours and an outline, faded, and in a
/// scroll view's content, which moves each and notes where it stood.
TEST(TextLayout, ATextAddsTheGlyphsItsFontAddsForEachCharacter) {
  static const Typeface face;
  const Transform turned{{0.8F, 0.6F}, {-0.6F, 0.8F}, {31.5F, -7.25F}};
  const StyledText runs = parseMarkup(
      "<text color='FF0000'>AB</text><text color='00FF00'>C</text>D<text color='FF0000'>E\n</text>"
      "<text color='FF0001'>F</text>G\t<text color='FF0000'>HI</text>");
  const TextLayout text(runs, {&face, 22, 0, 0, 1.5F});
  const Vec corner{-3.75F, 12.5F};
  for (const bool inOwnColors : {true, false}) {
    for (const Ink& ink : {Ink{kWhite, kWhite}, Ink{{10, 200, 30}, {250, 100, 0, 128}, 1.5F}}) {
      for (const float alpha : {1.0F, 0.37F}) {
        for (const bool isKept : {false, true}) {
          SCOPED_TRACE(testing::Message() << "own colours " << inOwnColors << ", outline " << ink.outline << ", alpha "
                                          << alpha << ", kept " << isKept);
          auto canvasOn = [&](DrawList& list, KeptContent& kept) {
            Canvas canvas = Canvas(list, {-1e6F, -1e6F, 1e6F, 1e6F}).through(turned, alpha);
            kept.shift = {4.5F, -300.25F};
            kept.isNoting = true;
            if (isKept) canvas.keepIn(kept, 0);
            return canvas;
          };
          DrawList drawn, alone;
          KeptContent keptDrawn, keptAlone;
          const Canvas onDrawn = canvasOn(drawn, keptDrawn);
          inOwnColors ? text.drawColored(onDrawn, corner, ink) : text.draw(onDrawn, corner, ink);
          const Canvas onAlone = canvasOn(alone, keptAlone);
          for (std::size_t i = 0; i + 1 < text.cells().size(); ++i) {
            const TextLayout::Cell& cell = text.cells()[i];
            const Color own = inOwnColors ? text.colorOf(i) : Color();
            if (cell.code > ' ')
              face.draw(onAlone, cell.code, corner + cell.corner, 22, own.isGiven ? Ink{own, own} : ink);
          }
          EXPECT_EQ(drawn.size(), 9U);
          EXPECT_EQ(drawn, alone);
          EXPECT_EQ(keptDrawn.commands, keptAlone.commands);
          EXPECT_EQ(keptDrawn.commands, isKept ? drawn.size() : 0U);
        }
      }
    }
  }
}

/// The characters of a font of outlines drawn one at a time, as a font that is not one of outlines draws them.
class OneByOne : public Font {
 public:
  explicit OneByOne(const Typeface& face) : face_(face) {}
  float lineHeight(float size) const override { return face_.lineHeight(size); }
  float advance(char32_t code, float size) const override { return face_.advance(code, size); }
  bool kerns() const override { return false; }
  void draw(const Canvas& canvas, char32_t code, Vec corner, float size, const Ink& ink) const override {
    face_.draw(canvas, code, corner, size, ink);
  }

 private:
  const Typeface& face_;
};

/// A text of outlines adds its glyphs as a run exactly as its characters add them one at a time, picked by the same
/// tests: seen through a clip that cuts its lines and glyphs, turned, mirrored, faded, in a scroll view's content and
/// in a patched frame; with colours of their own for some characters only, characters that no font has, and cells
/// that an edit left on either side of a gap.
TEST(TextLayout, ATextAddsItsGlyphsAsItsCharactersAddThemOneByOne) {
  static const Typeface face;
  static const OneByOne alone(face);
  const Color red{255, 0, 0}, green{0, 255, 0, 100};
  struct Text {
    const char* what;
    StyledText text;
    float width;
    /// An edit that leaves the cells with a gap: `removed` codes from `at` replaced by `added`.
    std::size_t at = 0, removed = 0;
    std::u32string added;
  };
  const Text texts[] = {
      {"runs of colours",
       parseMarkup("<text color='FF0000'>AB</text>C<text color='00FF00'>DE\n</text>FG\tHI <text color='FF0001'>"
                   "JKLMNOPQRSTUVWXYZ</text>\nabcdefghijklmnopqrstuvwxyz"),
       0},
      {"colours for the first characters only",
       {U"AB CDE FGH IJK LMN OPQ RST UVW XYZ", {red, Color(), green, red}},
       48},
      {"characters that no font has", {U"A\x01 \uFFFF\U0010FFFF\U000E0001B\u200B 字 and more letters beyond"}, 0},
      {"edited, a gap in a line", {U"one two three four five six seven eight nine ten"}, 52, 9, 2, U"wide xx"},
      {"edited, one line", {U"a long line to be edited in its middle and on"}, 0, 12, 3, U"QQQQQ"},
  };
  const Vec corner{-3.75F, 12.5F};
  struct Seen {
    const char* what;
    Transform transform;
    Box view;
  };
  const Box all{-1e6F, -1e6F, 1e6F, 1e6F}, cut{30, 16, 60, 22};
  const Seen seens[] = {
      {"whole", {}, all},
      {"turned", {{0.8F, 0.6F}, {-0.6F, 0.8F}, {31.5F, -7.25F}}, all},
      {"mirrored, cut", {{-1, 0}, {0, 1}, {90, 0}}, cut},
      {"upside down, cut", {{1, 0}, {0, -1}, {0, 40}}, cut},
      {"cut", {}, cut},
  };
  for (const Text& text : texts) {
    for (const Seen& seen : seens) {
      for (const Ink& ink : {Ink{kWhite, kWhite}, Ink{{10, 200, 30}, {250, 100, 0, 128}, 1.5F}}) {
        for (const int way : {0, 1, 2}) {  // plain, in a scroll view's content, in a patched frame
          SCOPED_TRACE(testing::Message()
                       << text.what << ", " << seen.what << ", outline " << ink.outline << ", way " << way);
          auto laidOut = [&](const Font& font) {
            TextLayout laid(text.text, {&font, 8, text.width, 0, 0, 1.5F});
            if (!text.added.empty()) {
              std::u32string codes = text.text.codes;
              codes.replace(text.at, text.removed, text.added);
              EXPECT_TRUE(laid.follow(codes, text.at, text.removed, text.added.size()));
            }
            return laid;
          };
          const TextLayout asRun = laidOut(face), oneByOne = laidOut(alone);
          struct Drawn {
            DrawList list;
            KeptContent kept;
            Patch patch;
          };
          const ListsMade lists;
          auto draw = [&](const TextLayout& layout, Drawn& into, Box shown) {
            const Canvas frame = way == 2 ? Canvas::ofPatch(into.patch, shown, lists) : Canvas(into.list, shown);
            Canvas canvas = frame.through(seen.transform, 0.37F);
            into.kept.shift = {4.5F, -6.25F};
            into.kept.isNoting = true;
            if (way == 1) canvas.keepIn(into.kept, 0);
            for (const bool inOwnColors : {true, false}) {
              inOwnColors ? layout.drawColored(canvas, corner, ink) : layout.draw(canvas, corner, ink);
            }
            return way == 2 ? into.patch.at : into.list.size();
          };
          Drawn run, one, whole;
          const std::size_t made = draw(asRun, run, seen.view);
          draw(oneByOne, one, seen.view);
          EXPECT_EQ(run.list, one.list);
          EXPECT_EQ(run.patch.at, one.patch.at);
          EXPECT_EQ(run.kept.commands, one.kept.commands);
          EXPECT_EQ(run.kept.commands, way == 1 ? run.list.size() : 0U);
          EXPECT_GT(made, 0U);
          if (seen.view == cut && way != 1) {  // content shows shifted
            EXPECT_LT(made, draw(asRun, whole, all)) << "the clip cuts nothing";
          }
        }
      }
    }
  }
}

/// What a layout draws where only `view` shows: glyphs, or a bitmap font's quads.
DrawList drawnIn(const TextLayout& text, Box view) {
  DrawList list;
  text.draw(Canvas(list, view, {}), {}, {});
  return list;
}

/// Where a layout differs from another, or nothing where it is the same to the bit: its cells, its size and what it
/// draws in a view across its middle lines.
std::string differenceOf(const TextLayout& kept, const TextLayout& fresh) {
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  auto same = [&](Vec one, Vec other) { return bits(one.x) == bits(other.x) && bits(one.y) == bits(other.y); };
  if (kept.cells().size() != fresh.cells().size()) return "the count of cells";
  for (std::size_t i = 0; i < kept.cells().size(); ++i) {
    const TextLayout::Cell &one = kept.cells()[i], &other = fresh.cells()[i];
    if (one.code != other.code || !same(one.corner, other.corner) || bits(one.advance) != bits(other.advance) ||
        kept.colorOf(i) != fresh.colorOf(i)) {
      return "cell " + std::to_string(i) + " at " + std::to_string(one.corner.x) + ", " + std::to_string(one.corner.y) +
             " rather than " + std::to_string(other.corner.x) + ", " + std::to_string(other.corner.y);
    }
  }
  if (!same(kept.size(), fresh.size()) || bits(kept.widestLine()) != bits(fresh.widestLine())) return "the size";
  if (kept.hasPlaces() != fresh.hasPlaces()) return "whether it has places";
  const Box view{-50, fresh.size().y / 3, 120, fresh.size().y / 2};
  if (drawnIn(kept, view) != drawnIn(fresh, view)) return "what it draws";
  return {};
}

/// Where a layout that follows keys differs from a fresh one, as a field reads it after a key, in one of five ways
/// (`way`): the cell at the caret, what a view about it or a view no wider than a letter draws, its width, or whole.
std::string differenceAsRead(const TextLayout& kept, const TextLayout& fresh, std::size_t caret, unsigned way) {
  const Vec near = fresh.cells()[caret].corner;
  const Box view{near.x - 100, near.y - 30, near.x + 100, near.y + 30};
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  switch (way) {
    case 3:  // a view no wider than a letter, about the caret
      return drawnIn(kept, view.grown(-95)) != drawnIn(fresh, view.grown(-95)) ? "what a narrow view shows" : "";
    case 0:
      return bits(kept.cell(caret).corner.x) != bits(near.x) || bits(kept.cell(caret).corner.y) != bits(near.y)
                 ? "the cell at the caret"
                 : "";
    case 1:
      return drawnIn(kept, view) != drawnIn(fresh, view) ? "what it draws about the caret" : "";
    case 2:
      return bits(kept.width()) != bits(fresh.width()) ? "the width" : "";
    default:
      return differenceOf(kept, fresh);
  }
}

TEST(TextLayout, AnEditedLayoutIsTheLayoutOfTheEditedText) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  // Bitmap fonts, one whose letters kern, drawn at a size that their pixels do not divide evenly, the rest from the
  // typeface.
  const Picture page{.path = "letters.png", .size = {256, 256}};
  const std::string letters =
      "info size=30\ncommon lineHeight=34\npage id=0 file=\"letters.png\"\n"
      "char id=65 x=0 y=0 width=20 height=30 xadvance=21\nchar id=86 x=20 y=0 width=20 height=30 xadvance=19\n"
      "char id=97 x=40 y=0 width=15 height=30 xadvance=16\nchar id=32 x=0 y=0 width=0 height=0 xadvance=9\n";
  const BitmapFont bitmap(FntFile::parse(letters), {{0, &page}}, font);
  const BitmapFont kerning(
      FntFile::parse(letters + "kerning first=65 second=86 amount=-3\nkerning first=86 second=65 amount=-2\n"),
      {{0, &page}}, font);
  const std::u32string pieces[] = {
      U"a",
      U"大人",
      U"，",
      U"。」",
      U"\n",
      U"🇨🇳🇯🇵🇫",
      U"e\u0301\u0302",
      U"👍🏽",
      U" ",
      U"\t",
      U"AVAWAY",
      U"To Ty. ",
      U"「门客",
      U"\n\n",
      U"wrapping words that run past the line ",
      U"\uFFFF",
      // What a breaker decides by looking past the next code point: blanks after an opening bracket or a quotation
      // mark, numbers with their signs, a word too long for any line, joined and unjoined blanks, kana and Hangul.
      U"（每日限3次）",
      U"( ",
      U"  ",
      U"\"a\" ",
      U"“引号” ",
      U"$1,000.50 100% ",
      U"e-mail 中-文 ",
      U"Pneumonoultramicroscopicsilicovolcanoconiosis",
      U"\u200B",
      U"\u00A0",
      U"カードー",
      U"한국어 ",
      U"\u05D0\u05D1-",
      U"\U0001F468\u200D\U0001F469\u200D\U0001F467",
      // Hangul in its letters, a syllable's leading consonant, vowel and final one; a tab beside the marks that a space
      // would join.
      U"\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165",
      U"\t\u0301",
      U"\u0600\t",
  };
  std::u32string start;
  for (int i = 0; i < 30; ++i) start += U"大人您的门客已到府邸，请问 To AVAWAY words 🇨🇳 e\u0301 ";
  start.insert(400, U"\n");
  start.insert(0, U"门\n\n");  // short lines first, which an edit at the start may take away with more
  struct Case {
    const char* what;
    TextStyle style;
    bool hasNoHardBreak = false;  ///< of one paragraph, which no key breaks: one line where it does not wrap
  };
  const Case cases[] = {
      {"one line at the left", {&font, 24}},
      {"one line at the left, spaced", {&font, 24, 0, 0, 1.5F, 3}},
      {"one line, centred, spaced", {&font, 24, 0, 0.5F, 1.5F, 3}},
      {"one line at the left, spaced by a tenth", {&font, 24, 0, 0, 0.1F}},
      {"one line with no hard break", {&font, 24}, true},
      {"one line with no hard break, spaced", {&font, 24, 0, 0, 1.5F, 3}, true},
      {"one line with no hard break, in a bitmap font", {&bitmap, 22}, true},
      // One line centred or at the right, whose width places it: known with the cells past the edit waiting.
      {"one line with no hard break, centred", {&font, 24, 0, 0.5F}, true},
      {"one line with no hard break, at the right, spaced", {&font, 24, 0, 1, 1.5F, 3}, true},
      {"one line with no hard break, centred, spaced by a tenth", {&font, 24, 0, 0.5F, 0.1F}, true},
      {"one line with no hard break, centred, in a bitmap font that kerns", {&kerning, 22, 0, 0.5F}, true},
      {"one line at the right", {&font, 24, 0, 1}},
      {"one paragraph, wrapped at the left", {&font, 24, 230}, true},
      {"one line at the left, in a bitmap font", {&bitmap, 22}},
      {"one line at the left, in a bitmap font that kerns", {&kerning, 22}},
      {"wrapped at the left", {&font, 24, 230}},
      {"wrapped at the right, spaced", {&font, 20, 151, 1, 0.75F, 2}},
      {"wrapped and centred, narrower than a long word", {&font, 24, 120, 0.5F}},
      {"wrapped at the left, in a bitmap font that kerns", {&kerning, 22, 200}},
      // Whose lines after a key wait till they are read.
      {"wrapped at the left, in a bitmap font", {&bitmap, 22, 200}},
  };
  // Each followed from the codes side by side, and from codes held with a gap where the last edit was, which reads of
  // stretches of them move here and there.
  for (const auto& [what, style, hasNoHardBreak] : cases) {
    for (const bool isHeldWithAGap : {false, true}) {
      SCOPED_TRACE(isHeldWithAGap ? "held with a gap" : "side by side");
      std::mt19937 random(7);
      std::u32string codes = start;
      if (hasNoHardBreak) std::erase(codes, U'\n');
      TextLayout kept({codes}, style);
      GapBuffer<std::u32string> held(codes);
      int followed = 0;
      for (int step = 0; step < 300; ++step) {
        // Typing or a paste, Backspace or Delete, a word selected and typed over: here and there, at the end, just
        // before the last character (a blank that an aligned line ends in), or at the start, where more may be taken
        // away than the first line holds, its line break among them.
        const auto where = random() % 8;
        const std::size_t at = where < 2    ? codes.size()
                               : where == 2 ? codes.size() - std::min<std::size_t>(codes.size(), 1)
                               : where == 3 ? std::min<std::size_t>(random() % 4, codes.size())
                                            : random() % (codes.size() + 1);
        const std::size_t most = random() % 4 == 0 ? 12 : 4;
        const std::size_t removed = random() % 3 == 0 ? std::min<std::size_t>(random() % most, codes.size() - at) : 0;
        std::u32string with = removed > 0 && random() % 2 == 0 ? U"" : pieces[random() % std::size(pieces)];
        if (hasNoHardBreak) std::erase(with, U'\n');
        codes.replace(at, removed, with);
        held.replace(at, removed, std::span<const char32_t>(with.data(), with.size()));
        if (isHeldWithAGap && step % 3 == 0 && !codes.empty()) held.stretch(step % codes.size(), codes.size());
        if (isHeldWithAGap ? kept.follow(EditedCodes(held), at, removed, with.size())
                           : kept.follow(codes, at, removed, with.size())) {
          ++followed;
        } else {
          kept.layOutAnew({codes}, style);  // as a text written anew is, in the room it has
        }
        // What a frame reads of it, as a field reads it after a key: the cell at the caret, what a view about it shows,
        // the far end, or the whole. Read in part, it may leave the rest to the next edit.
        const TextLayout fresh({codes}, style);
        const auto caret = std::min(at + with.size(), codes.size());
        const Vec near = fresh.cells()[caret].corner;
        const Box view{near.x - 100, near.y - 30, near.x + 100, near.y + 30};
        std::string difference;
        auto bits = [](Vec place) {
          return std::pair(std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y));
        };
        switch (random() % 5) {
          case 0:
            if (bits(kept.cell(caret).corner) != bits(near)) difference = "the cell at the caret";
            break;
          case 4:  // as a field that it is aligned in reads it first, then the caret and what shows about it
            if (std::bit_cast<std::uint32_t>(kept.width()) != std::bit_cast<std::uint32_t>(fresh.width())) {
              difference = "the width";
            } else if (bits(kept.cell(caret).corner) != bits(near)) {
              difference = "the cell at the caret after the width";
            } else if (drawnIn(kept, view) != drawnIn(fresh, view)) {
              difference = "what it draws about the caret after the width";
            }
            break;
          case 1:
            if (drawnIn(kept, view) != drawnIn(fresh, view)) difference = "what it draws about the caret";
            break;
          case 2:
            if (bits(kept.cell(codes.size()).corner) != bits(fresh.cells().back().corner)) difference = "the end";
            break;
          default:
            difference = differenceOf(kept, fresh);
        }
        ASSERT_EQ(difference, "") << what << ", after step " << step << ": " << with.size() << " codes for " << removed
                                  << " at " << at;
      }
      EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "") << what;
      EXPECT_GT(followed, 150) << what;
      EXPECT_EQ(std::u32string(held.begin(), held.end()), codes);
    }
  }
  // Keys in a wrapping text in a font that does not kern, read only from the third on: the second comes past the lines
  // laid after the first, and those after it wait; each then settles the lines before it as a fresh layout lays them.
  std::u32string words;
  for (int i = 0; i < 120; ++i) words += U"aaa AV aVa VVAa ";
  const TextStyle waiting{&bitmap, 22, 200};
  TextLayout laid({words}, waiting);
  (void)laid.size();
  const std::size_t half = words.size() / 2;
  const std::tuple<std::size_t, std::size_t, std::u32string> keys[] = {{5, 0, U"x"},
                                                                       {half, 0, U"yy"},
                                                                       {words.size() * 3 / 4, 0, U"z"},
                                                                       {words.size() * 5 / 8, 0, U"w"},
                                                                       {words.size() * 9 / 16, 2, U""},
                                                                       {words.size() * 11 / 16, 1, U"v"}};
  for (std::size_t step = 0; step < std::size(keys); ++step) {
    const auto& [at, removed, with] = keys[step];
    words.replace(at, removed, with);
    if (!laid.follow(words, at, removed, with.size())) laid.layOutAnew({words}, waiting);
    if (step >= 2) {
      EXPECT_EQ(differenceOf(laid, TextLayout({words}, waiting)), "") << "key " << step;
    }
  }
  // After a hard break, a line may end after a blank that begins a paragraph, as it may not at the start of the text: a
  // key in that paragraph finds its breaks in the whole text, not in the paragraph alone.
  std::u32string afterABlank = U"ab\n 12345678901234567890123 words";
  TextLayout kept({afterABlank}, {&font, 24, 120});
  afterABlank.insert(19, U"x");
  ASSERT_TRUE(kept.follow(afterABlank, 19, 0, 1));
  EXPECT_EQ(differenceOf(kept, TextLayout({afterABlank}, {&font, 24, 120})), "");
  // Nor does a layout follow where it cannot be sure: of a text with colours, or from codes of another length.
  TextLayout colored(parseMarkup("大人<text color = '6CFF00'>好</text>"), {&font, 24});
  EXPECT_FALSE(colored.follow(U"大人好a", 3, 0, 1));
  TextLayout plain({U"大人好"}, {&font, 24});
  EXPECT_FALSE(plain.follow(U"大人好ab", 3, 0, 1));
}

/// Resources whose line breaker counts the code points it is given: the core's, or the backend's.
template <typename Breaker>
class CountedBreaks : public Breaker {
 public:
  void findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const override {
    read += text.size();
    Breaker::findLineBreaks(text, mayBreak);
  }
  mutable std::size_t read = 0;
};

/// Paragraphs of many scripts: words of each, and what their breaks look back over (blanks, brackets, quotation marks,
/// numbers with their signs, marks, viramas, joiners, flags), with the blank or none that parts their words.
struct Script {
  const char* what;
  std::vector<std::u32string> words;
  std::u32string_view between;
  /// Whether its words are all flags, whose letters a letter typed amid them pairs anew to the paragraph's end.
  bool isFlags = false;
  /// What a key types amid a long paragraph of it: a letter typed amid a long run of spaces changes what stands before
  /// the rest of the run, which is read to its end.
  std::u32string_view typedAmid = U"a";
};
/// Runs of spaces, short and longer than a breaker's reach and than the search for a place to begin afresh.
const std::u32string kSpaces4 = U"    ", kSpaces40(40, U' '), kSpaces300(300, U' ');
const Script kScripts[] = {
    {"Cyrillic", {U"Ваши", U"гости", U"ёлка", U"(три", U"раза)", U"«да»", U"1,5%", U"Й\u0306"}, U" "},
    {"Greek", {U"Καλημέρα", U"φίλε", U"ώρα;", U"ΑΒΓ", U"(λόγος)", U"ά\u0301"}, U" "},
    {"Thai", {U"สวัสดี", U"ครับ", U"ภาษาไทย", U"ไม่", U"น้ำ", U"๑๒๓", U"กำ"}, U""},
    {"Devanagari", {U"नमस्ते", U"हिन्दी", U"क्षत्रिय", U"।", U"१२३", U"र्क"}, U" "},
    {"Arabic", {U"مرحبا", U"بِسْمِ", U"اللَّه", U"٣٤٥", U"؟", U"\u0600١٢"}, U" "},
    {"digits", {U"3141592653", U"58979", U"0"}, U""},
    {"emoji", {U"😀", U"👍🏽", U"👨\u200D👩\u200D👧", U"❤\uFE0F", U"🎉", U"🇨🇳"}, U""},
    {"flags", {U"🇨🇳", U"🇺🇸", U"🇯🇵", U"🇫"}, U"", true},
    {"punctuation",
     {U"！？", U"……", U"——", U"。」", U"!", U"?", U"~", U"（", U"））", U"、", U"】", U"--", U"..."},
     U""},
    {"mixed",
     {U"大人", U"，", U"Ваши", U"สวัสดี", U"नमस्ते", U"مرحبا", U"42", U"👍🏽", U"🇨🇳", U"e-mail", U"「门客」"},
     U" "},
    // Paragraphs that begin where the breaks don't begin afresh: a number, a blank, a mark.
    {"numbered paragraphs", {U"每天可以挑战三次。\n1.第"}, U""},
    {"indented paragraphs", {U"每天可以挑战三次。\n  第"}, U""},
    {"paragraphs of marks", {U"ab 中文 xyz\n\u0301"}, U""},
    // Paragraphs of marks that hold no letter: full stops, ellipses, hyphens between blanks, quotation marks, and mixes
    // of them, with words among them too.
    {"full stops", {U"."}, U""},
    {"ellipses", {U"...", U"…"}, U""},
    {"hyphens between blanks", {U" - ", U" -", U"- "}, U""},
    {"quotation marks", {U"\"", U"'", U"“", U"”", U"‘", U"’", U"«", U"»", U"‹", U"›"}, U""},
    {"stops, hyphens, quotes and blanks", {U".", U"...", U" - ", U"\"", U"“", U"”", U" ", U"  ", U"-", U"‐"}, U""},
    {"marks amid words",
     {U"...", U" - ", U"\"", U"“”", U"word", U"слово", U"12", U"大人", U".", U"'s", U"(", U")"},
     U""},
    // Paragraphs of separators and signs, each alone, all of them with blanks, and among words and numbers.
    {"commas", {U","}, U""},
    {"colons and semicolons", {U":", U";"}, U""},
    {"slashes and underscores", {U"/", U"_", U"//"}, U""},
    {"signs", {U"|", U"&", U"@", U"%", U"$", U"+", U"^", U"`"}, U""},
    {"separators, signs and blanks",
     {U",", U":", U";", U"/", U"_", U"|", U"&", U"@", U"%", U"$", U"+", U"^", U"`", U" ", U"  ", U" , "},
     U""},
    {"separators and signs amid words",
     {U"a/b", U"1,5", U"12:30", U"50%", U"$9", U"+1", U"x^2", U"you@home", U"A&B", U"_", U"大人", U"слово", U";", U" "},
     U""},
    // Paragraphs of blanks alone: spaces, and every other blank among them; runs of spaces after each kind of mark
    // whose breaks the rules read across spaces, and amid words.
    {"spaces", {U" "}, U"", false, U" "},
    {"blanks",
     {U" ", kSpaces4, kSpaces40, U"\t", U"\u00A0", U"\u2002", U"\u2007", U"\u200A", U"\u202F", U"\u205F", U"\u3000"},
     U"",
     false,
     U" "},
    {"spaces after marks",
     {U"(",  U"[",  U"\"", U"'",      U"“",      U"”",  U"‘",     U"«",      U"「",     U"」",
      U"（", U"）", U")",  U"\u200B", U"\u2060", U"—",  U"–",     U"-",      U"!",      U"，",
      U"。", U"%",  U"$",  U"\u0301", U"\u200D", U"\n", kSpaces4, kSpaces40, kSpaces300},
     U"",
     false,
     U" "},
    {"spaces amid words",
     {U"word", U"大人", U"слово", U"42", U"😀", U"(", U"“", kSpaces4, kSpaces40, kSpaces300, U"\u3000\u3000"},
     U""},
    // Hangul in its letters alone, with no whole syllable or other letter near: syllables of a leading consonant, a
    // vowel and a final one or none, consonants and vowels of two letters; words of them between blanks; and syllables
    // of its letters beside whole ones.
    {"Hangul letters",
     {U"\u1112\u1161\u11AB", U"\u1100\u116E\u11A8", U"\u110B\u1165", U"\u1100\u1100\u1161", U"\u1109\u1169\u1161",
      U"\uA960\u1161", U"\u1100"},
     U""},
    {"Hangul words in letters",
     {U"\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165", U"\u1109\u1161\u1105\u1161\u11BC", U"(\u1100\u1161)"},
     U" "},
    {"Hangul letters and syllables", {U"\u1112\u1161\u11AB\uAD6D", U"\uD55C\u1100\u116E\u11A8", U"1,5"}, U" "},
    // Tabs amid words, and beside the marks, joiners and signs that a space in a tab's place would join.
    {"tabs amid words", {U"word", U"\t", U"a\t", U"\t\t", U"大人", U"12"}, U""},
    {"tabs beside marks", {U"a", U"\t", U"\t\u0301", U"\u0600\t", U"\t\u200D", U"\t\u0903", U"lorem"}, U""},
    // Symbols that the breakers read in pairs, alone and in runs amid words.
    {"symbols",
     {U"ー", U"★",  U"・", U"々", U"〜", U"♥", U"♪", U"※", U"→", U"·",      U"°",      U"×",
      U"＝", U"＃", U"€",  U"¥",  U"√",  U"∞", U"■", U"○", U"◆", U"\u200B", U"\u2060", U"\u00AD"},
     U""},
    {"symbols amid words",
     {U"大人", U"ーーーー", U"★★★", U"・・", U"\u200B\u200B", U"word", U"1", U"(", U"\u0301", U"“", U"→", U"\u00AD",
      U" "},
     U""},
};

/// Where a key is typed in a long paragraph of any script, its breaks are found again from a place near it, and the
/// layout is a fresh one of the edited text, by the core's breaker and by the backend's, over random edits.
TEST(TextLayout, AKeyInAParagraphOfAnyScriptFindsItsBreaksNearItAsAFreshLayoutDoes) {
  // What a key may bring: the script's own words, and what the breakers look back over.
  const std::u32string hard[] = {U" ", U"( ", U"\"", U",",  U".",  U"\u0301", U"\u200D", U"-",     U"1",
                                 U"a", U"中", U"🇨",  U"  ", U"“ ", U"\u3000", U"\t",     kSpaces40};
  auto paragraphOf = [](const Script& script, std::size_t size, std::mt19937& random) {
    std::u32string codes;
    while (codes.size() < size) codes += script.words[random() % script.words.size()] + std::u32string(script.between);
    return codes;
  };
  auto check = [&](Resources& breaker, std::size_t& read) {
    const Font& font = breaker.font("");
    for (const Script& script : kScripts) {
      for (const float width : {230.0F, 97.0F}) {
        SCOPED_TRACE(std::string(script.what) + ", wrapped at " + std::to_string(width));
        std::mt19937 random(11);
        std::u32string codes = paragraphOf(script, 1'500, random);
        const TextStyle style{&font, 24, width};
        TextLayout kept({codes}, style);
        for (int step = 0; step < 300; ++step) {
          const std::size_t at = random() % 3 == 0 ? codes.size() : random() % (codes.size() + 1);
          const std::size_t removed = random() % 3 == 0 ? std::min<std::size_t>(random() % 4, codes.size() - at) : 0;
          const std::u32string with =
              random() % 2 == 0 ? script.words[random() % script.words.size()] : hard[random() % std::size(hard)];
          codes.replace(at, removed, with);
          if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
          ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
              << "after step " << step << ": " << with.size() << " codes for " << removed << " at " << at;
        }
        // In a paragraph of 40,000 codes, a key at its end or amid it reads a few hundred of them, not all.
        codes = paragraphOf(script, 40'000, random);
        TextLayout longer({codes}, style);
        for (const std::size_t at : {codes.size(), codes.size() / 2}) {
          if (at < codes.size() && script.isFlags) continue;
          const std::u32string_view typed = at < codes.size() ? script.typedAmid : U"a";
          codes.insert(at, typed);
          read = 0;
          ASSERT_TRUE(longer.follow(codes, at, 0, typed.size()));
          EXPECT_LT(read, 1'000U) << "at " << at;
          (void)longer.cell(at);
        }
      }
    }
  };
  {
    CountedBreaks<Resources> core;
    check(core, core.read);
  }
  CountedBreaks<sdl::Assets> backend;
  check(backend, backend.read);
}

/// Runs of spaces ten and a hundred times as long, each a line that wraps nowhere, whose start a key near their end
/// keeps and whose line it lays from the key on: keys at their ends, amid them and before them, and edits that join or
/// part them, leave the layout a fresh one of the edited text, at the left and aligned, where each line's width places
/// it.
TEST(TextLayout, AKeyNearALongRunOfSpacesIsAFreshLayoutOfTheEditedText) {
  Resources breaker;
  const std::u32string typed[] = {U"a", U" ", U"(", U"\u200B", U"\n", U"大", U"  ", U"\u0301", U"\t"};
  for (const auto& [width, align] : {std::pair(97.0F, 0.0F), {97.0F, 1.0F}, {700.0F, 0.0F}, {700.0F, 0.5F}}) {
    SCOPED_TRACE(testing::Message() << "wrapped at " << width << ", aligned at " << align);
    const TextStyle style{&breaker.font(""), 24, width, align};
    std::u32string codes = U"大人" + std::u32string(30'000, U' ') + U"词语" + std::u32string(3'000, U' ') + U"“" +
                           std::u32string(3'000, U' ');
    TextLayout kept({codes}, style);
    std::mt19937 random(29);
    for (int step = 0; step < 60; ++step) {
      // Mostly at or near the end of a run, where the key finds its start kept.
      std::size_t at = random() % (codes.size() + 1);
      if (random() % 3 != 0) {
        const std::size_t end = codes.find_first_not_of(U' ', codes.find(U' ', at % codes.size()));
        at = std::min(codes.size(), (end == std::u32string::npos ? codes.size() : end) + random() % 3 - random() % 2);
      }
      const std::size_t removed = random() % 3 == 0 ? std::min<std::size_t>(random() % 5, codes.size() - at) : 0;
      const std::u32string& with = typed[random() % std::size(typed)];
      codes.replace(at, removed, with);
      if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
      ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
          << "after step " << step << ": " << with.size() << " codes for " << removed << " at " << at;
    }
  }
}

/// Keys in long runs of spaces and of tabs, which wrap nowhere: letters, spaces, tabs, marks and ideographs typed,
/// Backspace and Delete, at random places amid the runs and near their ends, with both breakers, leave the layout a
/// fresh one of the edited text, as a field reads it after each key (the cell at the caret, what shows about it, its
/// width) and now and then whole. The runs of blanks and the stretches without a break that a layout keeps are tested
/// here against a fresh layout, which keeps none.
TEST(TextLayout, KeysAmidLongRunsOfSpacesAndTabsAreAFreshLayoutOfTheEditedText) {
  const std::u32string typed[] = {U"a", U" ", U"\t", U"\u0301", U"大", U"", U"\t\t", U"  ", U"("};
  for (const bool isBackend : {false, true}) {
    const std::unique_ptr<Resources> breaker =
        isBackend ? std::make_unique<sdl::Assets>() : std::make_unique<Resources>();
    for (const auto& [width, align, spacing] : {std::tuple(97.0F, 0.0F, 0.0F),
                                                {700.0F, 0.0F, 0.0F},
                                                {230.0F, 0.0F, 1.5F},
                                                {700.0F, 1.0F, 0.0F},
                                                {0.0F, 0.0F, 0.0F}}) {
      SCOPED_TRACE(testing::Message() << (isBackend ? "the backend's" : "the core") << " breaker, wrapped at " << width
                                      << ", aligned at " << align << ", spaced by " << spacing);
      const TextStyle style{&breaker->font(""), 24, width, align, spacing, 2 * spacing};
      std::u32string codes = std::u32string(3'000, U'\t') + U"大" + std::u32string(2'500, U' ') + U"词" +
                             std::u32string(2'000, U'\t') + std::u32string(1'500, U' ');
      TextLayout kept({codes}, style);
      std::mt19937 random(41);
      std::size_t last = 0;
      for (int step = 0; step < 300; ++step) {
        // Mostly near where the last key was, as a player types, else anywhere.
        std::size_t at =
            random() % 3 == 0 ? random() % (codes.size() + 1) : std::min(codes.size(), last + random() % 3);
        const std::u32string& with = typed[random() % std::size(typed)];
        // Backspace, Delete or a few codes selected and typed over.
        const std::size_t removed =
            with.empty() || random() % 4 == 0 ? std::min<std::size_t>(1 + random() % 3, codes.size() - at) : 0;
        if (with.empty() && removed > 0 && at > 0 && random() % 2 == 0) --at;  // Backspace
        codes.replace(at, removed, with);
        last = at + with.size();
        if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
        const TextLayout fresh({codes}, style);
        const std::string difference = differenceAsRead(kept, fresh, last, random() % 5);
        ASSERT_EQ(difference, "") << "after step " << step << ": " << with.size() << " codes for " << removed << " at "
                                  << at;
      }
      EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "");
    }
  }
  // A letter typed over a tab or a space amid the blanks that a line goes on through, as long as before, ends that
  // line there.
  Resources breaker;
  const TextStyle style{&breaker.font(""), 24, 700};
  for (const char32_t blank : {U'\t', U' '}) {
    std::u32string codes = U"x" + std::u32string(1'000, blank);
    TextLayout kept({codes}, style);
    codes.insert(300, U"a");
    ASSERT_TRUE(kept.follow(codes, 300, 0, 1));
    EXPECT_EQ(kept.cell(302).corner.x, TextLayout({codes}, style).cells()[302].corner.x);
    kept.cells();  // laid whole
    codes[600] = U'b';
    ASSERT_TRUE(kept.follow(codes, 600, 1, 1));
    EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "") << (blank == ' ' ? "spaces" : "tabs");
  }
}

/// A font of a fixed pitch that counts the pairs of cells a layout sets side by side, as it asks each their kerning.
struct CountedPairs : Font {
  float lineHeight(float size) const override { return size; }
  float advance(char32_t code, float size) const override { return code == ' ' ? size / 4 : size / 2; }
  float kerning(char32_t /*first*/, char32_t /*second*/, float /*size*/) const override {
    ++set;
    return 0;
  }
  bool kerns() const override { return false; }
  void draw(const Canvas& /*canvas*/, char32_t /*code*/, Vec /*corner*/, float /*size*/,
            const Ink& /*ink*/) const override {}
  mutable std::size_t set = 0;
};

/// A long run of spaces that words follow in their paragraph, as a player pads a line out before a sentence: a letter
/// typed amid the run and taken back, at random places in runs of lengths of no round number after what the breakers
/// read across spaces (a bracket, a quotation mark, a letter, an ideograph, a line end, the text's start), with now and
/// then a tab, a mark or a space typed or taken away amid the run and a key among the words, with both breakers, leaves
/// the layout a fresh one of the edited text, as a field reads it after each key (the cell at the caret, what shows
/// about it, its width, where a tap near it puts the caret) and now and then whole.
TEST(TextLayout, ALetterAmidALongRunOfSpacesBeforeWordsIsAFreshLayoutOfTheEditedText) {
  const std::u32string before[] = {U"", U"(", U"“", U"x", U"大", U"词\n", U"「", U"x\u3000(", U"z\u3000“"};
  const std::u32string words[] = {
      U"Ваши гости уже прибыли.", U"大人，您的门客", U"(три раза)", U"”да", U"word", U"\u0301x", U"1,5%", U"）好"};
  const std::u32string amid[] = {U"\t", U"\u0301", U" ", U"", U"大"};
  for (const bool isBackend : {false, true}) {
    const std::unique_ptr<Resources> breaker =
        isBackend ? std::make_unique<sdl::Assets>() : std::make_unique<Resources>();
    for (const auto& [width, align, spacing] :
         {std::tuple(97.0F, 0.0F, 0.0F), {700.0F, 0.0F, 0.0F}, {230.0F, 0.0F, 1.5F}, {700.0F, 1.0F, 0.0F}}) {
      SCOPED_TRACE(testing::Message() << (isBackend ? "the backend's" : "the core") << " breaker, wrapped at " << width
                                      << ", aligned at " << align << ", spaced by " << spacing);
      const TextStyle style{&breaker->font(""), 24, width, align, spacing, 2 * spacing};
      std::mt19937 random(67);
      for (std::size_t text = 0; text < std::size(before); ++text) {
        std::u32string codes = before[text] + std::u32string(300 + random() % 3'700, U' ') +
                               words[random() % std::size(words)] + U" " + words[random() % std::size(words)];
        if (random() % 2 == 0) codes += U"\n" + words[random() % std::size(words)];
        TextLayout kept({codes}, style);
        std::size_t taken = std::u32string::npos;  // where the letter typed last stands, to be taken back
        for (int step = 0; step < 40; ++step) {
          // The run as it stands: from its first space to the words after it.
          const std::size_t runStart = codes.find(U' '), runEnd = codes.find_first_not_of(U" \t\u0301", runStart);
          const std::size_t inRun = runStart + random() % (runEnd - runStart);
          std::size_t at = inRun, removed = 0;
          std::u32string with;
          if (taken != std::u32string::npos) {  // Backspace after it
            at = taken, removed = 1, taken = std::u32string::npos;
          } else if (const unsigned kind = random() % 10; kind < 6) {
            with = U"a", taken = at;
          } else if (kind < 9) {
            with = amid[random() % std::size(amid)];
            removed = with.empty() || random() % 3 == 0 ? std::min<std::size_t>(1, codes.size() - at) : 0;
          } else {  // among the words
            at = runEnd + random() % (codes.size() - runEnd + 1);
            with = U"b";
          }
          codes.replace(at, removed, with);
          if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
          const TextLayout fresh({codes}, style);
          const std::size_t caret = at + with.size();
          std::string difference;
          if (const unsigned way = random() % 6; way < 5) {
            difference = differenceAsRead(kept, fresh, caret, way);
          } else {  // a tap a little below and right of the caret
            const Vec point = fresh.cells()[caret].corner + Vec{7.3F, 11.9F};
            RegionalRun run, freshRun;
            if (placeNearest(kept, EditedCodes(codes), point, run) !=
                placeNearest(fresh, EditedCodes(codes), point, freshRun)) {
              difference = "where a tap puts the caret";
            }
          }
          ASSERT_EQ(difference, "") << "text " << text << ", after step " << step << ": " << with.size()
                                    << " codes for " << removed << " at " << at;
        }
        EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "") << "text " << text;
      }
    }
  }
}

/// A letter typed amid a run of spaces that a code no letter begins afresh ends far past it, a mark, a closing
/// bracket or quotation mark, with spaces after that code to the text's end: at and about where the search for a place
/// to find the breaks afresh past the key stops, with both breakers, that code is laid as a fresh layout lays it, on a
/// line of its own where it overflows, and not taken for one of the spaces after it.
TEST(TextLayout, ACodeThatEndsARunOfSpacesFarPastAKeyIsLaidAsInAFreshLayout) {
  for (const bool isBackend : {false, true}) {
    const std::unique_ptr<Resources> breaker =
        isBackend ? std::make_unique<sdl::Assets>() : std::make_unique<Resources>();
    for (const float width : {97.0F, 700.0F}) {
      const TextStyle style{&breaker->font(""), 24, width};
      for (const std::size_t at : {10U, 700U}) {
        for (const char32_t code : {U'x', U'\u0301', U')', U'」'}) {
          for (const std::size_t past : {254U, 255U, 256U, 257U, 258U}) {
            std::u32string codes = U"(" + std::u32string(1'000, U' ');
            codes[at + past] = code;
            TextLayout kept({codes}, style);
            codes.insert(at, U"a");
            if (!kept.follow(codes, at, 0, 1)) kept.layOutAnew({codes}, style);
            (void)kept.cell(at + 1);
            EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
                << (isBackend ? "the backend's" : "the core") << " breaker, wrapped at " << width << ", U+" << std::hex
                << static_cast<std::uint32_t>(code) << std::dec << " " << past << " past a letter at " << at;
          }
        }
      }
    }
  }
}

/// A letter typed and taken back amid a run of spaces before words, 3, 30 and 300 thousand long, as a field reads it
/// after each key: the breakers read as many codes, and the layout sets as many cells side by side, whatever the run's
/// length, and the layout is a fresh one of the text.
TEST(TextLayout, ALetterAmidALongRunOfSpacesBeforeWordsReadsAsMuchWhateverItsLength) {
  CountedBreaks<Resources> breaker;
  static const CountedPairs pairs;
  const TextStyle style{&pairs, 24, 700};
  for (const std::size_t spaces : {3'001U, 30'011U, 300'007U}) {
    std::u32string codes = U"(" + std::u32string(spaces, U' ') + U"Ваши гости уже прибыли. Принять их сейчас?";
    TextLayout kept({codes}, style);
    const std::size_t at = 1 + spaces * 4731 / 10'000;
    breaker.read = 0;
    pairs.set = 0;
    for (int key = 0; key < 4; ++key) {
      if (key % 2 == 0) {
        codes.insert(at, U"a");
        ASSERT_TRUE(kept.follow(codes, at, 0, 1));
      } else {
        codes.erase(at, 1);
        ASSERT_TRUE(kept.follow(codes, at, 1, 0));
      }
      const Vec caret = kept.cell(at + (key % 2 == 0 ? 1 : 0)).corner;
      (void)drawnIn(kept, {caret.x - 350, caret.y - 200, caret.x + 350, caret.y + 200});
    }
    EXPECT_LT(breaker.read, 600U) << spaces << " spaces";
    EXPECT_LT(pairs.set, 400U) << spaces << " spaces";
    EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "") << spaces << " spaces";
  }
}

/// Tabs typed one at a time, and now and then a mark, a joiner, a spacing mark or a sign that prepends, in a wrapping
/// text of words longer than a line, which lines cut between characters, in a font that does not kern, whose lines
/// after a key wait: a tab typed before a mark already there is one character with it, as a space would be, and the
/// layout is a fresh one of the edited text, as it is read every few keys.
TEST(TextLayout, TabsTypedBesideMarksAlreadyThereAreAFreshLayoutOfTheEditedText) {
  sdl::Assets assets;
  const Picture page{.path = "letters.png", .size = {256, 256}};
  const BitmapFont bitmap(FntFile::parse("info size=30\ncommon lineHeight=34\npage id=0 file=\"letters.png\"\n"
                                         "char id=97 x=40 y=0 width=15 height=30 xadvance=16\n"
                                         "char id=32 x=0 y=0 width=0 height=0 xadvance=9\n"),
                          {{0, &page}}, assets.font(""));
  const TextStyle style{&bitmap, 22, 47};
  const std::u32string words[] = {U"aaaaaaaaa", U"\u0301", U"\u0600", U"\u200D", U"\u0903", U"a", U" "};
  std::mt19937 random(47);
  std::u32string codes;
  for (int i = 0; i < 200; ++i) codes += words[random() % std::size(words)];
  TextLayout kept({codes}, style);
  for (int step = 0; step < 600; ++step) {
    const std::size_t at = random() % (codes.size() + 1);
    const std::u32string with = random() % 3 == 0 ? words[random() % std::size(words)] : U"\t";
    const std::size_t removed = random() % 5 == 0 ? std::min<std::size_t>(1, codes.size() - at) : 0;
    codes.replace(at, removed, with);
    if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
    if (step % 7 == 0) {
      ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
          << "after step " << step << ": " << with.size() << " codes for " << removed << " at " << at;
    }
  }
}

/// In a wrapping text where a tab stands beside a mark that a space in its place would join, the lines after a key
/// wait as in any other: keys and deletions at random places amid spaces, tabs, marks, a prepended sign, letters longer
/// than a line and line ends, read about the caret after each key and whole now and then, leave every line that of a
/// fresh layout, whose tabs it notes afresh; and a key amid 64 KB of such a text sets no more cells than amid 4 KB.
TEST(TextLayout, KeysWhereATabStandsBesideAMarkAreAFreshLayoutAndSetWhatTheyRead) {
  sdl::Assets assets;
  const Picture page{.path = "letters.png", .size = {256, 256}};
  const BitmapFont bitmap(FntFile::parse("info size=30\ncommon lineHeight=34\npage id=0 file=\"letters.png\"\n"
                                         "char id=97 x=40 y=0 width=15 height=30 xadvance=16\n"
                                         "char id=32 x=0 y=0 width=0 height=0 xadvance=9\n"),
                          {{0, &page}}, assets.font(""));
  const std::u32string pieces[] = {U"aaaaaaaaa", U"\u0301", U"\u0600", U"\u200D", U"\u0903", U"a",
                                   U" ",         U"\t",     U"\n",     U"大人",   U"   "};
  const std::u32string typed[] = {U"\t", U"\u0301", U"a", U" ", U"\n", U"", U"\t\u0301", U"\u0600"};
  for (const TextStyle& style : {TextStyle{&bitmap, 22, 47}, TextStyle{&assets.font(""), 24, 120}}) {
    SCOPED_TRACE(testing::Message() << "wrapped at " << style.width);
    std::mt19937 random(59);
    std::u32string codes = U"\t\u0301";
    while (codes.size() < 1'500) codes += pieces[random() % std::size(pieces)];
    TextLayout kept({codes}, style);
    for (int step = 0; step < 400; ++step) {
      std::size_t at = random() % (codes.size() + 1);
      const std::u32string& with = typed[random() % std::size(typed)];
      const std::size_t removed =
          with.empty() || random() % 4 == 0 ? std::min<std::size_t>(1 + random() % 3, codes.size() - at) : 0;
      if (with.empty() && removed > 0 && at > 0 && random() % 2 == 0) --at;  // Backspace
      codes.replace(at, removed, with);
      if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
      const TextLayout fresh({codes}, style);
      const std::size_t caret = at + with.size();
      const Vec near = fresh.cells()[caret].corner;
      std::string difference;
      if (step % 9 == 0) {
        difference = differenceOf(kept, fresh);
      } else if (std::bit_cast<std::uint64_t>(kept.cell(caret).corner) != std::bit_cast<std::uint64_t>(near)) {
        difference = "the cell at the caret";
      }
      ASSERT_EQ(difference, "") << "after step " << step << ": " << with.size() << " codes for " << removed << " at "
                                << at;
    }
    EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "");
  }
  // A letter typed and taken back amid a paragraph of words that a tab and a mark begin, its caret's cell read.
  static const CountedPairs pairs;
  const TextStyle style{&pairs, 24, 700};
  for (const std::size_t size : {4'096U, 65'536U}) {
    std::u32string codes = U"\t\u0301";
    while (codes.size() < size) codes += U"大人物的故事 ";
    TextLayout longer({codes}, style);
    const std::size_t at = size / 2 + 3;
    pairs.set = 0;
    codes.insert(at, U"a");
    ASSERT_TRUE(longer.follow(codes, at, 0, 1));
    (void)longer.cell(at);
    codes.erase(at, 1);
    ASSERT_TRUE(longer.follow(codes, at, 1, 0));
    (void)longer.cell(at);
    // The line of the key and the next, about 60 cells each, however long the text.
    EXPECT_LT(pairs.set, 200U) << size << " codes";
    EXPECT_EQ(differenceOf(longer, TextLayout({codes}, style)), "");
  }
}

/// A layout of a wrapping text where tabs stand beside marks, laid out anew as another text, one with spaces where the
/// tabs stood or the same text again, reads the new text's codes alone: keys typed into it after that leave it a fresh
/// layout of the edited text, as though it had never held the first.
TEST(TextLayout, ALayoutLaidAnewAfterTabsBesideMarksReadsTheNewTextAlone) {
  sdl::Assets assets;
  std::u32string tabbed;
  while (tabbed.size() < 600) tabbed += U"aaaa\t\u0301aa \u0301大人\t";
  std::u32string spaced = tabbed;
  std::ranges::replace(spaced, U'\t', U' ');
  const std::u32string typed[] = {U"a", U" ", U"\u0301", U"大"};
  for (const float width : {47.0F, 120.0F}) {
    const TextStyle style{&assets.font(""), 24, width};
    for (const std::u32string& anew : {spaced, tabbed, std::u32string(U"aaaa aaaa aaaa")}) {
      SCOPED_TRACE(testing::Message() << "wrapped at " << width << ", laid anew as " << encodeUtf8(anew.substr(0, 16)));
      TextLayout kept({tabbed}, style);
      kept.layOutAnew({anew}, style);
      std::u32string codes = anew;
      std::mt19937 random(61);
      for (int step = 0; step < 40; ++step) {
        const std::size_t at = random() % (codes.size() + 1);
        const std::u32string& with = typed[random() % std::size(typed)];
        codes.insert(at, with);
        if (!kept.follow(codes, at, 0, with.size())) kept.layOutAnew({codes}, style);
        ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "") << "after step " << step << " at " << at;
      }
    }
  }
}

/// Two symbols read in pairs leave both breakers as at the start of a text: for every symbol beside another, each
/// alone or with a mark, a selector, a joiner or spaces after it, after a code of each kind the rules look back past or
/// over (blanks, marks, joiners, numbers with their separators and brackets, quotation marks, Hebrew with its hyphen,
/// Hangul letters, flags, emoji, a prepended sign) and before one of each, the breaks after the two are those of the
/// two and what follows them alone.
TEST(TextLayout, TwoSymbolsReadInPairsLeaveTheBreakersAsAtTheStartOfAText) {
  std::u32string symbols;
  for (char32_t code = 0; code < 0x110000; ++code) {
    if (isSymbolReadInPairs(code)) symbols += code;
  }
  ASSERT_GE(symbols.size(), 1'000U);
  const std::u32string_view withs[] = {U"",       U"",  U"\uFE0F", U"\uFE0E",      U"\u0301",
                                       U"\u200D", U" ", U"  ",     U"\u0301\uFE0F"};
  for (const std::u32string_view with : withs) ASSERT_TRUE(std::ranges::all_of(with, standsInASymbolsPair));
  const std::u32string kinds =
      U"a1大 \t\u0301\u200D([\"“”«-‐—…,.:/!?%$+#~\u00A0\u2060\u200B\u00AD\u3000。，「」々ーゃ"
      U"\U0001F1E8😀\U0001F3FD\u05D0\u0E01\u1100\u1161\u11A8\uAC00\uAC01\u0600\n"
      U"\u0903\u0915\u094D\u00B0\u20AC\uFF08\uFF09\u2605\uFE0F\u2501";
  std::vector<std::u32string> befores = {U""};
  for (const char32_t kind : kinds) befores.emplace_back(1, kind);
  for (const std::u32string_view two : {U"1/", U"1,", U"1)", U"( ", U"\" ", U"“ ", U"a\u0301", U"\u05D0-", U"😀\u200D",
                                        U"\u200B ", U") ", U"1 ", U"\U0001F1E8\U0001F1E8", U"\u1100\u1161"}) {
    befores.emplace_back(two);
  }
  std::vector<std::u32string> afters = {U""};
  for (const char32_t kind : kinds) afters.push_back(std::u32string(1, kind) + U"a");
  const std::unique_ptr<Resources> breakers[] = {std::make_unique<Resources>(), std::make_unique<sdl::Assets>()};
  for (const auto& breaker : breakers) {
    std::vector<char> whole, alone;
    auto breaksOf = [&](const std::u32string& text, std::vector<char>& found) {
      found.assign(text.size(), 0);
      breaker->findLineBreaks(text, found);
    };
    // Each symbol first and second beside one of the others, taken at random.
    std::mt19937 random(59);
    auto withAny = [&](char32_t symbol) { return symbol + std::u32string(withs[random() % std::size(withs)]); };
    for (const char32_t symbol : symbols) {
      for (const bool isFirst : {true, false}) {
        const char32_t other = symbols[random() % symbols.size()];
        const std::u32string pair = isFirst ? withAny(symbol) + withAny(other) : withAny(other) + withAny(symbol);
        for (const std::u32string& after : afters) {
          const std::u32string two = pair + after;
          breaksOf(two, alone);
          for (const std::u32string& before : befores) {
            breaksOf(before + two, whole);
            ASSERT_TRUE(
                std::equal(alone.begin() + pair.size(), alone.end(), whole.begin() + before.size() + pair.size()))
                << (breaker.get() == breakers[0].get() ? "the core" : "the backend's") << " breaker after "
                << encodeUtf8(before) << ", in " << encodeUtf8(two);
          }
        }
      }
    }
  }
}

/// Keys at random places in long runs of one symbol read in pairs, of mixes of them, of them with selectors, marks,
/// joiners and spaces among them, and of such runs amid Chinese and Latin, with both breakers, leave the layout a fresh
/// one of the edited text; a key amid 64 KB of one reads no more than a few hundred codes, as amid 4 KB.
TEST(TextLayout, KeysAmidLongRunsOfSymbolsAreAFreshLayoutOfTheEditedText) {
  // Runs of one symbol, of mixes of them, a symbol taken at random a time; and runs where each symbol comes with
  // what goes with it, a selector, a mark, a joiner or a space, after it.
  const std::vector<std::u32string> runOf[] = {{U"ー"},
                                               {U"★"},
                                               {U"・"},
                                               {U"\u200B"},
                                               {U"\u2060"},
                                               {U"\u00AD"},
                                               {U"々"},
                                               {U"€"},
                                               {U"★", U"ー", U"→"},
                                               {U"♥", U"♪", U"※"},
                                               {U"·", U"°", U"×"},
                                               {U"＝", U"＃"},
                                               {U"¥", U"√", U"∞"},
                                               {U"■", U"○", U"◆"},
                                               {U"〜", U"ー"},
                                               {U"━"},
                                               {U"═", U"─"},
                                               {U"―"},
                                               {U"－"},
                                               {U"⸺", U"‥", U"⋯", U"‧"},
                                               {U"★\uFE0F"},
                                               {U"←\uFE0E"},
                                               {U"ー\u0301"},
                                               {U"ー "},
                                               {U"ー\u200D"},
                                               {U"━", U" ", U"★\uFE0F", U"ー\u0301\uFE0F"}};
  const std::u32string typed[] = {U"a", U"ー",     U"★",      U" ",  U"大", U"",       U"1",
                                  U"(", U"\u0301", U"\u200D", U"\n", U"“",  U"\uFE0F", U"━"};
  for (const bool isBackend : {false, true}) {
    CountedBreaks<Resources> core;
    CountedBreaks<sdl::Assets> backend;
    Resources& breaker = isBackend ? static_cast<Resources&>(backend) : core;
    std::size_t& read = isBackend ? backend.read : core.read;
    for (const float width : {97.0F, 700.0F}) {
      const TextStyle style{&breaker.font(""), 24, width};
      for (const std::vector<std::u32string>& run : runOf) {
        SCOPED_TRACE(testing::Message() << (isBackend ? "the backend's" : "the core") << " breaker, wrapped at "
                                        << width << ", runs of " << encodeUtf8(run.front()) << " and " << run.size() - 1
                                        << " more");
        std::mt19937 random(53);
        auto runOfSize = [&](std::size_t size) {
          std::u32string codes;
          while (codes.size() < size) codes += run[random() % run.size()];
          return codes;
        };
        std::u32string codes = U"大人" + runOfSize(1'500) + U"词语 word " + runOfSize(700) + U"1" + runOfSize(400);
        TextLayout kept({codes}, style);
        for (int step = 0; step < 80; ++step) {
          const std::size_t at = random() % (codes.size() + 1);
          const std::u32string& with = typed[random() % std::size(typed)];
          const std::size_t removed =
              with.empty() || random() % 4 == 0 ? std::min<std::size_t>(1 + random() % 3, codes.size() - at) : 0;
          codes.replace(at, removed, with);
          if (!kept.follow(codes, at, removed, with.size())) kept.layOutAnew({codes}, style);
          ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
              << "after step " << step << ": " << with.size() << " codes for " << removed << " at " << at;
        }
        // A key typed and taken back amid 4 KB and amid 64 KB of the run reads as many codes.
        std::size_t reads[2] = {};
        for (const std::size_t size : {4'096U, 65'536U}) {
          codes = U"大人" + runOfSize(size);
          TextLayout longer({codes}, style);
          read = 0;
          const std::size_t at = 2 + size / 2 + random() % 100;
          codes.insert(at, U"a");
          ASSERT_TRUE(longer.follow(codes, at, 0, 1));
          codes.erase(at, 1);
          ASSERT_TRUE(longer.follow(codes, at, 1, 0));
          (void)longer.cell(at);
          reads[size > 4'096] = read;
          EXPECT_EQ(differenceOf(longer, TextLayout({codes}, style)), "");
        }
        EXPECT_LT(reads[0], 1'000U);
        EXPECT_LT(reads[1], 1'000U);
      }
    }
  }
}

/// Keys in a text of many lines that does not wrap, or that wraps in a font that kerns, each of which moves the lines
/// after it: runs of keys in one line, as a player types, jumps to lines before and after it, line breaks typed and
/// taken away, and the widest line widened and narrowed again, at random places, leave the layout a fresh one of the
/// edited text, as a field reads it after each key and whole.
TEST(TextLayout, KeysAmidManyLinesAreAFreshLayoutOfTheEditedText) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  const Picture page{.path = "letters.png", .size = {256, 256}};
  const BitmapFont kerning(FntFile::parse("info size=30\ncommon lineHeight=34\npage id=0 file=\"letters.png\"\n"
                                          "char id=65 x=0 y=0 width=20 height=30 xadvance=21\n"
                                          "char id=86 x=20 y=0 width=20 height=30 xadvance=19\n"
                                          "kerning first=65 second=86 amount=-3\n"),
                           {{0, &page}}, font);
  const std::u32string words[] = {U"a",  U"AV",   U"大人",    U"Ваши гости",           U" ",  U"门客已到府邸",
                                  U"\n", U"\n\n", U"e\u0301", U"AVAVAVAVAVAVAVAVAVAV", U"，", U"  "};
  const std::pair<const char*, TextStyle> cases[] = {
      {"at the left", {&font, 24}},
      {"at the left, spaced by a tenth", {&font, 24, 0, 0, 0.1F, 3}},
      {"centred", {&font, 24, 0, 0.5F}},
      {"in a bitmap font that kerns", {&kerning, 22}},
      {"wrapped in a bitmap font that kerns", {&kerning, 22, 200}},
  };
  for (const auto& [what, style] : cases) {
    SCOPED_TRACE(what);
    std::mt19937 random(41);
    std::u32string codes;
    for (int line = 0; line < 317; ++line) {
      codes += words[random() % std::size(words)] + words[random() % std::size(words)] + U"\n";
    }
    TextLayout kept({codes}, style);
    std::size_t caret = codes.size() * 3 / 7;
    int followed = 0;
    constexpr int kSteps = 400;
    for (int step = 0; step < kSteps; ++step) {
      // Mostly where the last key left the caret; now and then at another line, at the end of the caret's line, or in
      // the line after it or before it.
      const auto jump = random() % 12;
      if (jump == 0) caret = random() % (codes.size() + 1);
      if (jump == 1) caret = std::min(codes.find(U'\n', caret), codes.size());
      if (jump == 2) caret = std::min(codes.find(U'\n', caret) + 1 + random() % 3, codes.size());
      if (jump == 3) {
        const std::size_t lineBreak = caret == 0 ? std::u32string::npos : codes.rfind(U'\n', caret - 1);
        caret = lineBreak == std::u32string::npos || lineBreak == 0 ? 0 : codes.rfind(U'\n', lineBreak - 1) + 1;
      }
      std::size_t at = caret, removed = 0;
      std::u32string with;
      const auto key = random() % 10;
      if (key < 6) {  // typed, a line break among what may be
        with = words[random() % std::size(words)];
      } else if (key < 9) {  // Backspace, which may join two lines
        removed = std::min<std::size_t>(1 + random() % 3, caret);
        at = caret - removed;
      } else {  // Delete
        removed = std::min<std::size_t>(random() % 4, codes.size() - at);
      }
      codes.replace(at, removed, with);
      caret = at + with.size();
      if (kept.follow(codes, at, removed, with.size())) {
        ++followed;
      } else {
        kept.layOutAnew({codes}, style);
      }
      const TextLayout fresh({codes}, style);
      auto bits = [](Vec place) {
        return std::pair(std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y));
      };
      // As a field reads it: where the caret stands and what shows about it, the width that an aligned one is placed
      // by, and now and then the whole.
      const Vec near = fresh.cells()[caret].corner;
      const Box view{near.x - 100, near.y - 30, near.x + 100, near.y + 30};
      std::string difference;
      if (bits(kept.cell(caret).corner) != bits(near)) {
        difference = "the cell at the caret";
      } else if (drawnIn(kept, view) != drawnIn(fresh, view)) {
        difference = "what it draws about the caret";
      } else if (std::bit_cast<std::uint32_t>(kept.width()) != std::bit_cast<std::uint32_t>(fresh.width())) {
        difference = "the width";
      } else if (step % 23 == 0) {
        difference = differenceOf(kept, fresh);
      }
      ASSERT_EQ(difference, "") << "after step " << step << ": " << with.size() << " codes for " << removed << " at "
                                << at;
    }
    EXPECT_EQ(differenceOf(kept, TextLayout({codes}, style)), "");
    EXPECT_GT(followed, kSteps / 2);
  }
}

/// The next line and the line and paragraph separators end a line as a line feed does and draw nothing: laid out, and
/// typed into a text or taken out of it that a layout follows, at the left, centred and wrapped.
TEST(TextLayout, ACodeThatEndsALineEndsItAsALineFeedDoes) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  const std::pair<const char*, TextStyle> styles[] = {
      {"at the left", {&font, 24}}, {"centred", {&font, 24, 0, 0.5F}}, {"wrapped", {&font, 24, 120}}};
  for (const auto& [what, style] : styles) {
    for (const char32_t end : {U'\u2028', U'\u2029', U'\u0085'}) {
      SCOPED_TRACE(testing::Message() << what << ", U+" << std::hex << static_cast<unsigned>(end));
      auto withEnds = [&](std::u32string codes, char32_t each) {
        std::ranges::replace(codes, U'|', each);
        return codes;
      };
      const std::u32string text = U"大人|门客 words that wrap||";
      EXPECT_EQ(differenceOf(TextLayout({withEnds(text, end)}, style), TextLayout({withEnds(text, '\n')}, style)), "");
      // One typed into a line, then taken out again.
      const std::u32string line = U"大人门客 words";
      const std::u32string typed = line.substr(0, 2) + end + line.substr(2);
      TextLayout kept({line}, style);
      if (!kept.follow(typed, 2, 0, 1)) kept.layOutAnew({typed}, style);
      EXPECT_EQ(differenceOf(kept, TextLayout({withEnds(U"大人|门客 words", '\n')}, style)), "");
      if (!kept.follow(line, 2, 1, 0)) kept.layOutAnew({line}, style);
      EXPECT_EQ(differenceOf(kept, TextLayout({line}, style)), "");
    }
  }
}

/// A key in a run of spaces, at either end of it or in what stands before it, finds the breaks that what stands before
/// the run makes at its end, by both breakers: after the start of the text or of a paragraph, a letter, opening and
/// closing brackets, quotation marks, a zero-width space, dashes, a mark on a bracket, a joiner; before a word, a
/// bracket, a mark that may not begin a line and a dash, whose breaks those decide across the spaces.
TEST(TextLayout, AKeyInARunOfSpacesFindsTheBreaksThatWhatStandsBeforeTheRunMakes) {
  const std::u32string befores[] = {U"",       U"大人\n", U"大人a",  U"大人(",       U"大人“",
                                    U"大人\"", U"大人「", U"大人）", U"大人」",      U"大人\u200B",
                                    U"大人—",  U"大人–",  U"大人-",  U"大人(\u0301", U"大人“\u200D"};
  const std::u32string afters[] = {U"词语", U"(词", U"ー词", U"—词", U"」词"};
  auto check = [&](Resources& breaker) {
    const TextStyle style{&breaker.font(""), 24, 97};
    for (std::size_t b = 0; b < std::size(befores); ++b) {
      for (std::size_t a = 0; a < std::size(afters); ++a) {
        for (const std::size_t spaces : {3, 40, 300}) {
          const std::u32string& before = befores[b];
          std::u32string codes = before + std::u32string(spaces, U' ') + afters[a] + U"大人";
          SCOPED_TRACE("before #" + std::to_string(b) + ", " + std::to_string(spaces) + " spaces, after #" +
                       std::to_string(a));
          TextLayout kept({codes}, style);
          const std::size_t run = before.size();
          // Also before the last code of what stands before the run, which a mark takes the class of.
          for (const std::size_t at :
               {run - std::min<std::size_t>(run, 1), run, run + 1, run + spaces / 2, run + spaces - 1, run + spaces}) {
            for (const std::u32string_view typed : {U"a", U" ", U"(", U"\u200B"}) {
              for (const bool takesBack : {false, true}) {
                if (takesBack) {
                  codes.erase(at, typed.size());
                } else {
                  codes.insert(at, typed);
                }
                const bool followed =
                    takesBack ? kept.follow(codes, at, typed.size(), 0) : kept.follow(codes, at, 0, typed.size());
                if (!followed) kept.layOutAnew({codes}, style);
                ASSERT_EQ(differenceOf(kept, TextLayout({codes}, style)), "")
                    << (takesBack ? "taken back: " : "typed: ") << testing::PrintToString(std::u32string(typed))
                    << " at " << at;
              }
            }
          }
        }
      }
    }
  };
  Resources core;
  check(core);
  sdl::Assets backend;
  check(backend);
}

/// A layout laid out anew, in the room of whatever text and style it had, is a fresh layout of its new text to the bit,
/// and follows an edit as a fresh one does.
TEST(TextLayout, ALayoutLaidOutAnewIsAFreshLayoutOfItsText) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  const Picture page{.path = "letters.png", .size = {256, 256}};
  const BitmapFont kerning(FntFile::parse("info size=30\ncommon lineHeight=34\npage id=0 file=\"letters.png\"\n"
                                          "char id=65 x=0 y=0 width=20 height=30 xadvance=21\n"
                                          "kerning first=65 second=65 amount=-3\n"),
                           {{0, &page}}, font);
  std::u32string paragraph;
  for (int i = 0; i < 20; ++i) paragraph += U"大人您的门客已到府邸 AAA words ";
  struct Step {
    const char* what;
    StyledText text;
    TextStyle style;
  };
  // Each from the one before: whole steps to thirds of one (which a layout that follows an edit along a line tells
  // apart), one line to wrapped, coloured to plain, kerned to not, no
  // places to places, longer to shorter.
  const Step steps[] = {
      {"a long line, tightened", {paragraph}, {&font, 24, 0, 0, -1}},
      {"a long line tightened by a third", {paragraph}, {&font, 24, 0, 0, -1.0F / 3}},
      {"a wrapped paragraph", {paragraph}, {&font, 24, 230, 0.5F, 1.5F, 3}},
      {"two figures", {U"12"}, {&font, 24}},
      {"coloured words", parseMarkup("大人<text color='6CFF00'>您好</text>\nAA"), {&font, 20, 0, 1}},
      {"kerned letters", {U"AAAA AA"}, {&kerning, 22, 80}},
      {"a text too large to lay out", {U"abc"}, {&font, 24, 0, 0, 3e38F}},
      {"a tab spaced by a third", {U"a tab\tand words"}, {&font, 24, 0, 0, 1.0F / 3}},
      {"nothing", {U""}, {&font, 24}},
  };
  TextLayout anew;
  for (const auto& [what, text, style] : steps) {
    anew.layOutAnew(text, style);
    TextLayout fresh(text, style);
    EXPECT_EQ(differenceOf(anew, fresh), "") << what;
    // An edit in the middle, which a layout follows by what it found of its text.
    std::u32string edited = text.codes;
    const std::size_t at = edited.size() / 2;
    edited.insert(at, U"AA");
    const bool followed = fresh.follow(edited, at, 0, 2);
    EXPECT_EQ(anew.follow(edited, at, 0, 2), followed) << what;
    if (followed) {
      EXPECT_EQ(differenceOf(anew, fresh), "") << what << ", edited";
    }
  }
  // A key that keeps the widest of the other lines, then a text of as many lines laid out anew: a key that narrows
  // its first line leaves it as wide as its own widest other line, not the old text's.
  const TextStyle oneLine{&font, 24};
  std::u32string codes = U"aaa\nb";
  TextLayout kept({U"aaaa\nb"}, oneLine);
  if (!kept.follow(codes, 3, 1, 0)) kept.layOutAnew({codes}, oneLine);
  kept.layOutAnew({U"aaaaaa\naaaaa"}, oneLine);
  codes = U"aaaa\naaaaa";
  if (!kept.follow(codes, 4, 2, 0)) kept.layOutAnew({codes}, oneLine);
  EXPECT_EQ(differenceOf(kept, TextLayout({codes}, oneLine)), "");
}

/// Laid out anew after one another, as a countdown's texts are, each layout is a fresh one to the bit, whether the new
/// codes took the old ones' places (a figure for a figure as wide) or not (a wider letter, a blank, another length,
/// spacing of other bits, colours, an edit followed before); and only codes that a cell didn't hold are measured.
TEST(TextLayout, ALayoutOfCodesChangedInPlaceIsAFreshLayoutOfThem) {
  struct CountedFace : Typeface {
    float advance(char32_t code, float size) const override {
      ++measured;
      return code == 'W' ? size : Typeface::advance(code, size);
    }
    mutable int measured = 0;
  };
  static const CountedFace face;
  const TextStyle style{&face, 24, 0, 0.5F, 0};
  TextStyle unspaced = style;
  unspaced.charSpace = -0.0F;
  struct Step {
    const char* what;
    StyledText text;
    TextStyle style;
    int measured;  ///< how many advances it asks the font for; -1 for any
  };
  const Step steps[] = {
      {"a countdown", {U"倒计时：09:57"}, style, 9},
      {"its next second", {U"倒计时：09:56"}, style, 1},
      {"a wider letter for a figure", {U"倒计时：09:5W"}, style, 2},
      {"the same codes", {U"倒计时：09:5W"}, style, 0},
      {"a blank for a colon", {U"倒计时：09 5W"}, style, 1},
      {"figures before a colon for a blank", {U"倒计时：10:5W"}, style, 3},
      {"a shorter text", {U"倒计时：10:5"}, style, 0},
      {"spacing of other bits", {U"倒计时：10:5"}, unspaced, 0},
      {"the spacing back", {U"倒计时：10:4"}, style, 1},
      {"coloured", parseMarkup("倒计时：<text color='FF3300'>10:4</text>"), style, 0},
      {"plain again", {U"倒计时：10:3"}, style, 1},
      {"a line break", {U"倒计时：\n10:3"}, style, 4},
      {"one line again", {U"倒计时：10:31"}, style, 5},
  };
  TextLayout anew;
  for (const auto& [what, text, stepStyle, measured] : steps) {
    face.measured = 0;
    anew.layOutAnew(text, stepStyle);
    if (measured >= 0) {
      EXPECT_EQ(face.measured, measured) << what;
    }
    EXPECT_EQ(differenceOf(anew, TextLayout(text, stepStyle)), "") << what;
  }
  // After an edit followed, the codes are laid out anew whole.
  std::u32string edited = U"倒计时：10:21";
  ASSERT_TRUE(anew.follow(edited, 7, 1, 1));
  EXPECT_EQ(differenceOf(anew, TextLayout({edited}, style)), "");
  anew.layOutAnew({U"倒计时：10:11"}, style);
  EXPECT_EQ(differenceOf(anew, TextLayout({U"倒计时：10:11"}, style)), "");
}

/// A text read straight from UTF-8 into the cells of a layout of as many characters, each as wide as the one it
/// replaces, is a fresh layout of what decodeUtf8 makes of its bytes, to the bit, however hostile they are; a text of
/// another count of characters, or one whose blank or line break takes another's place, is not taken.
TEST(TextLayout, ATextReadStraightIntoItsCellsIsAFreshLayoutOfItsDecodedCodes) {
  const Typeface face;  // half as wide below U+0080 as above
  const TextStyle style{&face, 24, 0, 0.5F, 1};
  std::vector<std::string> texts = {
      std::string("\xE5\x80\x92\xE8\xAE\xA1\xE6\x97\xB6\xEF\xBC\x9A") + "09:57",
      {"a\0b\xE5\xA4\xA7\0", 7},
      "\xC1\xBF \xC2\x7F \xC2\xC2\x80",
      "\xE0\x9F\xBF \xE0\xA0\x7F \xE0\xA0\xC0 \xE5\x80\xE5\x80\x80",
      "\xED\x9F\xBF\xED\xA0\x80\xED\xBF\xBF\xEE\x80\x80",
      "\xF0\x9F\x98\x80\xF0\x9F\x87\xA8 \xF0\x9F\x98",
      "\xF0\x8F\xBF\xBF \xF4\x90\x80\x80 \xF5\x80\x80\x80 \xF8\x88\x80\x80\x80",
      "\x80\xBF\x80 \xFE\xFF",
      "a\xE5",
      "a\xE5\xA4",
      "\xEF\xBF\xBD\xC3\xA9",
  };
  std::mt19937 random(20270101);
  for (int i = 0; i < 500; ++i) {
    std::string text;
    const auto length = std::uniform_int_distribution<std::size_t>(1, 24)(random);
    while (text.size() < length) text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    const std::u32string decoded = decodeUtf8(text);
    // Each character as wide as the one it replaces: a letter for a narrow one, a wide one for a wide one, and blanks
    // and line breaks as they stand.
    std::u32string before = decoded;
    for (char32_t& code : before) code = code <= ' ' ? code : code < 0x80 ? U'x' : U'大';
    for (const std::u32string& other : {before + U"x", before.substr(0, before.size() - 1)}) {
      TextLayout longer({other}, style);
      EXPECT_FALSE(longer.takeTextInPlace(text, style)) << other.size() << " characters";
    }
    // Along one line, where a tab, which its cell holds as a blank, takes the place of none.
    TextLayout layout({before}, style);
    const bool isAlong = decoded.find_first_of(U"\n\t") == std::u32string::npos;
    ASSERT_EQ(layout.takeTextInPlace(text, style), isAlong);
    if (isAlong) {
      EXPECT_EQ(differenceOf(layout, TextLayout({decoded}, style)), "");
    }
    // A blank for a character that shows, or the other way round, is laid out anew.
    std::u32string blanked = before;
    blanked[0] = blanked[0] <= ' ' ? U'x' : U' ';
    TextLayout other({blanked}, style);
    EXPECT_FALSE(other.takeTextInPlace(text, style));
  }
}

/// A text taken in place after another that it took, told that one, reads only from the first byte that differs, and
/// comes out as the whole text read anew would: the same answer, and where taken a fresh layout of its decoded codes,
/// however the bytes before and after the change read (a changed byte inside a character of three, stray bytes and
/// U+FFFD before it, a character of four, a tab), text after text as a countdown takes them.
TEST(TextLayout, ATextTakenAfterTheOneItTookReadsAsTheWholeTextReadAnew) {
  const Typeface face;  // half as wide below U+0080 as above
  const TextStyle style{&face, 24, 0, 0.5F, 1};
  // Each text, and the bytes written over it at a place, one text from the next.
  struct Case {
    std::string text;
    std::size_t at;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"倒计时：09:57", 16, "6"},
      {"倒计时：09:57", 13, "8:5"},
      {"倒计时：09:57", 11, "\x9B"},
      {"倒计时：09:57", 10, "\xBD"},
      {"倒计时：09:57", 2, "\x41"},
      {"abcdefgh\xE5\x80\x92ijklmnop", 10, "\x93"},
      {"abcdefgh\xE5\x80\x92ijklmnop", 9, "\x7F"},
      {"\xE5\x80\xE5\x80\x80xyz1", 7, "2"},
      {"\xE5\x80q\x80\x80xyz1", 2, "\x92"},
      {"\xEF\xBF\xBDxy1", 5, "2"},
      {"\xF0\x9F\x98\x80xy1", 6, "2"},
      {"a\tbcd1", 6, "2"},
      {"abc\xE5", 3, "\xE6"},
      {"abc1", 3, "\xE5"},
  };
  std::vector<Case> all = cases;
  std::mt19937 random(20270102);
  for (int i = 0; i < 400; ++i) {
    Case made = cases[std::uniform_int_distribution<std::size_t>(0, cases.size() - 1)(random)];
    made.at = std::uniform_int_distribution<std::size_t>(0, made.text.size() - 1)(random);
    const int kind = std::uniform_int_distribution<int>(0, 2)(random);
    const int byte = kind == 0   ? std::uniform_int_distribution<int>('0', '9')(random)
                     : kind == 1 ? std::uniform_int_distribution<int>(0x80, 0xBF)(random)
                                 : std::uniform_int_distribution<int>(0, 255)(random);
    made.bytes = std::string(1, static_cast<char>(byte));
    all.push_back(made);
  }
  for (const auto& [first, at, bytes] : all) {
    SCOPED_TRACE(testing::PrintToString(first) + " at " + std::to_string(at));
    // Codes as wide as those of the first text, which it then takes whole.
    std::u32string shape = decodeUtf8(first);
    for (char32_t& code : shape) code = code <= ' ' ? code : code < 0x80 ? U'x' : U'大';
    TextLayout told({shape}, style), whole({shape}, style);
    ASSERT_EQ(told.takeTextInPlace(first), whole.takeTextInPlace(first));
    // Then the bytes written, and those they replaced, in turn, each text told the one before.
    const std::string replaced = first.substr(at, bytes.size());
    std::string before = first, next = first;
    for (int step = 0; step < 4; ++step) {
      next.replace(at, bytes.size(), step % 2 == 0 ? bytes : replaced);
      const bool isTaken = told.takeTextInPlace(next, before);
      ASSERT_EQ(isTaken, whole.takeTextInPlace(next)) << testing::PrintToString(next);
      if (!isTaken) break;
      EXPECT_EQ(differenceOf(told, TextLayout({decodeUtf8(next)}, style)), "") << testing::PrintToString(next);
      before = next;
    }
  }
}

/// The backend's line breaks with the core's fixed pitch, so that only where lines break can differ from the core.
class BackendBreaks : public sdl::Assets {
 protected:
  const Typeface& systemTypeface() override {
    static const Typeface fixedPitch;
    return fixedPitch;
  }
};

using support::breaksIn;

TEST(LineBreaks, TheCoreBreaksChineseTextWhereTheBackendDoes) {
  BackendBreaks backend;
  for (std::u32string_view text : {
           U"大人好，请进。您的门客、侍女；家丁：都到了？是！",
           U"（活动）将于「今日」开启『限时』《礼包》【奖励】“真的”‘好’",
           U"剩余……时间——敬请期待～VIP5专属100%返利，共3次",
           U"Text Label 玩家1000号 a,b (c) [d] x-y 中-文 中?文 中(文) 50$中",
           U"中 ，文 “中” 中　文 中\u00A0文 中·文 ２０２６年",
       }) {
    EXPECT_EQ(breaksIn(text, nullptr), breaksIn(text, &backend));
  }
}

TEST(LineBreaks, EveryTreeTextTakesTheSpaceThatItIsDrawnIn) {
  // A passage of every kind of punctuation, set into each text that wraps, as a controller would.
  constexpr std::string_view kPassage =
      "大人，您的门客已到府邸。请问是否立即召见？（每日限3次）「活动」将于今日开启『限时』！VIP5专属：100%返利……"
      "——敬请期待";
  // Every element's size, by factory.
  auto sizesOfEveryTree = [&](double height) {
    std::map<std::string, std::vector<Vec>> sizes;
    layout::ScopedScreen screen({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      ui::Prefab prefab = entry.create();
      std::vector<Vec>& own = sizes[std::string(entry.module) + " " + std::string(entry.factory)];
      for (const ui::Object* element : support::allElements(prefab.root())) {
        auto* text = dynamic_cast<const ui::Label*>(element);
        if (!text || !text->givenWidth().isGiven()) continue;
        own.push_back(text->naturalSize());
        const_cast<ui::Label*>(text)->setText(kPassage);
      }
      for (const ui::Object* element : support::allElements(prefab.root())) own.push_back(element->extent());
    }
    return sizes;
  };
  support::CapturedLog quiet;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    auto core = sizesOfEveryTree(height);
    BackendBreaks backend;
    auto drawn = sizesOfEveryTree(height);
    std::vector<std::string> differing;
    for (const auto& [factory, sizes] : core) {
      if (drawn[factory] != sizes) differing.push_back(factory);
    }
    EXPECT_THAT(differing, testing::IsEmpty()) << "on a screen " << height << " high";
  }
}

TEST(LineBreaks, ANonCharacterDoesNotEndTheText) {
  sdl::Assets assets;
  TextLayout layout({U"大人\uFFFF好，请"}, {&assets.font(""), 24, 72});
  EXPECT_EQ(layout.size().y, 2 * 28);
}

// A line with nowhere to break is cut between two characters as drawn: a flag's two letters stay on one line, and one
// wider than the line takes a line of its own.
TEST(LineBreaks, ALineWithNowhereToBreakIsCutBetweenCharacters) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  const float open = font.advance(U'(', 24), letter = font.advance(U'\U0001F1E8', 24);
  ASSERT_GT(letter, 0);
  const std::u32string text = U"(\U0001F1E8\U0001F1F3";
  struct Case {
    float width;
    float flagTop;  // of both the flag's letters
  };
  for (auto [width, flagTop] : {Case{open + letter + 1, 28}, Case{letter + 1, 28}, Case{open + 2 * letter + 1, 0}}) {
    TextLayout layout({text}, {&font, 24, width});
    EXPECT_EQ(layout.cells()[0].corner.y, 0) << width;
    EXPECT_EQ(layout.cells()[1].corner.y, flagTop) << width;
    EXPECT_EQ(layout.cells()[2].corner.y, flagTop) << width;
  }
}

// However long a character as drawn, its glyphs are set on one line: a run of 400 emoji joined into one takes a line
// of its own, and the text on either side the lines around it. A word of accented letters with nowhere to break is cut
// before the letter that overflows, never before its accent.
TEST(LineBreaks, ALongJoinedRunTakesALineOfItsOwnAndALongWordIsCutBetweenItsLetters) {
  sdl::Assets assets;
  const Font& font = assets.font("");
  const float lineHeight = font.lineHeight(24);
  std::u32string run = U"\U0001F468";
  for (int i = 1; i < 400; ++i) run += U"\u200D\U0001F469";
  auto topsOf = [](const TextLayout& layout) {
    std::vector<float> tops;
    for (const TextLayout::Cell& cell : layout.cells()) tops.push_back(cell.corner.y);
    tops.pop_back();  // the end of the text
    return tops;
  };
  std::vector<float> lines;
  for (auto [cells, line] : {std::pair{2, 0}, {run.size(), 1}, {1, 2}, {run.size(), 3}, {1, 4}}) {
    lines.insert(lines.end(), cells, static_cast<float>(line) * lineHeight);
  }
  EXPECT_EQ(topsOf(TextLayout({U"ab" + run + U"c" + run + U"d"}, {&font, 24, 200})), lines);

  const float letter = font.advance(U'e', 24), accent = font.advance(U'\u0301', 24);
  std::u32string word;
  for (int i = 0; i < 30; ++i) word += U"e\u0301";
  lines.clear();
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::size_t line = i / 10;  // ten codes, five characters, a line
    lines.push_back(static_cast<float>(line) * lineHeight);
  }
  EXPECT_EQ(topsOf(TextLayout({word}, {&font, 24, 5 * (letter + accent) + letter / 2})), lines);
}

/// A font keeps the advances that it has looked up: each is still its own code point's at its own size, whatever came
/// before, a text of every code point included, and one that the font lacks is still its fallback's.
TEST(Fonts, EachAdvanceIsOfItsOwnCodePointAndSizeWhateverWasMeasuredBefore) {
  constexpr char32_t kLastCode = 0x10FFFF;
  struct Fallback : Typeface {
    float advance(char32_t /*code*/, float size) const override { return 7 * size; }
  };
  const Fallback fallback;
  // One glyph an em wide for every code point from U+0020 on, and none below.
  std::ifstream file(std::string(FABS_FUZZ_FILES) + "/seeds/ttf/largestGlyph.ttf", std::ios::binary);
  const sdl::OutlineFont squares(std::string(std::istreambuf_iterator<char>(file), {}), &fallback, "squares");
  // Every code point in an order of its own at each size, so that each meets others that were kept in its place.
  std::vector<char32_t> codes(kLastCode + 1);
  std::iota(codes.begin(), codes.end(), 0);
  std::mt19937 random(53);
  for (float size : {24.0F, 13.0F, 24.0F}) {
    std::ranges::shuffle(codes, random);
    std::size_t wrong = 0;
    for (char32_t code : codes) wrong += squares.advance(code, size) != (code < ' ' ? 7 : 1) * size;
    EXPECT_EQ(wrong, 0U) << "at " << size;
  }

  sdl::Assets assets;
  const Font& font = assets.font("");
  const std::u32string sample = U"iW中，a\U0001F468";
  auto advancesOf = [&](std::u32string_view text) {
    std::vector<float> advances;
    for (char32_t code : text) advances.push_back(font.advance(code, 24));
    return advances;
  };
  const std::vector<float> first = advancesOf(sample);
  EXPECT_GE(std::set(first.begin(), first.end()).size(), 3U);
  for (char32_t code = 0; code <= kLastCode; ++code) font.advance(code, 24);
  EXPECT_EQ(advancesOf(sample), first);
  for (char32_t code = kLastCode + 1; code-- > 0;) font.advance(code, 24);
  EXPECT_EQ(advancesOf(sample), first);
}

TEST(Markup, ColoursRunsAndShowsWhatIsBroken) {
  StyledText text = parseMarkup("a<text color = '6CFF00'>b</text></text>\xFF");
  EXPECT_TRUE(text.codes == U"ab</text>\uFFFD");
  EXPECT_EQ(text.colors.at(1), Color(108, 255, 0));
}

}  // namespace
