// A field under a turned, mirrored or skewing parent draws what shows of a long text, as it does upright.
#include <set>
#include <tuple>

#include "display/group.hpp"
#include "display/stage.hpp"
#include "display/utf8.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

/// Where a parent stands the field: its turn and scale, and within it a turn of the field's own holder, which a
/// parent stretched along one axis makes a skew.
struct Placing {
  const char* what;
  float rotation = 0, xScale = 1, yScale = 1, innerRotation = 0;
};

/// A field of 64 thousand code points of Chinese and words with the keyboard, in a holder in a parent on a stage.
struct TurnedField {
  TurnedField(const Placing& placing, bool isMultiText) {
    auto& parent = stage.root().insertWithTag("g", cUI::newGroup()).as<Group>();
    parent.x = 375, parent.y = 667, parent.rotation = placing.rotation;
    parent.xScale = placing.xScale, parent.yScale = placing.yScale;
    auto& holder = parent.insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.rotation = placing.innerRotation;
    field =
        &holder.insertWithTag("field", cUI::newInputField({.width = 300, .height = 200, .isMultiText = isMultiText}))
             .as<ui::InputField>();
    std::u32string text;
    while (text.size() < 64'000) text += U"大人您的门客已到府邸，请问 words 是否立即召见？ ";
    field->setText(encodeUtf8(text));
    stage.focusOn(*field);
    field->press(Key::home);
    for (int step = 0; step < 3'337; ++step) field->press(Key::right);
    stage.frame();
  }
  /// The glyphs of the last frame, by their pens in the field's own units and their codes.
  std::set<std::tuple<float, float, char32_t>> glyphs() {
    std::set<std::tuple<float, float, char32_t>> found;
    for (const DrawCommand& command : stage.frame()) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) found.emplace(glyph->pen.x, glyph->pen.y, glyph->code);
    }
    return found;
  }

  Stage stage{{750, 1334}};
  ui::InputField* field = nullptr;
};

/// Turned by 1, 37, 90 and 120 degrees, mirrored and scaled, or skewed, a field of one line and one of many lines,
/// wholly on the screen, draw every glyph that the same field upright draws (which is what shows in its box) and not
/// four times as many, after keys and as the caret blinks; each frame is what a fresh stage draws of the tree.
TEST(ATurnedField, DrawsWhatShowsOfALongTextAndNoMore) {
  const Placing placings[] = {
      {"turned by 1 degree", 1},
      {"turned by 37 degrees", 37},
      {"turned by 90 degrees", 90},
      {"turned by 120 degrees", 120},
      {"mirrored and scaled", 0, -1.3F, 0.8F},
      {"turned, mirrored and scaled", 37, -1.3F, 0.8F},
      {"skewed", 0, 1.6F, 0.7F, 30},
  };
  for (const bool isMultiText : {false, true}) {
    TurnedField upright({"upright"}, isMultiText);
    const auto shown = upright.glyphs();
    ASSERT_GT(shown.size(), 5U);
    for (const Placing& placing : placings) {
      SCOPED_TRACE(std::string(placing.what) + (isMultiText ? ", many lines" : ", one line"));
      TurnedField turned(placing, isMultiText);
      auto drawn = turned.glyphs();
      for (const auto& glyph : shown) ASSERT_TRUE(drawn.contains(glyph)) << "a glyph that shows is missing";
      EXPECT_LT(drawn.size(), 4 * shown.size());
      EXPECT_EQ(turned.stage.differenceFromAnew(), "");
      // A key typed and taken back, and the caret's blink.
      turned.field->type("门");
      turned.stage.frame();
      EXPECT_EQ(turned.stage.differenceFromAnew(), "");
      turned.field->press(Key::backspace);
      turned.stage.frame(0.5F);
      EXPECT_EQ(turned.stage.differenceFromAnew(), "");
      drawn = turned.glyphs();
      for (const auto& glyph : shown)
        ASSERT_TRUE(drawn.contains(glyph)) << "after a key, a glyph that shows is missing";
      EXPECT_LT(drawn.size(), 4 * shown.size());
    }
  }
}

}  // namespace
