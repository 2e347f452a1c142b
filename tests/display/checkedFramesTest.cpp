// Every frame that a stage gives is what its tree draws anew, and the check that compares the two names the element
// that drew the first command that differs and the rule it broke: a build with checks asks it after every frame and
// stops the program at once where the two differ; any build may ask it (Stage::differenceFromAnew), as these tests do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "display/canvas.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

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

/// One that draws only while a plain `isOn` says so, which its drawn state holds.
class Blinker : public Gauge {
 public:
  static constexpr display::KindTraits<Blinker> kTraits{.addsDrawnState = true, .notesWrites = true};
  bool isOn = false;

 protected:
  void draw(const Canvas& canvas) const override {
    if (isOn) Gauge::draw(canvas);
  }
  bool addDrawnState(DrawnState& state) const override {
    state.add(isOn);
    return true;
  }
};

/// One as long as its parent's first child stands from the parent's origin, as a bar that reaches to a marker does: it
/// draws from another element's `x`, a display::Field, and its drawn state holds that. With `Says`, its traits say that
/// it draws from other elements.
template <bool Says>
class ReachingGauge : public Gauge {
 public:
  static constexpr display::KindTraits<ReachingGauge> kTraits{
      .addsDrawnState = true, .notesWrites = true, .drawsFromOthers = Says};

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(Box::at({}, {reach(), 10}), color); }
  bool addDrawnState(DrawnState& state) const override {
    state.add(reach(), 0.0F);
    return true;
  }
  float reach() const { return parent()->children().front()->x; }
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

/// A frame of the game's own that clips its children while a plain `isClipped` says so, which its drawn state holds (a
/// group's holds its clip box), while it says that it notes its writes.
class Window : public Group {
 public:
  static constexpr display::KindTraits<Window> kTraits{.addsDrawnState = true, .notesWrites = true};
  bool isClipped = true;
  std::string_view kind() const override { return "window"; }

 protected:
  std::optional<Box> clipBox() const override {
    return isClipped ? std::optional(Box::at({-100, -100}, {200, 200})) : std::nullopt;
  }
};

/// Runs `steps` on a stage of its own, the last frame of which is stale, and expects the check to say `said`, a regular
/// expression: in a build with checks, as that frame stops the program; in any other, as the stage is asked after it.
void expectStale(const std::function<void(Stage&)>& steps, const std::string& said) {
#ifdef NDEBUG
  Stage stage({750, 1334});
  steps(stage);
  EXPECT_THAT(stage.differenceFromAnew(), testing::ContainsRegex(said));
#else
  EXPECT_DEATH(
      {
        Stage stage({750, 1334});
        steps(stage);
      },
      said);
#endif
}

constexpr bool kSeesWhatAKindReads =
#ifdef NDEBUG
    false;
#else
    true;
#endif

