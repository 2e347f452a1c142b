// An input field that stands past an edge of the screen lays out the characters after a key only as far as they are
// read; drawn, its short line shows whole or not at all, as a fresh layout of its text shows it, whatever was read of
// it before, upright, mirrored and turned.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"
#include "ui/inputField.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// Two emoji, the second with its skin tone, a blank and a letter.
constexpr std::string_view kTyped = "\U0001F600\U0001F44D\U0001F3FD x";

/// How many glyphs a frame draws, and how many of them stand off the screen, by their pens.
std::pair<std::size_t, std::size_t> glyphsIn(const DrawList& frame, Vec screen) {
  std::size_t glyphs = 0, off = 0;
  for (const DrawCommand& command : frame) {
    const auto* glyph = std::get_if<DrawGlyph>(&command);
    if (!glyph) continue;
    ++glyphs;
    const Vec at = glyph->transform(glyph->pen);
    if (at.x < 0 || at.x > screen.x || at.y < 0 || at.y > screen.y) ++off;
  }
  return {glyphs, off};
}

/// On a catalog screen, a field put into the stage's root group, which stands where a case puts it; each key is typed
/// after a frame in which nothing was written, the caret at the text's end or at its start. Every frame draws what
/// the tree draws anew, and some of the glyphs drawn stand past the edge.
TEST(AFieldPastAnEdgeOfTheScreen, DrawsWhatAFreshDrawingDrawsAfterAKeyTypedAfterAStillFrame) {
  struct Case {
    const char* what;
    float x, y, rotation, xScale;
    ui::InputFieldOptions field;
  };
  const Case cases[] = {
      {"past the right edge, as the root group's place puts it", 745.336182F, 0, 0, 1, {}},
      {"wider, its text from near the right edge", 745.336182F, 400, 0, 1, {.width = 452.487F, .x = 188.888F}},
      {"mirrored, past the left edge", 4.663818F, 400, 0, -1, {.width = 452.487F, .x = 188.888F}},
      {"upright, past the left edge", -170.52F, 400, 0, 1, {.width = 452.487F, .x = 188.888F}},
      {"turned a quarter, past the bottom edge", 375, 1619.336F, 90, 1, {.width = 452.487F, .x = 188.888F}},
      {"turned back a quarter, past the top edge", 375, 4.663818F, -90, 1, {.width = 452.487F, .x = 188.888F}},
      {"turned a third and mirrored, past the left edge", 93.7F, 1400, 60, -1, {.width = 452.487F, .x = 188.888F}},
  };
  const Vec screen{750, 1624};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage(screen);
    ui::PrefabRoot& popup =
        catalog::create("assets.fabs.common.choseNumber", "createChoseNumberMinMax").insertInto(stage.root(), "popup");
    ui::place(popup, screen);
    auto& field = stage.root().insertWithTag("_new", cUI::newInputField(each.field)).as<ui::InputField>();
    ASSERT_TRUE(stage.focusOn(field));
    Group& root = stage.root();
    root.x = each.x, root.y = each.y, root.rotation = each.rotation, root.xScale = each.xScale;
    std::size_t offScreen = 0;
    auto isAsDrawnAnew = [&](const char* after) {
      const DrawList& drawn = stage.frame(0);
      const DrawList anew = drawnAnew(stage);
      offScreen = std::max(offScreen, glyphsIn(anew, screen).second);
      const std::string found = difference(drawn, anew);
      return ::testing::AssertionResult(found.empty()) << "after " << after << ": " << found;
    };
    // The case as it was met: a key that changes nothing, a still frame, then the text typed; then the same typed
    // again and again before what was typed, and at the end, each after a still frame.
    std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a backspace", [&field] { field.press(Key::backspace); }},
        {"the text typed", [&field] { field.type(kTyped); }},
        {"a still frame", [] {}},
    };
    for (const Key key : {Key::home, Key::home, Key::end, Key::left}) {
      steps.emplace_back("a key that moves the caret", [&field, key] { field.press(key); });
      steps.emplace_back("the text typed again", [&field] { field.type(kTyped); });
      steps.emplace_back("a still frame", [] {});
    }
    ::testing::AssertionResult isFresh = ::testing::AssertionSuccess();
    for (std::size_t step = 0; isFresh && step < steps.size(); ++step) {
      steps[step].second();
      isFresh = isAsDrawnAnew(steps[step].first);
      EXPECT_TRUE(isFresh) << "step " << step;
    }
    EXPECT_GT(offScreen, 0U) << "glyphs drawn past the edge";
  }
}

}  // namespace
