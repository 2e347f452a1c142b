// Frames found to differ from what a new stage draws of the same tree, by the random runs of changes
// (randomFrameChangesTest.cpp, fuzz/frames.cpp) or by reading what each kind draws from, each cut down to the change
// that shows it. A fault that still stands is disabled here; run it with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/canvas.hpp"
#include "display/owned.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cusList.hpp"
#include "ui/elements.hpp"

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

// A list scrolled far down that was asked for fewer rows drew none of them in the next frame, and the rows only in the
// frame after, with nothing changed in between, where a new stage would have drawn them at once. Found by the frames
// fuzzer, as the first frame of a new stage that took the trees over differed from the stage's own.
TEST(AListAskedForFewerRowsWhileScrolledFar, ShowsThemInTheNextFrame) {
  for (const bool isVirtual : {false, true}) {
    for (const bool bounces : {false, true}) {
      SCOPED_TRACE(std::string(isVirtual ? "virtual" : "not virtual") + (bounces ? ", bouncing" : ""));
      Stage stage({750, 1334});
      auto& list = stage.root()
                       .insertWithTag("list", cUI::newCusList({.width = 300,
                                                               .height = 300,
                                                               .x = 450,
                                                               .y = 650,
                                                               .virtual_ = isVirtual,
                                                               .isBounceEnabled = bounces}))
                       .as<ui::CusList>();
      list.setRows({40, [](std::size_t /*index*/) {
                      ui::Prefab row;
                      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 60);
                      return row;
                    }});
      stage.frame();
      stage.frame(1 / 60.0F);
      list.scrollTo(kY, 840);
      stage.frame(1 / 60.0F);
      list.setRowCount(3);
      const DrawList next = stage.frame(1 / 60.0F);
      EXPECT_GT(next.size(), 2U) << "rows show";
      if (!bounces) {
        EXPECT_EQ(next, stage.frame(1 / 60.0F)) << "a frame where nothing changed";
      }
    }
  }
}

}  // namespace
