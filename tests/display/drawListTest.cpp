// A list as it shows: each command that draws or clips moved by the shifts around it, which add up where one lies
// within another, and no shift.
#include <gtest/gtest.h>

#include "display/drawList.hpp"
#include "support/frameChanges.hpp"

namespace {

using namespace display;

TEST(DrawList, EachCommandShowsMovedByTheShiftsAroundItAddedUp) {
  const Transform at = Transform::shift({100.1F, 7.3F});
  auto moved = [&](Vec by) {
    Transform transform = at;
    transform.origin = at.origin + by;  // as one sum of floats, the origin's and the shift's
    return transform;
  };
  const Vec outer{0.37F, -40.25F}, inner{-3.1F, 2.9F};
  const DrawQuad quad{.transform = at, .area = Box::at({}, {40, 10})};
  const DrawGlyph glyph{.transform = at, .pen = {0, 20}, .code = 0x6218, .size = 24};
  const BeginClip clip{.transform = at, .area = Box::at({}, {200, 100})};
  auto with = [](auto command, const Transform& transform) {
    command.transform = transform;
    return command;
  };
  const DrawList list = {quad,  BeginShift{outer}, glyph,      clip, BeginShift{inner}, quad, EndShift{},
                         glyph, EndClip{},         EndShift{}, quad};
  const DrawList shown = {quad,
                          with(glyph, moved(outer)),
                          with(clip, moved(outer)),
                          with(quad, moved(outer + inner)),
                          with(glyph, moved(outer)),
                          EndClip{},
                          quad};
  EXPECT_EQ(support::frameChanges::difference(placed(list), shown), "");
}

}  // namespace
