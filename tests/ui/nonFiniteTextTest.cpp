// Texts, fields and buttons whose size, wrapping width or box a controller has computed as NaN or infinity, as
// `size = 24 * w / measured` gives with both 0.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

bool isFinite(Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); }
bool isFinite(const Transform& transform) {
  return isFinite(transform.xAxis) && isFinite(transform.yAxis) && isFinite(transform.origin);
}
bool isFinite(Box box) { return isFinite(box.corner()) && std::isfinite(box.right) && std::isfinite(box.bottom); }

/// Whether every number of every command is finite, as a backend needs them to put the commands into pixels.
bool isFinite(const DrawList& frame) {
  for (const DrawCommand& command : frame) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      if (!isFinite(quad->transform) || !isFinite(quad->area) || !isFinite(quad->source)) return false;
    } else if (const auto* glyph = std::get_if<DrawGlyph>(&command)) {
      if (!isFinite(glyph->transform) || !isFinite(glyph->pen) || !std::isfinite(glyph->size)) return false;
    } else if (const auto* clip = std::get_if<BeginClip>(&command)) {
      if (!isFinite(clip->transform) || !isFinite(clip->area)) return false;
    }
  }
  return true;
}

std::string written(float value) {
  std::ostringstream number;
  number << value;
  return std::isnan(value) ? "nan" : number.str();
}

std::size_t glyphsIn(const DrawList& frame) {
  return static_cast<std::size_t>(
      std::ranges::count_if(frame, [](const DrawCommand& each) { return std::holds_alternative<DrawGlyph>(each); }));
}

/// Each kind of text, field and button, with a way to set the size of its text.
struct Kind {
  const char* name;
  std::function<Owned()> make;
  std::function<void(Object&, float)> setSize;
};

template <class T>
std::function<void(Object&, float)> sizeOf() {
  return [](Object& element, float size) { element.as<T>().size = size; };
}

// The text is long enough to wrap, and a field's has the keyboard, so that every part of each is drawn. Whatever the
// number, and whether a side or the text's size is wrong (or a size is far too large to show), each frame's commands
// are all finite; the element draws nothing of its text (a button its face at most) and says so once, naming itself and
// the number, however many frames are drawn; set right again, it draws its text. Drawn from freed memory before: an
// element that measures itself as it draws laid its text out anew, as NaN equals nothing, and freed the layout it was
// drawing.
TEST(NonFiniteNumbers, EveryKindOfTextFieldAndButtonDrawsSoundOrNothingAndSaysSoOnce) {
  const std::string_view words = "words that wrap, 大人您的门客已到府邸";
  const Kind kinds[] = {
      {"text", [&] { return cUI::newText({.text = words}); }, sizeOf<ui::Text>()},
      {"richText", [&] { return cUI::newRichText({.text = "<text color='6CFF00'>so</text> many words"}); },
       sizeOf<ui::RichText>()},
      {"strokeText", [&] { return cUI::newStrokeText({.text = words}); }, sizeOf<ui::StrokeText>()},
      {"shadowText", [&] { return cUI::newShadowText({.text = words}); }, sizeOf<ui::ShadowText>()},
      {"bmText", [&] { return cUI::newBMText({.text = words}); }, sizeOf<ui::BMText>()},
      {"button", [&] { return cUI::newButton({.default_ = "btn.png", .text = words}); }, sizeOf<ui::Button>()},
      {"inputField", [&] { return cUI::newInputField({.text = words, .isMultiText = true}); },
       sizeOf<ui::InputField>()},
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  enum Number { kSize, kWidth, kHeight };
  const std::pair<Number, const char*> numbers[] = {{kSize, "size"}, {kWidth, "width"}, {kHeight, "height"}};
  for (const Kind& kind : kinds) {
    for (auto [number, name] : numbers) {
      // A size too large to show is not drawn either, whatever the backend would make of it.
      for (float value : {NAN, kInfinity, -kInfinity, 1e30F}) {
        if (value == 1e30F && number != kSize) continue;
        std::ostringstream what;
        what << "a " << kind.name << " of " << name << " " << value;
        SCOPED_TRACE(what.str());
        support::FreedMemoryTrap trap(what.str());
        support::CapturedLog log;
        Stage stage({750, 1334});
        Object& element = stage.root().insertWithTag("_txtScore", kind.make());
        element.x = 375, element.y = 667;
        if (auto* field = dynamic_cast<ui::InputField*>(&element)) {
          element.setWidth(300), element.setHeight(200);
          ASSERT_TRUE(stage.focusOn(*field));
        }
        if (number == kWidth) element.setWidth(value);
        if (number == kHeight) element.setHeight(value);
        if (number == kSize) kind.setSize(element, value);
        for (int frame = 0; frame < 3; ++frame) {
          const DrawList& drawn = stage.frame(1 / 60.0F);
          EXPECT_TRUE(isFinite(drawn));
          EXPECT_EQ(glyphsIn(drawn), 0U);
          EXPECT_TRUE(isFinite(stage.focusBox()));
        }
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::AllOf(
                                   testing::HasSubstr(kind.name), testing::HasSubstr("\"_txtScore\""),
                                   testing::HasSubstr(value == 1e30F ? "more than the largest" : written(value)))));

        const bool isField = element.kind() == ui::InputField::kKind;
        if (number == kWidth) element.setWidth(isField ? ui::Num(300) : ui::Num());
        if (number == kHeight) element.setHeight(isField ? ui::Num(200) : ui::Num());
        if (number == kSize) kind.setSize(element, 24);
        EXPECT_GT(glyphsIn(stage.frame(1 / 60.0F)), 0U);
        EXPECT_EQ(log.lines.size(), 1U);
      }
    }
  }
}

