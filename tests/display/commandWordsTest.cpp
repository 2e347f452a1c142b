// A command in words, as a build with checks names the first command of a stale frame in both its forms: two commands
// that differ in any field that their comparison reads are written differently.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/commandWords.hpp"
#include "display/font.hpp"
#include "display/picture.hpp"

namespace {

using namespace display;

// The expected text is spelled out whole, so a change of wording, of field order or of number
// format in inWords fails here. 0.1F has to come out as 0.1, not as the longer decimal value of
// the nearest float, and 100 without a decimal point.
TEST(CommandWords, AQuadIsWrittenWithEveryFieldItsNumbersExact) {
  // A pure shift has unit axes, hence 1, 0, 0, 1 in the words, and a 40 by 10 box at the origin is
  // written by its edges as 0, 0, 40, 10. The picture is left null to cover the words for none.
  const DrawQuad quad{.transform = Transform::shift({100, 100.5F}),
                      .area = Box::at({}, {40, 10}),
                      .color = {40, 200, 40, 255},
                      .source = {0, 0, 0.1F, 1}};
  EXPECT_EQ(inWords(quad),
            "a quad at 100, 100.5, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 40, 200, 40, 255, no picture, "
            "source 0, 0, 0.1, 1");
  // Only the first 18 characters are compared, up to the space after the code point, because the
  // other fields are left at their defaults. The code is written in upper-case hexadecimal: 0xfffd
  // becomes U+FFFD.
  EXPECT_EQ(inWords(DrawGlyph{.code = 0xfffd}).substr(0, 18), "a glyph of U+FFFD ");
  EXPECT_EQ(inWords(EndClip{}), "the end of a clip");
  EXPECT_EQ(inWords(BeginShift{{0, -40.25F}}), "a shift by 0, -40.25");
  EXPECT_EQ(inWords(EndShift{}), "the end of a shift");
}

// Each case changes one thing in a copy of a command, then requires that the two compare unequal
// and that their words differ. Nothing here finds the fields by itself, so a field added to a
// command's comparison is covered only once a case for it is added.
TEST(CommandWords, CommandsThatDifferInAnyFieldTheirComparisonReadsAreWrittenApart) {
  // These are separate objects, two of them with the same path. Swapping art for sameArt has to
  // make the commands unequal and their words different, so a path alone isn't enough to write a
  // picture. The commands hold the addresses, so the pictures have to outlive the cases.
  const Picture art{.path = "assets/newImage/common/bar.png"}, sameArt{.path = "assets/newImage/common/bar.png"},
      otherArt{.path = "assets/newImage/common/dot.png"};
  // Both are built alike, so the typeface case changes nothing but which object the glyph points
  // to.
  const Typeface face, otherFace;
  const Transform at = Transform::shift({100, 100});
  const DrawQuad quad{.transform = at,
                      .area = Box::at({}, {40, 10}),
                      .color = {40, 200, 40, 255},
                      .picture = &art,
                      .source = {0, 0, 16, 16}};
  const DrawGlyph glyph{.transform = at,
                        .pen = {0, 20},
                        .typeface = &face,
                        .code = 0x6218,
                        .size = 24,
                        .outline = 0,
                        .topColor = {255, 255, 255, 255},
                        .bottomColor = {255, 255, 255, 255}};
  const BeginClip clip{.transform = at, .area = Box::at({}, {200, 100}), .mask = &art};
  const BeginShift shift{{0, -40.25F}};

  // The command is the starting value, and the change edits a copy of it through the variant, so
  // it can set a field or replace the whole kind.
  struct Case {
    const char* field;
    DrawCommand command;
    std::function<void(DrawCommand&)> change;
  };
  // These helpers wrap a change to one kind as a change to any command. The inner lambda copies
  // `change`, which is a parameter and gone once the helper returns. std::get throws if the
  // command holds another kind, so a case has to pair quadWith with a quad, and so on.
  auto quadWith = [](auto change) { return [change](DrawCommand& command) { change(std::get<DrawQuad>(command)); }; };
  auto glyphWith = [](auto change) { return [change](DrawCommand& command) { change(std::get<DrawGlyph>(command)); }; };
  auto clipWith = [](auto change) { return [change](DrawCommand& command) { change(std::get<BeginClip>(command)); }; };
  // Some steps are small on purpose. Adding 1e-4 to 100 gives about 100.0001, which six
  // significant digits would write as 100; -1e-7 would vanish at six decimals; and 24.000002F is
  // the very next float after 24.
  const std::vector<Case> cases = {
      {"a quad's origin", quad, quadWith([](DrawQuad& drawn) { drawn.transform.origin.y += 1e-4F; })},
      {"a quad's x axis", quad, quadWith([](DrawQuad& drawn) { drawn.transform.xAxis.y = -1e-7F; })},
      {"a quad's y axis", quad, quadWith([](DrawQuad& drawn) { drawn.transform.yAxis.x = 0.5F; })},
      {"a quad's area", quad, quadWith([](DrawQuad& drawn) { drawn.area.bottom = 11; })},
      {"a quad's red", quad, quadWith([](DrawQuad& drawn) { drawn.color.r = 41; })},
      {"a quad's green", quad, quadWith([](DrawQuad& drawn) { drawn.color.g = 0; })},
      {"a quad's blue", quad, quadWith([](DrawQuad& drawn) { drawn.color.b = 41; })},
      {"a quad's opacity", quad, quadWith([](DrawQuad& drawn) { drawn.color.a = 128; })},
      {"a quad's picture", quad, quadWith([&](DrawQuad& drawn) { drawn.picture = &otherArt; })},
      {"a quad's picture of the same path", quad, quadWith([&](DrawQuad& drawn) { drawn.picture = &sameArt; })},
      {"a quad's picture, none", quad, quadWith([](DrawQuad& drawn) { drawn.picture = nullptr; })},
      {"a quad's source", quad, quadWith([](DrawQuad& drawn) { drawn.source.left = 8; })},
      {"a glyph's origin", glyph, glyphWith([](DrawGlyph& drawn) { drawn.transform.origin.x = 99; })},
      {"a glyph's axes", glyph, glyphWith([](DrawGlyph& drawn) { drawn.transform.yAxis.y = -1; })},
      {"a glyph's pen", glyph, glyphWith([](DrawGlyph& drawn) { drawn.pen.x = 0.25F; })},
      {"a glyph's typeface", glyph, glyphWith([&](DrawGlyph& drawn) { drawn.typeface = &otherFace; })},
      {"a glyph's character", glyph, glyphWith([](DrawGlyph& drawn) { drawn.code = 0x6217; })},
      {"a glyph's size", glyph, glyphWith([](DrawGlyph& drawn) { drawn.size = 24.000002F; })},
      {"a glyph's outline", glyph, glyphWith([](DrawGlyph& drawn) { drawn.outline = 2; })},
      {"a glyph's top colour", glyph, glyphWith([](DrawGlyph& drawn) { drawn.topColor.b = 0; })},
      {"a glyph's bottom colour", glyph, glyphWith([](DrawGlyph& drawn) { drawn.bottomColor.a = 254; })},
      {"a clip's origin", clip, clipWith([](BeginClip& drawn) { drawn.transform.origin.x = -100; })},
      {"a clip's axes", clip, clipWith([](BeginClip& drawn) { drawn.transform.xAxis.x = 2; })},
      {"a clip's box", clip, clipWith([](BeginClip& drawn) { drawn.area.right = 199; })},
      {"a clip's mask", clip, clipWith([&](BeginClip& drawn) { drawn.mask = &otherArt; })},
      {"a clip's mask, none", clip, clipWith([](BeginClip& drawn) { drawn.mask = nullptr; })},
      {"the kind", quad, [&](DrawCommand& command) { command = clip; }},
      {"the kind, the end of a clip", clip, [](DrawCommand& command) { command = EndClip{}; }},
      {"a shift's move", shift, [](DrawCommand& command) { std::get<BeginShift>(command).by.x = 1e-4F; }},
      {"the kind, the end of a shift", shift, [](DrawCommand& command) { command = EndShift{}; }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.field);
    DrawCommand changed = each.command;
    each.change(changed);
    // Guards the case itself: if the change left the commands equal, the check of the words below
    // would say nothing about a field that is compared.
    ASSERT_NE(changed, each.command) << "the case changes nothing that the comparison reads";
    EXPECT_NE(inWords(changed), inWords(each.command));
  }
}

}  // namespace
