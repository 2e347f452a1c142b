// A drag's speed as the touches' own times give it: the same touches, at the same times, fling the route popup's
// servers as far whether frames come at 120, 60, 30 or 5 a second, at random, or not at all till the lift, upright,
// mirrored and turned; and as far as a model of the speed that knows nothing of frames says. The speed used to be
// learnt from the time that frames let pass, so the first flick below came to rest at 1,078.7 with frames at 120 Hz,
// 938.0 at 60 and 30 Hz, 839.3 with frames of a fifth of a second, 743.7 at random and 165.9, not flung at all, with no
// frame till the lift; it rests at 756.4 with each now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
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

/// A touch `up` above the view's centre along its own axis, at `at` seconds.
struct Timed {
  Touch phase;
  float up;
  double at;
};

struct Servers {
  std::unique_ptr<Stage> stage;
  ScrollView* view = nullptr;
  Vec onTheView(float up) const { return toStage(*view)(view->box().centre() - Vec{0, up}); }
};

/// The route popup's forty servers in a parent that may mirror or turn it.
Servers servers(float xScale, float rotation, bool bounces) {
  Servers made{std::make_unique<Stage>(Vec{750, 1334})};
  Group& parent = made.stage->root().insertWithTag("scene", cUI::newGroup()).as<Group>();
  parent.x = 375, parent.y = 667, parent.xScale = xScale, parent.rotation = rotation;
  ui::Prefab popup = catalog::create(kRoute, "createRoute");
  popup.field("_gPreCreate").isVisible = false;
  auto& list = popup.field<ui::List>("_cusList2");
  list.isBounceEnabled = bounces;
  list.setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
  std::move(popup).insertInto(parent, "route");
  made.view = &list;
  made.stage->frame();
  return made;
}

/// What a flick left: the offset after each touch, and where the view came to rest.
struct Flicked {
  std::vector<double> offsets;
  double rest;
};

/// Delivers the touches with frames at the times `frameTimes` (seconds, rising) between them, as a game's loop takes
/// events and draws, each touch with the time of `given` that stands for it, then lets the view coast to rest.
Flicked flickGiving(const Servers& on, const std::vector<Timed>& touches,
                    const std::vector<std::optional<double>>& given, const std::vector<double>& frameTimes) {
  Flicked flicked;
  double clock = touches.front().at;
  std::size_t frame = 0;
  for (const Timed& touch : touches) {
    for (; frame < frameTimes.size() && frameTimes[frame] <= touch.at; ++frame) {
      on.stage->frame(static_cast<float>(frameTimes[frame] - clock));
      clock = frameTimes[frame];
    }
    on.stage->touch(touch.phase, on.onTheView(touch.up), given[flicked.offsets.size()]);
    flicked.offsets.push_back(on.view->scrollOffset(kY));
  }
  on.stage->frame(10);  // a coast goes as far in one frame as in many, and ends within 10 s
  flicked.rest = on.view->scrollOffset(kY);
  return flicked;
}

/// As flickGiving, each touch with its own time.
Flicked flickWithFrames(const Servers& on, const std::vector<Timed>& touches, const std::vector<double>& frameTimes) {
  std::vector<std::optional<double>> given;
  given.reserve(touches.size());
  for (const Timed& touch : touches) given.emplace_back(touch.at);
  return flickGiving(on, touches, given, frameTimes);
}

/// The speed that the touches give, from the offsets they left and their times alone: the speed before keeps half
/// its weight a 60th of a second, and touches of a time no later than the last that counted wait for one that is.
double modelSpeed(const std::vector<Timed>& touches, const std::vector<double>& offsets) {
  double speed = 0, carried = 0, from = touches.front().at;
  for (std::size_t each = 1; each < touches.size(); ++each) {
    carried += offsets[each] - offsets[each - 1];
    const double seconds = touches[each].at - from;
    if (!(seconds > 0)) continue;
    speed = std::lerp(carried / seconds, speed, std::pow(0.5, 60 * seconds));
    carried = 0;
    from = touches[each].at;
  }
  return speed;
}

/// A flick up by `step` a touch, `count` moves `gap` seconds apart from `start`, lifted `lift` seconds after the last.
std::vector<Timed> moves(float step, int count, double start, double gap, double lift) {
  std::vector<Timed> touches{{Touch::began, 0, start}};
  for (int each = 1; each <= count; ++each) touches.push_back({Touch::moved, step * each, start + gap * each});
  touches.push_back({Touch::ended, step * count, start + gap * count + lift});
  return touches;
}

