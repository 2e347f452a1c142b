// A field under a turned, mirrored or skewing parent draws what shows of a long text, as it does upright.
#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "display/group.hpp"
#include "display/scrollView.hpp"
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

/// A field of 64 thousand code points of Chinese and words with the keyboard, in a holder in a parent on a stage, or in
/// a scroll view's content that reaches far below it, the view scrolled a little down and across.
struct TurnedField {
  TurnedField(const Placing& placing, bool isMultiText, bool isScrolled = false) {
    Group* into = &stage.root();
    if (isScrolled) {
      view = &stage.root().insertWithTag("view", cUI::newScrollView({.width = 740, .height = 1300})).as<ScrollView>();
      view->x = 375, view->y = 667;
      view->insertWithTag("tall", cUI::newRect({.width = 1500, .height = 3000}));
      into = view;
    }
    auto& parent = into->insertWithTag("g", cUI::newGroup()).as<Group>();
    parent.x = isScrolled ? 370 : 375, parent.y = isScrolled ? 650 : 667, parent.rotation = placing.rotation;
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
  ScrollView* view = nullptr;
  ui::InputField* field = nullptr;
};

/// Turned by 1, 37, 90 and 120 degrees, mirrored and scaled, or skewed, a field of one line and one of many lines,
/// wholly on the screen, draw every glyph that the same field upright draws (which is what shows in its box) and not
/// four times as many, after keys and as the caret blinks, and so in a scroll view's content, which keeps what it drew
/// as it scrolls, the view's edge across the field too; each frame is what a fresh stage draws of the tree.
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
  for (const auto& [isMultiText, isScrolled] :
       {std::pair(false, false), std::pair(true, false), std::pair(false, true), std::pair(true, true)}) {
    TurnedField upright({"upright"}, isMultiText);
    const auto shown = upright.glyphs();
    ASSERT_GT(shown.size(), 5U);
    for (const Placing& placing : placings) {
      SCOPED_TRACE(std::string(placing.what) + (isMultiText ? ", many lines" : ", one line") +
                   (isScrolled ? ", in a scroll view" : ""));
      TurnedField turned(placing, isMultiText, isScrolled);
      auto drawn = turned.glyphs();
      for (const auto& glyph : shown) ASSERT_TRUE(drawn.contains(glyph)) << "a glyph that shows is missing";
      EXPECT_LT(drawn.size(), 4 * shown.size());
      EXPECT_EQ(turned.stage.differenceFromAnew(), "");
      // Scrolled by offsets of no round number, to and fro: by a few pixels, the field wholly in the view; by some
      // hundreds, its top edge across the field, which then shows in part; and back.
      for (const double offset : {3.37, 11.71, 0.0, 6.13, 583.71, 641.37, 702.93, 655.19, 17.29, 2.51}) {
        if (!turned.view) break;
        const bool isWhole = offset < 100;
        turned.view->scrollTo(kX, isWhole ? offset : 13.7);
        turned.view->scrollTo(kY, isWhole ? offset * 0.61 : offset);
        drawn = turned.glyphs();
        for (const auto& glyph : isWhole ? shown : decltype(shown){}) {
          ASSERT_TRUE(drawn.contains(glyph)) << "scrolled, a glyph that shows is missing";
        }
        EXPECT_LT(drawn.size(), 4 * shown.size());
        EXPECT_EQ(turned.stage.differenceFromAnew(), "");
      }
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

/// A text of one long line and one of many lines, turned, mirrored and scaled, or skewed, in a scroll view's content
/// that keeps what it drew, scrolled to and fro by offsets of no round number while the view's edge crosses it: each
/// frame is what a fresh stage draws of the tree, and each draws a few hundred glyphs of the 64 thousand.
TEST(ATurnedTextInAScrollView, DrawsWhatAFreshStageDrawsAsItScrolls) {
  const Placing placings[] = {
      {"upright"},
      {"mirrored and scaled", 0, -1.3F, 0.8F},
      {"turned by 1 degree", 1},
      {"turned by 37 degrees", 37},
      {"turned, mirrored and scaled", 37, -1.3F, 0.8F},
      {"skewed", 0, 1.6F, 0.7F, 30},
  };
  std::string text;
  while (text.size() < 64'000) text += "大人您的门客已到府邸，请问 words 是否立即召见？ ";
  std::mt19937 random(750);
  for (const float width : {0.0F, 400.0F}) {
    for (const Placing& placing : placings) {
      SCOPED_TRACE(std::string(placing.what) + (width > 0 ? ", many lines" : ", one line"));
      Stage stage{{750, 1334}};
      auto& view =
          stage.root().insertWithTag("view", cUI::newScrollView({.width = 740, .height = 700})).as<ScrollView>();
      view.x = 375, view.y = 667;
      view.insertWithTag("tall", cUI::newRect({.width = 3000, .height = 3000}));
      auto& parent = view.insertWithTag("g", cUI::newGroup()).as<Group>();
      parent.x = 370, parent.y = 650, parent.rotation = placing.rotation;
      parent.xScale = placing.xScale, parent.yScale = placing.yScale;
      auto& holder = parent.insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.rotation = placing.innerRotation;
      holder.insertWithTag("text", cUI::newText({.text = text, .width = width}));
      stage.frame();
      // Some offsets, and then a walk by steps of up to 23 px about where the view's top edge crosses the text.
      std::vector<Vec> offsets{{3.37F, 2.11F},   {11.71F, 41.3F},  {0, 0},           {143.9F, 283.17F},
                               {151.3F, 291.9F}, {612.7F, 577.1F}, {617.3F, 571.9F}, {5.1F, 7.3F}};
      std::uniform_real_distribution<float> step(-23, 23);
      for (Vec at{570.3F, 601.7F}; offsets.size() < 60;) {
        at = {std::clamp(at.x + step(random), 450.0F, 700.0F), std::clamp(at.y + step(random), 520.0F, 700.0F)};
        offsets.push_back(at);
      }
      for (const Vec offset : offsets) {
        view.scrollTo(kX, offset.x);
        view.scrollTo(kY, offset.y);
        std::size_t glyphs = 0;
        for (const DrawCommand& command : stage.frame()) glyphs += std::holds_alternative<DrawGlyph>(command);
        EXPECT_LT(glyphs, 3'000U);
        EXPECT_EQ(stage.differenceFromAnew(), "") << "scrolled to " << offset.x << ", " << offset.y;
      }
    }
  }
}

}  // namespace