// A size above the largest, or a style of finite numbers that takes the text beyond them, lays it out nowhere, as one
// that is not finite does: a field still finds a cell for its caret. Laid out again for the same NaN, the text is not:
// a NaN is the NaN it was.
TEST(NonFiniteNumbers, ATextTooLargeToDrawOrForFiniteNumbersHasNoPlacesAndANaNStyleSuitsItsLayout) {
  const Font& font = resources().font("");
  const std::u32string words = U"a few words";
  for (TextStyle style : {TextStyle{&font, 1e30F}, TextStyle{&font, 10000.01F, 100}, TextStyle{&font, 24, 0, 0, 3e38F},
                          TextStyle{&font, NAN}, TextStyle{&font, 24, NAN}, TextStyle{&font, 24, 0, 0, 0, NAN}}) {
    SCOPED_TRACE(style.size);
    TextLayout lines({words}, style);
    EXPECT_FALSE(lines.hasPlaces());
    EXPECT_EQ(lines.size(), Vec());
    EXPECT_EQ(lines.lineHeight(), 0);
    ASSERT_EQ(lines.cells().size(), words.size() + 1);
    for (const TextLayout::Cell& cell : lines.cells()) EXPECT_EQ(cell.corner, Vec());
    EXPECT_TRUE(lines.suits(style));
  }
  EXPECT_TRUE(TextLayout({words}, {&font, kLargestTextSize}).hasPlaces());
}

// A button pressed with an overScale that is not finite draws its pressed face and caption as with an overScale of 1,
// where it drew nothing, and says so once, however many frames it is held.
TEST(NonFiniteNumbers, AButtonPressedWithAnOverScaleThatIsNotFiniteDrawsUnscaledAndSaysSoOnce) {
  auto pressed = [](ui::Num overScale, std::vector<std::string>& said) {
    support::CapturedLog log;
    Stage stage({750, 1334});
    Object& button = stage.root().insertWithTag(
        "_btnOk",
        cUI::newButton({.default_ = "btn.png", .over = "btn_over.png", .text = "OK", .overScale = overScale}));
    button.x = 375, button.y = 667;
    stage.touch(Touch::began, {375, 667});
    DrawList frame;
    for (int each = 0; each < 3; ++each) frame = stage.frame(1 / 60.0F);
    said = log.lines;
    return frame;
  };
  std::vector<std::string> said;
  const DrawList unscaled = pressed(1, said);
  ASSERT_TRUE(said.empty());
  ASSERT_GT(glyphsIn(unscaled), 0U);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (float overScale : {NAN, kInfinity, -kInfinity}) {
    SCOPED_TRACE(overScale);
    EXPECT_EQ(pressed(overScale, said), unscaled);
    EXPECT_THAT(said, testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"_btnOk\""),
                                                          testing::HasSubstr("overScale is " + written(overScale)))));
  }
}

// Without its art, a button's stand-in grows to make room for its caption; a caption that can't be drawn makes none,
// so that the face shows at its own size, as if the button had no caption, and not as one 2.5e30 high.
TEST(NonFiniteNumbers, AButtonWhoseCaptionCantBeDrawnShowsItsStandInAsWithoutOne) {
  auto drawn = [](std::string_view caption, float size) {
    support::CapturedLog quiet;
    Stage stage({750, 1334});
    Object& button = stage.root().insertWithTag("_btnOk", cUI::newButton({.default_ = "btn.png", .text = caption}));
    button.x = 375, button.y = 667;
    button.as<ui::Button>().size = size;
    return stage.frame();
  };
  const DrawList withoutCaption = drawn("", 24);
  ASSERT_NE(drawn("OK", 24), withoutCaption) << "the stand-in makes room for a caption";
  for (float size : {NAN, std::numeric_limits<float>::infinity(), 1e30F}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(drawn("OK", size), withoutCaption);
  }
}

}  // namespace
