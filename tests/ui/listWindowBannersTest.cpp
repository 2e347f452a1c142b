// A virtual grid of three cells a line with a banner of a line of its own every 41st row, whose cells are of lengths of
// their own, scrolled a few lines: it shows the rows where the grid held whole shows them (support/listModel.hpp).
#include <gtest/gtest.h>

#include "support/listModel.hpp"

namespace {

// The grid of 10,250 rows of the catalog's mission cells and banners, its cells' lengths by index, drawn and then
// scrolled to 453.615 units, as the steps that these bytes read say. Disabled until the fault is found: on stages of
// their own, both grids scrolled so draw rows 3 to 11 alike, each frame as its tree draws anew, but the virtual grid
// takes its offset to 333.615 as it lays the lines before the view and draws 16 commands against 14; in this run the
// quads in view differ first where the virtual grid draws row 8's and the grid held whole, scrolled to show the same
// first row, row 6's.
TEST(AVirtualGridOfBanners, DISABLED_ShowsItsRowsWhereTheGridHeldWholeShowsThemOnceScrolled) {
  constexpr unsigned char kSteps[] = {0x2a, 0x2a, 0x00, 0x01, 0x00, 0x19, 0x69, 0x73, 0x4f, 0x00,
                                      0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0xff, 0xda, 0x00, 0x3a, 0x73, 0x00, 0x23, 0x65};
  support::listModel::Buffer bytes(kSteps, sizeof kSteps);
  support::listModel::Run run(bytes);
  EXPECT_EQ(run.run(400, [&bytes] { return bytes.isSpent(); }), "") << run.history();
}

}  // namespace
