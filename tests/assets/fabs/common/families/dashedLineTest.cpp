/*
 * Lays the dashes of straight and curved courses into a prefab and compares their places and turns
 * between repeated constructions. A bounded number of courses is kept for reuse, so the tests make
 * sure that a repeated, a slightly changed and a long displaced course each come out as if laid
 * for the first time. They also tell apart two courses whose points compare equal but differ in
 * the sign of a zero.
 */
#include <vector>

#include "assets/fabs/common/families/dashedLine.hpp"
#include "support/trees.hpp"

namespace {

namespace families = assets::fabs::families;

// The defaulted comparison is exact, without tolerance, so a repeated course must reproduce the
// very same floats.
struct Laid {
  float x, y, rotation;
  bool operator==(const Laid&) const = default;
};

/// Where each of the course's dashes lies and how it is turned.
std::vector<Laid> laid(const families::DashedLine& course, int dashCount) {
  ui::Prefab prefab;
  // All dashes get the same tag, so they are read back by their order among the children and not
  // by name.
  for (int step = 0; step < dashCount; ++step) course.addDash(prefab, "d", step);
  std::vector<Laid> dashes;
  for (const ui::Owned& dash : prefab.root().children()) dashes.push_back({dash->x, dash->y, dash->rotation});
  return dashes;
}

TEST(DashedLine, ACourseLaidAgainLaysItsDashesAsTheFirstTimeEvenPastTheCoursesKept) {
  // Lambdas build the course anew on each call, so a later call goes through construction again
  // instead of reusing an object.
  auto road = [] { return families::DashedLine({{0, 0}, {80, -40}, {200, -20}}, 12); };
  auto curve = [] { return families::DashedLine::curved({-206, 247}, {-291, 112}, {-176, 72}, {-58, -35}, 22); };
  const std::vector<Laid> firstRoad = laid(road(), 12), firstCurve = laid(curve(), 22);
  // A fatal check, because front and back below must not be called on an empty vector.
  ASSERT_EQ(firstRoad.size(), 12U);
  // The rotation is taken from the dash itself, so only the position is tested here: the first
  // dash lies on the first corner and the last on the end.
  EXPECT_EQ(firstRoad.front(), (Laid{0, 0, firstRoad.front().rotation}));
  EXPECT_EQ(firstRoad.back(), (Laid{200, -20, firstRoad.back().rotation}));

  EXPECT_EQ(laid(road(), 12), firstRoad);
  EXPECT_EQ(laid(curve(), 22), firstCurve);
  // Another count of dashes, or another corner, is another course.
  EXPECT_NE(laid(families::DashedLine({{0, 0}, {80, -40}, {200, -20}}, 13), 12), firstRoad);
  EXPECT_NE(laid(families::DashedLine({{0, 0}, {80, -40}, {200, -21}}, 12), 12), firstRoad);

  // Lays twice as many different courses as are kept, with counts from 2 to 2 * kCoursesKept + 1,
  // so that the two early ones can no longer all be answered from what was kept.
  for (int count = 2; count < 2 + static_cast<int>(families::DashedLine::kCoursesKept) * 2; ++count)
    laid(families::DashedLine({{0, 0}, {count, 1}}, count), count);
  EXPECT_EQ(laid(road(), 12), firstRoad);
  EXPECT_EQ(laid(curve(), 22), firstCurve);
}

TEST(DashedLine, ARoadThatRunsBackAlongTheAxisTurnsByTheSignOfItsZero) {
  // Left along y = 0 and along y = -0 the ways differ by a whole turn: each course keeps its own.
  const std::vector<Laid> above = laid(families::DashedLine({{0, 0}, {-10, 0}}, 2), 2);
  // 0 and -0.0 compare equal, so telling courses apart by == alone would mix these two. Their
  // directions are 180 and -180 degrees, which makes the expected turns 152 and -208.
  const std::vector<Laid> below = laid(families::DashedLine({{0, 0}, {-10, -0.0}}, 2), 2);
  EXPECT_FLOAT_EQ(above.front().rotation, 180 - 28);
  EXPECT_FLOAT_EQ(below.front().rotation, -180 - 28);
  // Laid once more after its twin, the first course must not pick up the twin's turn.
  EXPECT_EQ(laid(families::DashedLine({{0, 0}, {-10, 0}}, 2), 2), above);
}

}  // namespace