TEST(AFlickByItsTouchesTimes, RestsAsFarWhateverTheFramesAndAsTheTouchesAloneSay) {
  struct Case {
    std::string what;
    std::vector<Timed> touches;
    bool isPulledPastAnEnd = false;
  };
  std::vector<Case> cases = {
      {"touches 16.3 ms apart, lifted 7.1 ms after the last", moves(23.7F, 7, 1.0043, 0.0163, 0.0071)},
      {"touches of 120 Hz", moves(11.3F, 14, 20.5, 1 / 120.0, 1 / 120.0)},
      {"lifted as it moves on", moves(19.1F, 6, 0.25, 0.0171, 0.0123)},
      {"pulled past the start", moves(-41.3F, 6, 3.3, 0.0163, 0.0041), true},
      {"held still for 3 s before the lift", moves(23.7F, 7, 1.0043, 0.0163, 3.0)},
      {"a lift 40 days after it came down", moves(23.7F, 7, 2.0, 0.0163, 3.456e6)},
      {"one touch", {{Touch::began, 0, 5.5}, {Touch::ended, 0, 5.5}}},
      {"a tap's length", {{Touch::began, 0, 5.5}, {Touch::ended, 0, 5.61}}},
  };
  {
    // Twos of one time, as a system that stamps whole milliseconds gives touches that come together.
    std::vector<Timed> twos{{Touch::began, 0, 7}};
    for (int each = 1; each <= 8; ++each) {
      const int pair = (each + 1) / 2;  // 1, 1, 2, 2, ...
      twos.push_back({Touch::moved, 13.9F * static_cast<float>(each), 7 + 0.017 * pair});
    }
    twos.push_back({Touch::ended, 13.9F * 8, 7.075});
    cases.push_back({"touches of one time in twos", twos});
    // A touch handed on late, its time before the one before it, and the next after both.
    std::vector<Timed> back = moves(21.1F, 7, 9, 0.0167, 0.008);
    back[4].at = back[2].at - 0.004;
    cases.push_back({"a time that steps back", back});
  }

  std::mt19937 random(119);
  std::uniform_real_distribution<double> length(0.002, 0.09);
  struct Parent {
    const char* what;
    float xScale, rotation;
  };
  for (const Case& flick : cases) {
    SCOPED_TRACE(flick.what);
    // Frames while the finger moves and a little after; a finger held still long before its lift, as a game's loop
    // hidden meanwhile, gets none then.
    const double from = flick.touches.front().at, to = std::min(flick.touches.back().at, from + 0.3);
    auto every = [&](double seconds) {
      std::vector<double> times;
      for (double at = from + seconds * 0.37; at < to + seconds; at += seconds) times.push_back(at);
      return times;
    };
    std::vector<double> randomTimes;
    for (double at = from + length(random); at < to + 0.1; at += length(random)) randomTimes.push_back(at);
    const std::vector<std::pair<std::string, std::vector<double>>> cuts = {{"120 Hz", every(1 / 120.0)},
                                                                           {"60 Hz", every(1 / 60.0)},
                                                                           {"30 Hz", every(1 / 30.0)},
                                                                           {"5 Hz, many touches a frame", every(0.2)},
                                                                           {"at random", randomTimes}};
    for (const Parent parent : {Parent{"upright", 1, 0}, Parent{"mirrored", -1, 0}, Parent{"turned", 1, 90}}) {
      SCOPED_TRACE(parent.what);
      auto make = [&] { return servers(parent.xScale, parent.rotation, flick.isPulledPastAnEnd); };
      const Servers alone = make();
      const Flicked unframed = flickWithFrames(alone, flick.touches, {});
      if (!flick.isPulledPastAnEnd) {
        // Within the range the content coasts till its speed falls to 10 a second, slowed by the friction a tick.
        const double speed = modelSpeed(flick.touches, unframed.offsets);
        const double friction = alone.view->Friction;
        const double coast = std::abs(speed) > 10 ? (speed - std::copysign(10, speed)) / (60 * (1 - friction)) : 0;
        EXPECT_NEAR(unframed.rest, unframed.offsets.back() + coast, 1e-6) << "at a speed of " << speed;
      }
      for (const auto& [what, times] : cuts) {
        SCOPED_TRACE(what);
        const Flicked framed = flickWithFrames(make(), flick.touches, times);
        EXPECT_EQ(framed.offsets, unframed.offsets);
        EXPECT_NEAR(framed.rest, unframed.rest, 1e-6);
      }
    }
  }
}

