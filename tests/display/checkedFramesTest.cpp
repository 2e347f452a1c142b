// In a build with checks, every frame that a stage gives is compared with what its tree draws anew, and a frame that
// differs stops the program at once, naming the element that drew the first command that differs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "display/canvas.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

// The kinds below are made only in a build with checks.
#ifndef NDEBUG
/// A gauge of the game's own that says it adds all that its drawing reads, yet leaves out its level and its colour.
class Gauge : public Object {
 public:
  static constexpr display::KindTraits<Gauge> kTraits{.addsDrawnState = true, .notesWrites = true};
  float level = 40;
  Color color{40, 200, 40};
  std::string_view kind() const override { return "gauge"; }

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(Box::at({}, {level, 10}), color); }
  bool addDrawnState(DrawnState& /*state*/) const override { return true; }
};

/// One that adds its level and colour to its drawn state and says that it notes its writes, yet keeps them plain
/// values, whose writes tell no frame.
class UnnotedGauge : public Gauge {
 public:
  static constexpr display::KindTraits<UnnotedGauge> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  bool addDrawnState(DrawnState& state) const override {
    state.add(level, 0.0F);
    state.add(color);
    return true;
  }
};

/// A panel of the game's own that moves its children by a plain `lift`, which its drawn state holds (a group's holds
/// its children's origin), while it says that it notes its writes.
class Lift : public Group {
 public:
  static constexpr display::KindTraits<Lift> kTraits{.addsDrawnState = true, .notesWrites = true};
  float lift = 0;
  std::string_view kind() const override { return "lift"; }

 protected:
  Vec childOrigin() const override { return {0, -lift}; }
};
#endif

TEST(CheckedFramesDeathTest, TheStopNamesTheRuleThatTheElementOrAGroupAboveItBroke) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without checks compares no frame";
#else
  struct Case {
    std::string_view name;
    std::function<Owned()> make;
    std::function<void(Object&)> write;  // to what was made, unseen
    std::string advice;
  };
  const std::string kNoting =
      "hold each value that its draw reads as a display::Field, as the library's kinds do, or call "
      "display::noteWrite\\(\\) wherever such a value is written";
  const Case cases[] = {
      {"a level that the drawn state holds, written unnoted", [] { return makeOwned<UnnotedGauge>(); },
       [](Object& gauge) { gauge.as<Gauge>().level = 80; },
       "Its drawn state changed since it was last compared, yet no write to it was noted: a value that its draw "
       "reads was written unseen. A kind whose traits say that it notes its writes \\(KindTraits::notesWrites\\) "
       "must " +
           kNoting},
      {"a level that the drawn state leaves out", [] { return makeOwned<Gauge>(); },
       [](Object& gauge) { gauge.as<Gauge>().level = 80; },
       "Its drawn state is as it was when last compared, though it draws otherwise: its Object::addDrawnState leaves "
       "out a value that its draw reads. A kind whose traits say that it adds its drawn state "
       "\\(KindTraits::addsDrawnState\\) adds there every value that its draw reads, and, as they say that it notes "
       "its writes, must " +
           kNoting},
      {"a group above that moved its child unnoted",
       [] {
         Owned lift = makeOwned<Lift>();
         lift->as<Group>().insertWithTag("gauge", makeOwned<Gauge>());
         return lift;
       },
       [](Object& lift) { lift.as<Lift>().lift = 30; },
       "The drawn state of a lift of \"panel/held\", above it, changed since it was last compared, yet no write to "
       "it was noted"},
  };
  for (const Case& test : cases) {
    for (const bool isWrittenBeside : {false, true}) {
      SCOPED_TRACE(std::string(test.name) + (isWrittenBeside ? ", patched" : ", still"));
      EXPECT_DEATH(
          {
            Stage stage({750, 1334});
            Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
            Object& mark = panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20}));
            Object& held = panel.insertWithTag("held", test.make());
            stage.frame();
            test.write(held);
            if (isWrittenBeside) mark.x = 5;
            stage.frame();
          },
          "which a gauge of \"panel/held(/gauge)?\" drew:\n.*\n.*\n" + test.advice);
    }
  }
#endif
}

TEST(CheckedFramesDeathTest, AFrameUnlikeAFreshDrawingStopsTheProgramNamingItsElement) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without checks compares no frame";
#else
  // A still frame, in which nothing was written, and one patched after a write beside the gauge.
  for (const bool isWrittenBeside : {false, true}) {
    SCOPED_TRACE(isWrittenBeside ? "patched" : "still");
    EXPECT_DEATH(
        {
          Stage stage({750, 1334});
          Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
          Object& mark = panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20}));
          auto& gauge = panel.insertWithTag("gauge", makeOwned<Gauge>()).as<Gauge>();
          stage.frame();
          gauge.level = 80;
          if (isWrittenBeside) mark.x = 5;
          stage.frame();
        },
        "from command #[0-9]+ on, which a gauge of \"panel/gauge\" drew");
  }
#endif
}

TEST(CheckedFramesDeathTest, BothFormsOfTheCommandThatDiffersAreWrittenWithWhatTellsThemApart) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without checks compares no frame";
#else
  // Only its colour changed: where and how large it draws are the same in both forms.
  auto drawStale = [] {
    Stage stage({750, 1334});
    auto& gauge = stage.root().insertWithTag("gauge", makeOwned<Gauge>()).as<Gauge>();
    gauge.x = 100, gauge.y = 100;
    stage.frame();
    gauge.color = {200, 40, 40};
    stage.frame();
  };
  EXPECT_DEATH(drawStale(),
               "the frame: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 40, 200, 40, 255, no "
               "picture[^\n]*\n  drawn anew: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 200, 40, "
               "40, 255, no picture");
#endif
}

}  // namespace