TEST(CheckedFramesDeathTest, TheStopNamesTheRuleThatTheElementOrAGroupAboveItBroke) {
  struct Case {
    std::string_view name;
    std::function<Owned()> make;
    std::function<void(Object&)> write;  // to what was made, unseen
    std::string advice;
    bool needsChecks = false;  // whether only a build with checks sees it, as it sees what a kind reads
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
      // Told only what it broke: it notes its writes, as its traits say.
      {"a level that the drawn state leaves out", [] { return makeOwned<Gauge>(); },
       [](Object& gauge) { gauge.as<Gauge>().level = 80; },
       "Its drawn state is as it was when last compared, though it draws otherwise: its Object::addDrawnState leaves "
       "out a value that its draw reads. A kind whose traits say that it adds its drawn state "
       "\\(KindTraits::addsDrawnState\\) adds there every value that its draw reads\\.\n"},
      {"a group above that moved its child unnoted",
       [] {
         Owned lift = makeOwned<Lift>();
         lift->as<Group>().insertWithTag("gauge", makeOwned<Gauge>());
         return lift;
       },
       [](Object& lift) { lift.as<Lift>().lift = 30; },
       "The drawn state of a lift of \"panel/held\", above it, changed since it was last compared, yet no write to "
       "it was noted"},
      // Its own writes are all noted: what it lacks is the trait.
      {"the mark's x, which it draws from, written and noted in the mark",
       [] { return makeOwned<ReachingGauge<false>>(); },
       [](Object& gauge) { gauge.parent()->children().front()->x = 60; },
       "It draws from the state of a rect of \"panel/mark\", whose writes are noted there, not in it, and its traits "
       "don't say so: a kind whose draw reads another element's state says so \\(KindTraits::drawsFromOthers\\) and "
       "adds what it reads of it in Object::addDrawnState, and each frame then compares it\\.\n",
       true},
  };
  for (const Case& test : cases) {
    for (const bool isWrittenBeside : {false, true}) {
      SCOPED_TRACE(std::string(test.name) + (isWrittenBeside ? ", patched" : ", still"));
      if (test.needsChecks && !kSeesWhatAKindReads) continue;
      expectStale(
          [&](Stage& stage) {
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
}

TEST(CheckedFramesDeathTest, AFrameUnlikeAFreshDrawingStopsTheProgramNamingItsElement) {
  // A still frame, in which nothing was written, and one patched after a write beside the gauge.
  for (const bool isWrittenBeside : {false, true}) {
    SCOPED_TRACE(isWrittenBeside ? "patched" : "still");
    expectStale(
        [&](Stage& stage) {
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
}

TEST(CheckedFramesDeathTest, AnElementThatDrewNothingInTheStaleFrameIsNamedFromTheFreshDrawing) {
  // The frame ends before the command that the blinker draws anew: after what the mark drew, or at once.
  for (const bool isMarked : {true, false}) {
    SCOPED_TRACE(isMarked ? "after a mark" : "alone");
    expectStale(
        [&](Stage& stage) {
          Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
          if (isMarked) panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20}));
          auto& blinker = panel.insertWithTag("blinker", makeOwned<Blinker>()).as<Blinker>();
          stage.frame();
          blinker.isOn = true;
          stage.frame();
        },
        std::string("from command #") + (isMarked ? "1" : "0") +
            " on, which a gauge of \"panel/blinker\" drew:\n  the frame: none\n  drawn anew: a quad[^\n]*\nIts "
            "drawn state changed since it was last compared, yet no write to it was noted");
  }
}

TEST(CheckedFramesDeathTest, OfTwoElementsThatDrewTheFirstCommandThatDiffersTheOneThatDrewOtherwiseIsNamed) {
  // A mark, the element, and a rect after it: where the element draws a command more or one fewer, the frame and the
  // fresh drawing differ first where one of them holds the rect's, which is only moved, or its child's.
  struct Case {
    std::string_view name;
    std::function<Owned()> make;
    std::function<void(Object& held, Object& mark)> write;  // the held one's unseen, or the mark's
    std::string advice;
    bool needsChecks = false;
    std::string_view kind = "gauge";
  };
  auto blinker = [](bool isOn) {
    return [isOn] {
      Owned made = makeOwned<Blinker>();
      made->as<Blinker>().isOn = isOn;
      return made;
    };
  };
  const std::string kUnnoted = "Its drawn state changed since it was last compared, yet no write to it was noted";
  const Case cases[] = {
      {"turned on, drawing where the rect drew", blinker(false),
       [](Object& held, Object& /*mark*/) { held.as<Blinker>().isOn = true; }, kUnnoted},
      {"turned off, the rect drawn where it drew", blinker(true),
       [](Object& held, Object& /*mark*/) { held.as<Blinker>().isOn = false; }, kUnnoted},
      // Its clip, which began before its gauge, drawn no longer.
      {"a window whose clip was dropped, its gauge drawn where the clip began",
       [] {
         Owned window = makeOwned<Window>();
         window->as<Group>().insertWithTag("gauge", makeOwned<Gauge>());
         return window;
       },
       [](Object& held, Object& /*mark*/) { held.as<Window>().isClipped = false; }, kUnnoted, false, "window"},
      // As long as the mark stands from the origin, it draws nothing.
      {"reaching to a mark that moved from the origin", [] { return makeOwned<ReachingGauge<false>>(); },
       [](Object& /*held*/, Object& mark) { mark.x = 60; },
       "It draws from the state of a rect of \"panel/mark\", whose writes are noted there, not in it, and its traits "
       "don't say so",
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.needsChecks && !kSeesWhatAKindReads) continue;
    expectStale(
        [&](Stage& stage) {
          Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
          Object& mark = panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20}));
          Object& held = panel.insertWithTag("held", test.make());
          panel.insertWithTag("after", cUI::newRect({.width = 20, .height = 20})).x = 100;
          stage.frame();
          test.write(held, mark);
          stage.frame();
        },
        "from command #1 on, which a " + std::string(test.kind) + " of \"panel/held\" drew:\n.*\n.*\n" + test.advice);
  }
}

TEST(CheckedFramesDeathTest, BothFormsOfTheCommandThatDiffersAreWrittenWithWhatTellsThemApart) {
  // Only its colour changed: where and how large it draws are the same in both forms.
  expectStale(
      [](Stage& stage) {
        auto& gauge = stage.root().insertWithTag("gauge", makeOwned<Gauge>()).as<Gauge>();
        gauge.x = 100, gauge.y = 100;
        stage.frame();
        gauge.color = {200, 40, 40};
        stage.frame();
      },
      "the frame: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 40, 200, 40, 255, no "
      "picture[^\n]*\n  drawn anew: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 200, 40, "
      "40, 255, no picture");
}

TEST(CheckedFrames, AKindThatSaysItDrawsFromAnotherElementDrawsAsAFreshStageAfterThatOneIsWritten) {
  // The gauge reaches to the mark, its sibling, whose `x` alone is written in most frames: on its own, as a
  // countdown's text is, twice, with a write beside, or not at all.
  auto build = [](Stage& stage, float reach, float beside) {
    Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
    panel.x = 100, panel.y = 200;
    panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20})).x = reach;
    panel.insertWithTag("gauge", makeOwned<ReachingGauge<true>>());
    stage.root().insertWithTag("beside", cUI::newRect({.width = 30, .height = 30})).x = beside;
  };
  Stage stage({750, 1334});
  build(stage, 40, 0);
  stage.frame();
  Object& mark = *stage.root().children().front()->as<Group>().children().front();
  Object& beside = *stage.root().children().back();
  struct Step {
    std::string_view name;
    std::function<void()> write;
  };
  const Step steps[] = {
      {"the mark alone", [&] { mark.x = 80; }},
      {"the mark alone again", [&] { mark.x = 120.5F; }},
      {"the mark twice", [&] { mark.x = 10, mark.x = 33.25F; }},
      {"the mark and a rect beside", [&] { mark.x = 64, beside.x = 7; }},
      {"nothing", [] {}},
      {"the rect beside alone", [&] { beside.x = 9; }},
      {"the mark alone once more", [&] { mark.x = 0.75F; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.write();
    const DrawList frame = stage.frame();
    Stage fresh({750, 1334});
    build(fresh, mark.x, beside.x);
    EXPECT_EQ(frame, fresh.frame());
    EXPECT_EQ(stage.differenceFromAnew(), "");
  }
}

}  // namespace
