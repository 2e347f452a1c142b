#include <algorithm>
#include <random>

#include "display/characters.hpp"
#include "display/hitTest.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "support/caretModel.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

using support::nearestOfEveryPlace;

/// A field with the keyboard, in a parent mirrored, turned or scaled, scrolled to its last line or its first, tapped by
/// a finger on the stage anywhere on it, beside, above and below its lines too: the caret goes where the search over
/// every place puts it, read by what a key then types there. Its geometry is of whole and half units, so that the
/// field's corner is found exactly from where its caret stands.
TEST(ATapInAField, PutsTheCaretWhereTheSearchOverEveryPlaceDoesUnderAnyParent) {
  std::mt19937 random(1334);
  const std::u32string texts[] = {
      std::u32string(U"大人，您的门客已到府邸。\n请问是否立即召见？") + U" words e\u0301 שלום " +
          U"👨\u200D👩\u200D👧 🇨🇳🇯🇵 \u1100\u1161\u11A8" + U" and more words that wrap again and again\n\n\tend",
      std::u32string(U"one line that runs far past its box: ") + U"大人您的门客已到府邸 مرحبا" +
          U" 👍🏽 🇨🇳 e\u0308 and on and on to its end",
  };
  struct Parent {
    const char* what;
    float xScale, yScale, rotation;
  };
  const Parent parents[] = {
      {"upright", 1, 1, 0}, {"mirrored", -1, 1, 0}, {"turned", 1, 1, 37}, {"scaled", 0.37F, -0.61F, 0}};
  std::size_t taps = 0;
  for (const Parent& parent : parents) {
    for (const bool isMultiText : {true, false}) {
      for (const float align : {0.0F, 0.5F, 1.0F}) {
        Stage stage{{750, 1334}};
        auto& group = stage.root().insertWithTag("g", cUI::newGroup()).as<Group>();
        group.x = 375, group.y = 667, group.xScale = parent.xScale, group.yScale = parent.yScale;
        group.rotation = parent.rotation;
        auto& field =
            group
                .insertWithTag(
                    "field",
                    cUI::newInputField(
                        {.width = 300, .height = isMultiText ? 120 : 60, .align = align, .isMultiText = isMultiText}))
                .as<ui::InputField>();
        const std::u32string& codes = texts[isMultiText ? 0 : 1];
        const TextLayout fresh({codes}, {&resources().font(ui::kTextFont), 24, isMultiText ? 300.0F : 0, align});
        for (int tap = 0; tap < 24; ++tap) {
          SCOPED_TRACE(::testing::Message() << parent.what << (isMultiText ? " many lines" : " one line") << " align "
                                            << align << " tap " << tap);
          field.setText(encodeUtf8(codes));
          stage.focusOn(field);
          if (tap % 2 == 1) field.press(Key::home);
          stage.frame();
          const std::size_t caret = tap % 2 == 1 ? 0 : codes.size();
          const Vec corner = stage.focus()->caretBox().corner() - fresh.cell(caret).corner;
          const Box box = field.box();
          std::uniform_real_distribution<float> across(box.left, box.right), down(box.top, box.bottom);
          const Vec local{across(random), down(random)};
          const Vec onStage = toStage(field)(local);
          const std::size_t expected = nearestOfEveryPlace(fresh, codes, toStage(field).undo(onStage).value() - corner);
          stage.touch(Touch::began, onStage);
          stage.touch(Touch::ended, onStage);
          field.type("|");
          EXPECT_EQ(field.text(), encodeUtf8(std::u32string(codes).insert(expected, U"|")));
          ++taps;
        }
      }
    }
  }
  EXPECT_EQ(taps, 4U * 2 * 3 * 24);
}

/// A field of many lines or of one, in a scroll view that stays put, under a parent mirrored, turned or scaled, told of
/// a finger lifted far below, beside or above it (a stage tells it only of one lifted on it, near where it came down),
/// while the text runs on far past its box: the caret goes where the search over every place puts the nearest point of
/// the field's box, among what shows.
TEST(AFingerLiftedBesideAField, PutsTheCaretAsAtTheNearestPointOfItsBox) {
  std::u32string paragraph;
  while (paragraph.size() < 8'000) paragraph += U"大人您的门客已到府邸，请问 words 是否立即召见？ ";
  struct Parent {
    const char* what;
    float xScale, yScale, rotation;
  };
  const Parent parents[] = {
      {"upright", 1, 1, 0}, {"mirrored", -1, 1, 0}, {"turned", 1, 1, 37}, {"scaled", 0.37F, -0.61F, 0}};
  // Where the finger is lifted, from the field's bottom right corner, in its own units.
  const Vec lifts[] = {{-150.5F, 4'000.25F}, {3'000.5F, 20.5F}, {5'000.75F, 9'000.5F}, {-2'000.25F, -700.5F}};
  for (const Parent& parent : parents) {
    for (const bool isMultiText : {true, false}) {
      for (const Vec lift : lifts) {
        SCOPED_TRACE(::testing::Message() << parent.what << (isMultiText ? " many lines" : " one line") << " lifted at "
                                          << lift.x << ", " << lift.y);
        Stage stage{{750, 1334}};
        auto& view = stage.root()
                         .insertWithTag("view", cUI::newScrollView({.width = 740,
                                                                    .height = 1300,
                                                                    .horizontalScrollDisabled = true,
                                                                    .verticalScrollDisabled = true}))
                         .as<ScrollView>();
        view.x = 375, view.y = 667;
        auto& group = view.insertWithTag("g", cUI::newGroup()).as<Group>();
        group.x = 370, group.y = 650, group.xScale = parent.xScale, group.yScale = parent.yScale;
        group.rotation = parent.rotation;
        auto& field =
            group
                .insertWithTag(
                    "field",
                    cUI::newInputField({.width = 300, .height = isMultiText ? 120 : 60, .isMultiText = isMultiText}))
                .as<ui::InputField>();
        field.setText(encodeUtf8(paragraph));
        stage.focusOn(field);
        field.press(Key::home);
        stage.frame();
        const TextLayout fresh({paragraph}, {&resources().font(ui::kTextFont), 24, isMultiText ? 300.0F : 0, 0});
        const Vec corner = stage.focus()->caretBox().corner() - fresh.cell(0).corner;
        const Box box = field.box();
        const Vec lifted = Vec{box.right, box.bottom} + lift;
        const Vec nearest{std::clamp(lifted.x, box.left, box.right), std::clamp(lifted.y, box.top, box.bottom)};
        const std::size_t expected = nearestOfEveryPlace(fresh, paragraph, nearest - corner);
        field.touched(Touch::ended, lifted);
        field.type("|");
        EXPECT_EQ(decodeUtf8(field.text()).find(U'|'), expected);
        stage.frame();
        EXPECT_EQ(stage.differenceFromAnew(), "");
      }
    }
  }
}

}  // namespace
