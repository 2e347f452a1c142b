// A flick coasts by the time since it was let go, however that time is cut into frames: at 120, 60 and 30 frames a
// second, in frames of a tenth of a second as the window's longest, and in frames of random lengths, a list and a
// scroll view pass the same offsets at the same times and come to rest at the same place, in the middle, into an end
// where they stop or bounce, and pulled past their start, upright, mirrored and turned. The offset used to move by the
// speed at a frame's start for the whole frame, so a flick of the route popup's servers came to rest at 735.5 at
// 120 Hz, 740.4 at 60 Hz and 791.0 in frames of a tenth of a second.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/list.hpp"

namespace {

using namespace display;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// A view on a stage, and a finger that flicks it and lifts.
struct Flung {
  std::unique_ptr<Stage> stage;
  ScrollView* view = nullptr;
  /// A point of the view, `up` above its centre along its own axis, where the screen shows it.
  Vec onTheView(float up) const { return toStage(*view)(view->box().centre() - Vec{0, up}); }
  /// Moves the content up by `step` a frame, five frames at 60 Hz as a phone's touches come, and lifts.
  void flick(float step) {
    stage->touch(Touch::began, onTheView(0));
    for (int each = 1; each <= 5; ++each) {
      stage->touch(Touch::moved, onTheView(step * static_cast<float>(each)));
      stage->frame(1 / 60.0F);
    }
    stage->touch(Touch::ended, onTheView(step * 5));
  }
};

/// The route popup's forty servers in a parent that may mirror or turn it, bouncing or not.
Flung servers(float xScale, float rotation, bool bounces) {
  Flung flung{std::make_unique<Stage>(Vec{750, 1334})};
  Group& parent = flung.stage->root().insertWithTag("scene", cUI::newGroup()).as<Group>();
  parent.x = 375, parent.y = 667, parent.xScale = xScale, parent.rotation = rotation;
  ui::Prefab popup = catalog::create(kRoute, "createRoute");
  popup.field("_gPreCreate").isVisible = false;
  auto& list = popup.field<ui::List>("_cusList2");
  list.isBounceEnabled = bounces;
  list.setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
  std::move(popup).insertInto(parent, "route");
  flung.view = &list;
  flung.stage->frame();
  return flung;
}

/// A column 200 high that scrolls 1,800, bouncing, scrolled to `from`.
Flung column(double from) {
  Flung flung{std::make_unique<Stage>(Vec{200, 200})};
  Object& made = flung.stage->root().insertWithTag(
      "column",
      cUI::newScrollView({.width = 200, .height = 200, .horizontalScrollDisabled = true, .isBounceEnabled = true}));
  made.x = made.y = 100;
  auto& view = made.as<ScrollView>();
  view.insertWithTag("content", cUI::newRect({400, 4000}));
  view.scrollTo(kY, from);
  flung.view = &view;
  flung.stage->frame();
  return flung;
}

struct Case {
  std::string what;
  std::function<Flung()> make;
  float step;
  bool goesPastAnEnd = false;
};

/// The offset after each frame and the time since the lift then, frames of the lengths `lengths` in turn, for 5 s.
struct Sample {
  double time, offset;
};
std::vector<Sample> coast(const Case& flick, const std::vector<float>& lengths) {
  Flung flung = flick.make();
  flung.flick(flick.step);
  std::vector<Sample> samples;
  double time = 0;
  for (std::size_t frame = 0; time < 5; ++frame) {
    const float seconds = lengths[frame % lengths.size()];
    flung.stage->frame(seconds);
    time += seconds;
    samples.push_back({time, flung.view->scrollOffset(kY)});
  }
  return samples;
}

TEST(AFlick, PassesTheSameOffsetsAtTheSameTimesAndRestsAtTheSamePlaceWhateverTheFrames) {
  struct Parent {
    const char* what;
    float xScale, rotation;
  };
  std::vector<Case> cases;
  for (const Parent parent : {Parent{"upright", 1, 0}, Parent{"mirrored", -1, 0}, Parent{"turned", 1, 90}}) {
    const std::string in = parent.what;
    auto make = [parent](bool bounces) { return [=] { return servers(parent.xScale, parent.rotation, bounces); }; };
    cases.push_back({"servers flicked up, " + in, make(false), 20});
    cases.push_back({"servers flicked to their end, " + in, make(false), 150});
    cases.push_back({"servers pulled past their start, bouncing, " + in, make(true), -40, true});
  }
  cases.push_back({"a column flicked into its end, bouncing", [] { return column(1000); }, 30, true});
  cases.push_back({"a column flicked hard into its end, bouncing", [] { return column(500); }, 60, true});
  cases.push_back({"a column flicked back past its start, bouncing", [] { return column(600); }, -40, true});

  std::mt19937 random(119);
  std::uniform_real_distribution<float> length(0.003F, 0.1F);
  std::vector<float> randomLengths(64);
  for (float& each : randomLengths) each = length(random);
  const std::vector<std::vector<float>> cuts = {{1 / 120.0F}, {1 / 60.0F}, {1 / 30.0F}, {0.1F}, randomLengths};

  for (const Case& flick : cases) {
    SCOPED_TRACE(flick.what);
    const std::vector<Sample> sixtieths = coast(flick, {1 / 60.0F});
    const double rest = sixtieths.back().offset;
    ASSERT_EQ(sixtieths[sixtieths.size() - 2].offset, rest) << "still coasting after 5 s";
    double farthest = 0, past = 0;
    const double range = flick.make().view->scrollRange(kY);
    for (const Sample& sample : sixtieths) {
      farthest = std::max(farthest, std::abs(sample.offset - rest));
      past = std::max({past, -sample.offset, sample.offset - range});
    }
    ASSERT_GT(farthest, 20) << "the flick carried nothing on";
    ASSERT_EQ(past > 1, flick.goesPastAnEnd) << past << " past an end";
    for (const std::vector<float>& cut : cuts) {
      SCOPED_TRACE(cut.size() > 1 ? "random lengths" : "frames of " + std::to_string(cut.front()) + " s");
      const std::vector<Sample> samples = coast(flick, cut);
      // The same rest, to the rounding of the double offsets that a frame's end and the end of the coast are found in.
      EXPECT_NEAR(samples.back().offset, rest, 1e-6);
      // The offset at a time of each stretch of the coast, against one frame of all the time since the lift, which
      // differs from the frames' sum by a float's rounding of it, some 2e-7 s, less than 0.001 units at these speeds.
      for (std::size_t at = 0; at < samples.size(); at += std::max<std::size_t>(1, samples.size() / 80)) {
        Flung once = flick.make();
        once.flick(flick.step);
        once.stage->frame(static_cast<float>(samples[at].time));
        EXPECT_NEAR(samples[at].offset, once.view->scrollOffset(kY), 0.01) << "at " << samples[at].time << " s";
      }
    }
  }
}

}  // namespace
