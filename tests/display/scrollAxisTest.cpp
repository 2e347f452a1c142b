// The coast of one axis as the frames cut it: let go past an end moving back in, slowly or fast enough to cross the
// range, and into an end that gives nothing, the offsets at each tenth of a second and the rest are those of frames
// at 60 Hz, and an axis that can't move on says it is at rest in the frame it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "display/scrollAxis.hpp"

namespace {

using namespace display;

struct Column final : ScrollAxis::Content {
  ScrollAxis::Limits given;
  explicit Column(ScrollAxis::Limits limits) : given(limits) {}
  bool holds(double offset) const override { return offset >= 0 && offset <= given.range; }
  ScrollAxis::Limits limits() const override { return given; }
};

struct Start {
  const char* what;
  double offset, speed, give;
};

/// The offset at each tenth of a second for 5 s, after frames of `length` seconds, or of random lengths where it is
/// none, each cut where a tenth falls.
std::vector<double> coast(const Start& start, double length, unsigned seed) {
  const Column column({1800, start.give});
  ScrollAxis axis;
  axis.offset = start.offset;
  axis.speed = start.speed;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> lengths(0.001, 0.1);
  std::vector<double> tenths;
  double time = 0;
  for (int tenth = 1; tenth <= 50; ++tenth) {
    const double next = tenth / 10.0;
    while (time < next - 1e-12) {
      const double seconds = std::min(length > 0 ? length : lengths(random), next - time);
      axis.update(seconds, false, 0.95, column);
      time += seconds;
    }
    tenths.push_back(axis.offset);
  }
  return tenths;
}

TEST(AnAxisLetGo, PassesTheSameOffsetsWhateverTheFramesAsItComesBackInFromPastAnEnd) {
  const Start starts[] = {
      {"past its start, moving in", -60, 900, 100},
      {"past its start, moving in fast enough to cross the range", -60, 5000, 100},
      {"past its end, moving in", 1850, -900, 100},
      {"past its end, moving in fast enough to cross the range", 1850, -5000, 100},
      {"at its give past the start, moving out slowly", -100, -300, 100},
      {"into an end that gives nothing", 1500, 4000, 0},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.what);
    const std::vector<double> sixtieths = coast(start, 1 / 60.0, 0);
    EXPECT_GE(sixtieths.back(), 0);
    EXPECT_LE(sixtieths.back(), 1800);
    for (const double length : {1 / 120.0, 1 / 30.0, 0.1, 0.0}) {
      SCOPED_TRACE(length);
      const std::vector<double> tenths = coast(start, length, 7);
      for (std::size_t at = 0; at < tenths.size(); ++at) ASSERT_NEAR(tenths[at], sixtieths[at], 1e-6) << at;
    }
  }
}

TEST(AnAxisLetGo, ThatReachesAnEndThatGivesNothingIsAtRestInTheFrameItStops) {
  const Column column({1800, 0});
  for (const double seconds : {1 / 120.0, 1 / 60.0, 0.1}) {
    SCOPED_TRACE(seconds);
    ScrollAxis axis;
    axis.offset = 1500;
    axis.speed = 4000;
    int frames = 0;
    bool isAtRest = false;
    while (!isAtRest && frames < 1000) {
      isAtRest = axis.update(seconds, false, 0.95, column);
      ++frames;
      if (axis.offset == 1800) break;
    }
    EXPECT_EQ(axis.offset, 1800);
    EXPECT_TRUE(isAtRest) << "still moving after " << frames << " frames at the end";
    EXPECT_EQ(axis.speed, 0);
  }
}

}  // namespace
