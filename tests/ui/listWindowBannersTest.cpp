// A virtual grid of three cells a line with a banner of a line of its own every 41st row, whose cells are of lengths of
// their own, scrolled a few lines: it shows the rows where the grid held whole shows them (support/listModel.hpp).
#include <gtest/gtest.h>

#include "support/listModel.hpp"

namespace {

// The grid of 10,250 rows of the catalog's mission cells and banners, its cells' lengths by index, drawn and then
// scrolled to 453.615 units, as the steps that these bytes read say. Its first line measures longer than the first row
// told, so the virtual grid moves its offset along with its rows, to 333.615, and draws the rows that only scrolled by
// its shift: they show where the grid held whole shows them but for the last bits of a float, and a line's quads, of
// three lengths, are then no longer in the order of their tops that the grid held whole draws them in.
TEST(AVirtualGridOfBanners, ShowsItsRowsWhereTheGridHeldWholeShowsThemOnceScrolled) {
  constexpr unsigned char kSteps[] = {0x2a, 0x2a, 0x00, 0x01, 0x00, 0x19, 0x69, 0x73, 0x4f, 0x00,
                                      0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0xff, 0xda, 0x00, 0x3a, 0x73, 0x00, 0x23, 0x65};
  support::listModel::Buffer bytes(kSteps, sizeof kSteps);
  support::listModel::Run run(bytes);
  EXPECT_EQ(run.run(400, [&bytes] { return bytes.isSpent(); }), "") << run.history();
}

}  // namespace