TEST(AFlickByItsTouchesTimes, TakesATimeThatIsNotFiniteAsNoneAndTheFramesSecondsWhereATouchHasNone) {
  // Touches a 60th of a second apart, each just after a frame, lifted a 60th after the last: frames and times tell
  // the same seconds, so that however many of the touches carry their times, the view rests where the times alone
  // leave it, as near as a frame's seconds in a float are to the touches' in a double.
  const std::vector<Timed> touches = moves(23.7F, 7, 1.0, 1 / 60.0, 1 / 60.0);
  std::vector<double> frameTimes;
  for (std::size_t each = 1; each < touches.size(); ++each) frameTimes.push_back(touches[each].at - 1e-4);
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInf = std::numeric_limits<double>::infinity();
  const std::size_t lift = touches.size() - 1;
  struct Case {
    const char* what;
    /// The time that each touch, by index, carries in place of its own, or none.
    std::vector<std::pair<std::size_t, std::optional<double>>> given;
    /// Whether none of the touches has a time, so that the frames tell the speed as they come, each a frame late.
    bool isUntimed = false;
  };
  std::vector<Case> cases = {
      {"every time", {}},
      {"a lift with no time", {{lift, std::nullopt}}},
      {"a lift at NaN", {{lift, kNaN}}},
      {"a lift at infinity", {{lift, kInf}}},
      {"a move at NaN", {{3, kNaN}}},
      {"a move at infinity", {{3, kInf}}},
      {"a move at minus infinity", {{3, -kInf}}},
      {"a move with no time", {{3, std::nullopt}}},
      {"a move and the lift with none, one at NaN between", {{4, std::nullopt}, {5, kNaN}, {lift, std::nullopt}}},
      {"a move at NaN and the next with no time", {{2, kNaN}, {3, std::nullopt}}},
  };
  Case none{"no time at all", {}, true}, nans{"NaN on every touch", {}, true},
      infs{"infinity on every touch", {}, true};
  for (std::size_t each = 0; each < touches.size(); ++each) {
    none.given.emplace_back(each, std::nullopt);
    nans.given.emplace_back(each, kNaN);
    infs.given.emplace_back(each, each % 2 ? kInf : -kInf);
  }
  cases.insert(cases.end(), {none, nans, infs});

  const Flicked timed = flickWithFrames(servers(1, 0, false), touches, frameTimes);
  // Flung on well past where the finger left it.
  ASSERT_GT(timed.rest, timed.offsets.back() + 300);
  std::mt19937 random(1191);
  std::uniform_real_distribution<double> length(0.002, 0.05);
  for (const Case& flick : cases) {
    SCOPED_TRACE(flick.what);
    std::vector<std::optional<double>> given, finiteOnly;
    for (const Timed& touch : touches) given.emplace_back(touch.at);
    for (const auto& [index, at] : flick.given) given[index] = at;
    for (const std::optional<double>& at : given) finiteOnly.push_back(at && std::isfinite(*at) ? at : std::nullopt);
    const Flicked framed = flickGiving(servers(1, 0, false), touches, given, frameTimes);
    EXPECT_EQ(framed.offsets, timed.offsets);
    if (flick.isUntimed) {
      EXPECT_GT(framed.rest, framed.offsets.back() + 300) << "flung on by the frames";
    } else {
      EXPECT_NEAR(framed.rest, timed.rest, 0.05);
    }
    // A time that isn't finite is none, whatever the frames.
    std::vector<double> randomTimes;
    for (double at = 1 + length(random); at < touches.back().at + 0.05; at += length(random)) randomTimes.push_back(at);
    for (const std::vector<double>& times : {frameTimes, randomTimes}) {
      const Flicked asGiven = flickGiving(servers(-1, 33.7F, false), touches, given, times);
      const Flicked asNone = flickGiving(servers(-1, 33.7F, false), touches, finiteOnly, times);
      EXPECT_EQ(asGiven.offsets, asNone.offsets);
      EXPECT_EQ(asGiven.rest, asNone.rest);
    }
  }
}

}  // namespace
