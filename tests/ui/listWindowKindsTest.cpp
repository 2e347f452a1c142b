// Virtual grids of rows of several kinds, scrolled, against the grids held whole (support/listModel.hpp): each shows
// its rows where the grid held whole shows them. Each case plays the bytes of a run of the list window's random steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/listModel.hpp"

namespace {

// Disabled until the faults are found. In the first, both grids, on stages of their own and scrolled alike, draw rows
// 3 to 11 alike, each frame as its tree draws anew, but the virtual grid takes its offset to 333.615 as it lays the
// lines before the view and draws 16 commands against 14; in the run, the quads in view differ first where the virtual
// grid draws row 8's and the grid held whole, scrolled to show the same first row, row 6's. In the second, the virtual
// grid draws a cell 183 long where the grid held whole draws a row of the kind 20 long.
TEST(VirtualGridsOfKinds, DISABLED_ShowTheirRowsWhereTheGridsHeldWholeShowThemOnceScrolled) {
  struct Case {
    const char* what;
    std::vector<unsigned char> steps;
  };
  const Case cases[] = {
      {"10,250 of the catalog's mission cells, three a line, a banner every 41st, lengths by index, scrolled to "
       "453.615",
       {0x2a, 0x2a, 0x00, 0x01, 0x00, 0x19, 0x69, 0x73, 0x4f, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x3a, 0x73, 0x00, 0x23, 0x65}},
      {"123 cells four a line, every sixth 20 long, at row 52 and then scrolled to 4,479.46",
       {0x7e, 0x1a, 0x7c, 0x7c, 0x7c, 0x8a, 0x8a, 0x7c, 0x7c, 0x7c, 0x7c, 0x7c, 0x00, 0x7c, 0x19, 0x3f,
        0x00, 0x7c, 0x00, 0x00, 0xcd, 0x00, 0xe3, 0x00, 0x7c, 0x82, 0xe3, 0xe3, 0xe3, 0xe3, 0xe3, 0xcd}},
  };
  for (const Case& each : cases) {
    support::listModel::Buffer bytes(each.steps.data(), each.steps.size());
    support::listModel::Run run(bytes);
    EXPECT_EQ(run.run(400, [&bytes] { return bytes.isSpent(); }), "") << each.what << "\n" << run.history();
  }
}

}  // namespace
