// Virtual grids whose rows differ by kind, held to the grid held whole (support/listModel.hpp) over the steps that
// random runs found them to differ by, each read from its bytes.
#include <gtest/gtest.h>

#include <span>

#include "support/listModel.hpp"

namespace {

struct Case {
  const char* what;
  std::span<const unsigned char> steps;
};

// The grid of 10,250 rows of the catalog's mission cells and banners, its cells' lengths by index, drawn and then
// scrolled to 453.615 units. Its first line measures longer than the first row told, so the virtual grid moves its
// offset along with its rows, to 333.615, and draws the rows that only scrolled by its shift: they show where the grid
// held whole shows them but for the last bits of a float, and a line's quads, of three lengths, are then no longer in
// the order of their tops that the grid held whole draws them in.
constexpr unsigned char kBannersScrolled[] = {0x2a, 0x2a, 0x00, 0x01, 0x00, 0x19, 0x69, 0x73, 0x4f, 0x00,
                                              0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                              0x00, 0xff, 0xda, 0x00, 0x3a, 0x73, 0x00, 0x23, 0x65};

// 123 cells four a line, every sixth 20 long, drawn at row 52 and then scrolled to 4,479.46: the virtual grid drew a
// cell 183 long where the grid held whole draws a row of the kind 20 long.
constexpr unsigned char kJumpedAndScrolled[] = {0x7e, 0x1a, 0x7c, 0x7c, 0x7c, 0x8a, 0x8a, 0x7c, 0x7c, 0x7c, 0x7c,
                                                0x7c, 0x00, 0x7c, 0x19, 0x3f, 0x00, 0x7c, 0x00, 0x00, 0xcd, 0x00,
                                                0xe3, 0x00, 0x7c, 0x82, 0xe3, 0xe3, 0xe3, 0xe3, 0xe3, 0xcd};

// 10,250 rows of three sizes by a period of 26, as many a line as fit, jumped to row 4,392 and then scrolled to
// 254,641: the lines made before the view are measured from the front as each is put there, and each row measured was
// looked for among all those measured, so the two frames took minutes, as the rows of a long fling of such a grid
// would; a row is found by its address now.
constexpr unsigned char kJumpedFarInLinesOfAsManyAsFit[] = {
    0x2a, 0x40, 0x2a, 0x2a, 0x00, 0x50, 0x4c, 0x40, 0x54, 0xff, 0xb4, 0x45, 0x73, 0x00, 0x00, 0x00, 0xff,
    0xd9, 0x4e, 0x37, 0x64, 0x69, 0x73, 0x70, 0x6c, 0x61, 0x79, 0x34, 0x52, 0x65, 0x63, 0x23, 0xe7};

// A grid of 7 rows two a line, of kinds that take one or two a line, drawn virtual, then held while its count grows to
// 300, then virtual again: the lines it laid by kind for 7 rows ended their last at the 7th, and must be laid again for
// the count it now has, or every line after falls a row otherwise.
constexpr unsigned char kCountGrownWhileHeld[] = {
    0x45, 0x80, 0xd8, 0xf2, 0xa9, 0x5f, 0x2f, 0xfe, 0x29, 0xb1, 0x28, 0x3e, 0x9c, 0xc0, 0x01, 0x00, 0x00, 0x00,
    0xdd, 0x3d, 0xaa, 0x25, 0xb1, 0x30, 0xc5, 0x19, 0x1f, 0x87, 0x98, 0x86, 0x26, 0x6c, 0x1f, 0x87, 0x98, 0x19};

TEST(AVirtualGridOfKinds, ShowsItsRowsWhereTheGridHeldWholeShowsThem) {
  const Case cases[] = {
      {"banners scrolled a few lines", kBannersScrolled},
      {"its count grown while it held its rows", kCountGrownWhileHeld},
      {"jumped to a row and scrolled past it", kJumpedAndScrolled},
      {"jumped far in lines of as many as fit", kJumpedFarInLinesOfAsManyAsFit},
  };
  for (const Case& each : cases) {
    support::listModel::Buffer bytes(each.steps.data(), each.steps.size());
    support::listModel::Run run(bytes);
    EXPECT_EQ(run.run(400, [&bytes] { return bytes.isSpent(); }), "") << each.what << ":\n" << run.history();
  }
}

}  // namespace
