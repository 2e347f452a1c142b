// Frames that the random runs of changes (randomFrameChangesTest.cpp) found to differ from the tree drawn anew, each
// cut down to the change that shows it. A fault that still stands is disabled here; run it with
// --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <functional>

#include "display/canvas.hpp"
#include "display/owned.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"

namespace {

using namespace display;
using support::frameChanges::drawnAnew;

/// A meter of the game's own: a group that draws a bar of its own under its children.
class Meter : public Group {
 public:
  float level = 0.25F;

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.fill(Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);
  }
};

/// A rectangle of the game's own that glows as much as it is told.
class Glow : public Rect {
 public:
  Glow() : Rect({.width = 100, .height = 100}) {}
  float strength = 0.5F;

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(box(), {255 * strength, 0, 0}); }
};

// FAULT: a kind of the game's own that derives from one of the library's kinds and draws from a field of its own is
// copied from the frame before, as its base kind says that it knows what it draws from; the stage's promise (a kind of
// the game's own draws again in every frame unless it overrides addDrawnState) holds only for one that derives from
// Object itself.
TEST(AKindOfTheGamesOwnDerivedFromALibraryKind, DISABLED_IsDrawnAgainWhenAFieldOfItsOwnChanges) {
  struct Case {
    const char* what;
    std::function<std::function<void()>(Group& root)> made;
  };
  const Case cases[] = {
      {"a group that draws a bar",
       [](Group& root) -> std::function<void()> {
         auto& meter = static_cast<Meter&>(root.insertWithTag("meter", makeOwned<Meter>()));
         meter.x = 100, meter.y = 100;
         return [&meter] { meter.level = 0.75F; };
       }},
      {"a rectangle that glows",
       [](Group& root) -> std::function<void()> {
         auto& glow = static_cast<Glow&>(root.insertWithTag("glow", makeOwned<Glow>()));
         glow.x = 300, glow.y = 300;
         return [&glow] { glow.strength = 1; };
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    const std::function<void()> change = each.made(stage.root());
    stage.frame();
    change();
    EXPECT_EQ(stage.frame(1 / 60.0F), drawnAnew(stage));
  }
}

}  // namespace
