// A virtual grid of kinds of several widths over counts far past what a jump may walk: 2^32 and 2^40 rows, jumped to
// the last row, to random rows and offsets and back, scrolled a finger's way and given other counts. What a frame reads
// of the source is bounded, the lines near the view are laid as the kinds fall, and the content never moves under a
// still finger.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// The most kinds that one frame may ask for: a run of the rows that laying may walk (`List`'s bound of 262,144), as
/// where lines are laid back from where a jump began them, each line asking for one row past its end too, and the rows
/// near the view.
constexpr std::size_t kKindsAFrame = 2 * 262'144 + 5'000;

/// Cells of three widths, 71.5, 33.25 and 120 across and 40.5 long, in lines 3.3 apart: lines take from 4 to 17 rows.
/// Its source counts the kinds it is asked for, and throws past kKindsAFrame in one frame, as a frame that walks the
/// rows up to a far one would.
struct FarGrid {
  static std::size_t kindOf(std::size_t index) { return index * 7 / 3 % 3 == 2 && index % 5 != 0 ? 2 : index % 2; }
  static float acrossOf(std::size_t kind) { return kind == 0 ? 71.5F : kind == 1 ? 33.25F : 120.0F; }

  /// Where given, `kinds` and `across` deal the kinds and their widths in place of those above.
  explicit FarGrid(std::size_t count, std::size_t (*kinds)(std::size_t) = kindOf,
                   float (*across)(std::size_t) = acrossOf)
      : kindAt(kinds), acrossAt(across) {
    list = &stage.root()
                .insertWithTag("grid", cUI::newCusList({.width = 600,
                                                        .height = 900,
                                                        .x = 375,
                                                        .y = 667,
                                                        .layout = 2,
                                                        .lineGap = 3.3,
                                                        .columnGap = 1.7,
                                                        .virtual_ = true}))
                .as<ui::CusList>();
    auto make = [this](std::size_t index) {
      ++rowsMade;
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({acrossAt(kindAt(index)), 40.5F}));
      row.insertWithTag("_txt", cUI::newText({.text = "x"}));
      return row;
    };
    auto fill = [this](ui::PrefabRoot& row, std::size_t index) { filled[&row] = index; };
    list->setRows({count, make, fill, [this](std::size_t index) {
                     if (++kindsAsked > kKindsAFrame) throw std::runtime_error("a frame read too many kinds");
                     return kindAt(index);
                   }});
    frame();
  }
  void frame() {
    kindsAsked = rowsMade = 0;
    stage.frame(1 / 60.0F);
  }
  /// Where each row alive stands on the stage, by its index.
  std::map<std::size_t, Vec> places() const {
    std::map<std::size_t, Vec> at;
    for (const Owned& row : list->children()) at[filled.at(row.get())] = toStage(*row)(Vec{});
    return at;
  }
  /// How the rows alive stand against lines laid by kind that keep nothing: by their places, consecutive indices in
  /// lines a pitch apart, each line's rows fitting it and, but for one line that a jump's run of lines ends where it
  /// begins, as many as fit. The first fault, or "".
  std::string unlaidLine() const {
    const std::map<std::size_t, Vec> at = places();
    std::vector<std::vector<std::size_t>> lines;
    for (const auto& [index, place] : at) {
      if (lines.empty() || std::abs(at.at(lines.back().front()).y - place.y) > 0.5F) lines.emplace_back();
      if (!lines.back().empty() && lines.back().back() + 1 != index)
        return "row " + std::to_string(index) + " follows a gap";
      lines.back().push_back(index);
    }
    const ui::ListLayout layout = list->rowLayout();
    auto lineFrom = [&](std::size_t first, std::size_t most) {
      return layout.firstLine(most, [&](std::size_t each) { return Vec{acrossAt(kindAt(first + each)), 40.5F}; });
    };
    int short_ = 0;
    // The first and last lines alive may be cut by the window; those between are whole.
    for (std::size_t line = 1; line + 1 < lines.size(); ++line) {
      const std::vector<std::size_t>& rows = lines[line];
      if (lineFrom(rows.front(), rows.size()).count != rows.size()) {
        return "the line from row " + std::to_string(rows.front()) + " holds more than fit";
      }
      if (lineFrom(rows.front(), rows.size() + 1).count != rows.size()) ++short_;
      const double pitch = at.at(rows.front()).y - at.at(lines[line - 1].front()).y;
      if (std::abs(pitch - (40.5 + 3.3)) > 0.01) return "line " + std::to_string(rows.front()) + " a pitch off";
    }
    if (short_ > 1) return std::to_string(short_) + " lines alive end before they are full";
    return "";
  }

  std::size_t (*kindAt)(std::size_t);
  float (*acrossAt)(std::size_t);
  Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  std::map<const Object*, std::size_t> filled;
  std::size_t kindsAsked = 0, rowsMade = 0;
};

// Jumped to the last row of 2^32 and 2^40 rows and back to the first, then to rows at random, a frame asks for a
// bounded number of kinds however far it goes, shows the row it was sent to, and lays the lines in view by kind. The
// list used to lay every line up to the row: 2^32 rows took gigabytes, and a frame asked for every kind on the way.
TEST(AVirtualGridOfKinds, JumpsAsFarAsItCountsInBoundedWork) {
  for (const std::size_t count : {std::size_t{1} << 32U, ui::List::kMostRows}) {
    SCOPED_TRACE(std::to_string(count) + " rows");
    FarGrid grid(count);
    std::mt19937_64 random(count);
    for (int step = 0; step < 12; ++step) {
      const std::size_t row = step == 0 ? count - 1 : step == 1 ? 0 : random() % count;
      SCOPED_TRACE("to row " + std::to_string(row));
      grid.list->scrollToRow(row);
      ASSERT_NO_THROW(grid.frame());
      ASSERT_TRUE(grid.places().contains(row));
      ASSERT_EQ(grid.unlaidLine(), "");
      ASSERT_EQ(grid.stage.differenceFromAnew(), "");
      ASSERT_LE(grid.list->children().size(), 17U * (900 + 120) / 43 + 34);
    }
  }
}

// Over random sequences at 2^32 rows, of jumps to rows and offsets, drags back and on of no round length, past where a
// jump's lines begin too, and counts given anew: each frame reads a bounded number of kinds, draws as its tree draws
// anew, covers its view with lines laid by kind, and a drag moves every row that stays alive by the drag, to a
// hundredth, as lines are laid back before those alive, or let go of far from them.
TEST(AVirtualGridOfKinds, StaysUnderTheFingerOverRandomJumpsAndDrags) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 random(seed);
    std::size_t count = (std::size_t{1} << 32U) - std::size_t{seed} * 7'919;
    FarGrid grid(count);
    std::ostringstream steps;
    for (int step = 0; step < 40; ++step) {
      const unsigned what = random() % 8;
      double by = 0;
      // Where the rows stand as the finger comes down: the offset moves them as soon as it is written.
      const std::map<std::size_t, Vec> before = grid.places();
      if (what == 0) {
        const std::size_t row = random() % count;
        steps << "to row " << row << "\n";
        grid.list->scrollToRow(row);
      } else if (what == 1) {
        const double to = std::uniform_real_distribution<double>(0, grid.list->scrollRange(kY))(random);
        steps << "to " << to << "\n";
        grid.list->scrollTo(kY, to);
      } else if (what == 2) {
        count = count - random() % 50'000 + random() % 40'000;
        steps << "count " << count << "\n";
        grid.list->setRowCount(count);
      } else {
        // A drag, back more often than on, so that it comes to where the lines were begun.
        by = std::uniform_real_distribution<double>(-1'500, 700)(random);
        by =
            std::clamp(grid.list->scrollOffset(kY) + by, 0.0, grid.list->scrollRange(kY)) - grid.list->scrollOffset(kY);
        steps << "by " << by << "\n";
        grid.list->scrollTo(kY, grid.list->scrollOffset(kY) + by);
      }
      ASSERT_NO_THROW(grid.frame()) << steps.str();
      ASSERT_EQ(grid.unlaidLine(), "") << steps.str();
      ASSERT_EQ(grid.stage.differenceFromAnew(), "") << steps.str();
      const Box shown = grid.list->box();
      const std::map<std::size_t, Vec> after = grid.places();
      ASSERT_FALSE(after.empty()) << steps.str();
      const double top = toStage(*grid.list)(Vec{0, shown.top}).y, bottom = toStage(*grid.list)(Vec{0, shown.bottom}).y;
      ASSERT_LE(after.begin()->second.y - 20.25, top + 0.01) << steps.str();
      ASSERT_GE(after.rbegin()->second.y + 20.25, bottom - 0.01) << steps.str();
      if (what < 3) continue;
      int moved = 0;
      std::string first;
      for (const auto& [index, place] : after) {
        if (auto was = before.find(index); was != before.end()) {
          const bool isMoved =
              std::abs(was->second.y - by - place.y) > 0.01 || std::abs(was->second.x - place.x) > 0.01;
          if (isMoved && first.empty()) {
            first = "row " + std::to_string(index) + " from " + std::to_string(was->second.x) + ", " +
                    std::to_string(was->second.y) + " to " + std::to_string(place.x) + ", " + std::to_string(place.y);
          }
          moved += isMoved ? 1 : 0;
        }
      }
      ASSERT_EQ(moved, 0) << first << "\n" << steps.str();
    }
  }
}

// Stepped on 60,000 rows at a time, 300 times, each step within what a jump may lay from the lines laid before, then
// dragged back and on: the lines it keeps stay within their bound (a megabyte of line starts), where they used to grow
// by every line stepped over, and dropping the far ones moves nothing under the finger.
TEST(AVirtualGridOfKinds, SteppedFarOnKeepsItsLinesWithinBound) {
  FarGrid grid(std::size_t{1} << 32U);
  // Blocks in use, those mapped apart as large ones are included.
  auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  const std::size_t inUseBefore = inUse();
  std::size_t row = 0;
  for (int step = 0; step < 300; ++step) {
    row += 60'000;
    grid.list->scrollToRow(row);
    ASSERT_NO_THROW(grid.frame()) << "step " << step;
    ASSERT_TRUE(grid.places().contains(row)) << "step " << step;
  }
  EXPECT_LT(inUse(), inUseBefore + (std::size_t{4} << 20U));
  for (const double by : {-2'500.5, 1'200.25, -40.75}) {
    const std::map<std::size_t, Vec> before = grid.places();
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) + by);
    ASSERT_NO_THROW(grid.frame());
    ASSERT_EQ(grid.unlaidLine(), "");
    ASSERT_EQ(grid.stage.differenceFromAnew(), "");
    for (const auto& [index, place] : grid.places()) {
      if (auto was = before.find(index); was != before.end()) {
        ASSERT_NEAR(was->second.y - by, place.y, 0.01) << index;
      }
    }
  }
}

// Stepped on from a far jump, sent back to where it began and dragged back before it, the grid lays lines back past
// its bound and lets go of the far ones after the view; jumped on again, it finds those rows anew in bounded work. Were
// the lines let go of after the view still counted as laid, the jump would walk the kinds from the lines kept, past
// the bound of a frame.
TEST(AVirtualGridOfKinds, DraggedBackBeforeALongRunFindsTheLinesItLetGoOfAfterTheView) {
  FarGrid grid(std::size_t{1} << 32U);
  const std::size_t start = 3'000'000'000;
  grid.list->scrollToRow(start);
  grid.frame();
  for (int step = 1; step <= 14; ++step) {
    grid.list->scrollToRow(start + std::size_t{60'000} * step);
    ASSERT_NO_THROW(grid.frame()) << "step " << step;
  }
  grid.list->scrollToRow(start);
  ASSERT_NO_THROW(grid.frame());
  for (int step = 0; step < 6; ++step) {
    const std::map<std::size_t, Vec> before = grid.places();
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) - 900.25);
    ASSERT_NO_THROW(grid.frame()) << "drag " << step;
    ASSERT_EQ(grid.unlaidLine(), "") << "drag " << step;
    for (const auto& [index, place] : grid.places()) {
      if (auto was = before.find(index); was != before.end()) {
        ASSERT_NEAR(was->second.y + 900.25, place.y, 0.01) << "row " << index << ", drag " << step;
      }
    }
  }
  for (const std::size_t to : {start + 300'000, start + 830'000}) {
    SCOPED_TRACE("to row " + std::to_string(to));
    grid.list->scrollToRow(to);
    ASSERT_NO_THROW(grid.frame());
    ASSERT_TRUE(grid.places().contains(to));
    ASSERT_EQ(grid.unlaidLine(), "");
    ASSERT_EQ(grid.stage.differenceFromAnew(), "");
  }
}

// A source that gives every index a kind of its own, its cells of the three widths by index as above, as one that
// takes the kind from an item's id and builds cells of several widths: stepped on by scrollToRow over half a million
// rows, then jumped, dragged and given other counts at random, at a million rows, 2^32 and 2^40. Every frame reads a
// bounded number of kinds, shows the row asked for, lays its lines by kind and draws as its tree draws anew, and the
// memory it holds stays within a bound however many kinds it meets. It used to keep each kind's size across, some 58
// bytes a kind met, 33 MB after 500,000 rows.
TEST(AVirtualGridOfKinds, WhoseEveryRowIsAKindOfItsOwnKeepsBoundedMemory) {
  auto ownKind = [](std::size_t index) { return index; };
  auto acrossOfOwn = [](std::size_t kind) { return FarGrid::acrossOf(FarGrid::kindOf(kind)); };
  auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  for (const std::size_t count : {std::size_t{1'000'003}, (std::size_t{1} << 32U) - 7'919, ui::List::kMostRows}) {
    SCOPED_TRACE(std::to_string(count) + " rows");
    std::mt19937_64 random(count);
    FarGrid grid(count, ownKind, acrossOfOwn);
    const std::size_t inUseBefore = inUse();
    std::size_t mostInUse = 0;
    std::ostringstream steps;
    auto check = [&](std::optional<std::size_t> asked) {
      ASSERT_NO_THROW(grid.frame()) << steps.str();
      if (asked) {
        ASSERT_TRUE(grid.places().contains(*asked)) << steps.str();
      }
      ASSERT_EQ(grid.unlaidLine(), "") << steps.str();
      ASSERT_EQ(grid.stage.differenceFromAnew(), "") << steps.str();
      mostInUse = std::max(mostInUse, inUse());
    };
    std::size_t row = 0;
    for (int step = 0; step < 10; ++step) {
      row += 50'000 + random() % 997;
      steps << "to row " << row << "\n";
      grid.list->scrollToRow(row);
      ASSERT_NO_FATAL_FAILURE(check(row));
    }
    for (int step = 0; step < 30; ++step) {
      const unsigned what = random() % 4;
      std::optional<std::size_t> asked;
      if (what == 0) {
        asked = random() % count;
        steps << "to row " << *asked << "\n";
        grid.list->scrollToRow(*asked);
      } else if (what == 1) {
        const std::size_t rows = count - random() % 40'000;
        steps << "count " << rows << "\n";
        grid.list->setRowCount(rows);
      } else {
        const double by =
            std::clamp(grid.list->scrollOffset(kY) + std::uniform_real_distribution<double>(-3'000, 900)(random), 0.0,
                       grid.list->scrollRange(kY));
        steps << "to " << by << "\n";
        grid.list->scrollTo(kY, by);
      }
      ASSERT_NO_FATAL_FAILURE(check(asked));
    }
    EXPECT_LT(mostInUse, inUseBefore + (std::size_t{4} << 20U)) << steps.str();
  }
}

// A grid of cells so narrow that a view holds some 5,000 rows, jumped far and dragged back past where the jump began
// its lines and on before it by steps of no round length: it lays back twice the most rows it has held, more than a
// view's worth, so no view holds two lines that end short where two runs laid back began, and no row moves under the
// finger.
TEST(AVirtualGridOfKinds, OfManyRowsAViewDraggedBackPastWhereItsLinesBeganShowsOneShortLineAtMost) {
  auto narrow = [](std::size_t kind) { return kind == 0 ? 0.25F : kind == 1 ? 0.5F : 1.0F; };
  FarGrid grid(1'000'003, FarGrid::kindOf, narrow);
  grid.list->scrollToRow(600'001);
  grid.frame();
  EXPECT_GT(grid.list->children().size(), 4'096U);
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE("drag " + std::to_string(step));
    const double by = -(310.75 + 37.5 * (step % 7));
    const std::map<std::size_t, Vec> before = grid.places();
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) + by);
    ASSERT_NO_THROW(grid.frame());
    ASSERT_EQ(grid.unlaidLine(), "");
    for (const auto& [index, place] : grid.places()) {
      if (auto was = before.find(index); was != before.end()) {
        ASSERT_NEAR(was->second.y - by, place.y, 0.01) << "row " << index;
      }
    }
  }
}

// A source that gives every index a kind of its own, in cells of the three widths, at a million rows and at 2^32:
// jumped to a row at random, then dragged back in steps of no round length, past where the jump began its lines and
// far before, and on again now and then. No frame makes more rows than a few views' worth, and none moves under the
// finger, while the lines in view are laid by kind and the frame draws as its tree draws anew. Laying back the 262,144
// rows before where its lines began, the frame that came there made a row for each of their kinds, forgotten or never
// met.
TEST(AVirtualGridOfKinds, DraggedBackPastWhereItsLinesBeganMakesAFewViewsOfRowsAFrame) {
  auto ownKind = [](std::size_t index) { return index; };
  auto acrossOfOwn = [](std::size_t kind) { return FarGrid::acrossOf(FarGrid::kindOf(kind)); };
  constexpr std::size_t kMostMadeAFrame = 10'000;
  for (const std::size_t count : {std::size_t{1'000'003}, (std::size_t{1} << 32U) - 7'919}) {
    SCOPED_TRACE(std::to_string(count) + " rows");
    std::mt19937_64 random(count + 1);
    FarGrid grid(count, ownKind, acrossOfOwn);
    std::ostringstream steps;
    for (int jump = 0; jump < 2; ++jump) {
      const std::size_t row = 600'000 + random() % (count - 700'000);
      steps << "to row " << row << "\n";
      grid.list->scrollToRow(row);
      ASSERT_NO_THROW(grid.frame()) << steps.str();
      for (int step = 0; step < 90; ++step) {
        double by = step % 9 == 8 ? std::uniform_real_distribution<double>(100, 700)(random)
                                  : -std::uniform_real_distribution<double>(200, 1'400)(random);
        by =
            std::clamp(grid.list->scrollOffset(kY) + by, 0.0, grid.list->scrollRange(kY)) - grid.list->scrollOffset(kY);
        steps << "by " << by << "\n";
        const std::map<std::size_t, Vec> before = grid.places();
        grid.list->scrollTo(kY, grid.list->scrollOffset(kY) + by);
        ASSERT_NO_THROW(grid.frame()) << steps.str();
        ASSERT_LE(grid.rowsMade, kMostMadeAFrame) << steps.str();
        ASSERT_EQ(grid.unlaidLine(), "") << steps.str();
        for (const auto& [index, place] : grid.places()) {
          if (auto was = before.find(index); was != before.end()) {
            ASSERT_NEAR(was->second.y - by, place.y, 0.01) << "row " << index << "\n" << steps.str();
          }
        }
      }
      ASSERT_EQ(grid.stage.differenceFromAnew(), "") << steps.str();
    }
  }
}

}  // namespace

// Told another count of rows a line after a far jump, two or three, which any three rows fit, the grid finds its lines
// again from the first row, and a drag back then moves it by the lines it passes, each of that count. The run of lines
// it had laid from about the jump's row used to stay numbered by the old count a line, so that a drag of some 900 lines
// back went back 2.25e9 rows.
TEST(AVirtualGridOfKinds, GivenAnotherCountALineAfterAFarJumpDragsBackByTheLinesItPasses) {
  for (const std::size_t perLine : {std::size_t{2}, std::size_t{3}}) {
    SCOPED_TRACE(std::to_string(perLine) + " a line");
    FarGrid grid(std::size_t{1} << 32U);
    grid.list->scrollToRow(3'000'000'000);
    grid.frame();
    grid.list->columnCount = static_cast<int>(perLine);
    grid.frame();
    ASSERT_FALSE(grid.places().empty());
    const std::size_t before = grid.places().begin()->first;
    constexpr double kBack = 40'000.75, kPitch = 40.5 + 3.3;
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) - kBack);
    grid.frame();
    ASSERT_FALSE(grid.places().empty());
    const double expected = static_cast<double>(before) - static_cast<double>(perLine) * kBack / kPitch;
    EXPECT_NEAR(static_cast<double>(grid.places().begin()->first), expected, 2.0 * static_cast<double>(perLine))
        << "from row " << before;
  }
}

// A grid whose first row is of a narrow kind, so that the count a line it takes from it is some eighty, while nearly
// every row after it is as wide as the list, jumped far on and given fewer rows than it had laid its lines from: the
// frame shows the last rows within its bound of kinds, and a drag back moves them by the drag. It used to begin the
// lines at the line that the count a line gave the last row, past the lines the rows then took: the frame read the
// kinds of every row up to the count, 979,944 for 200,616 rows, and showed rows from about 74,000.
TEST(AVirtualGridOfKinds, GivenFewerRowsThanItLaidItsLinesFromShowsTheLastOnes) {
  auto kinds = [](std::size_t index) -> std::size_t { return index % 50 == 0 ? 0 : index % 7 == 3 ? 2 : 1; };
  auto across = [](std::size_t kind) { return kind == 0 ? 5.5F : kind == 1 ? 600.0F : 33.0F; };
  for (const std::size_t fewer : {std::size_t{200'616}, std::size_t{382'770}, std::size_t{100'001}}) {
    SCOPED_TRACE(std::to_string(fewer) + " rows");
    FarGrid grid((std::size_t{1} << 36U) + 7'919, kinds, across);
    grid.list->scrollToRow(491'263);
    grid.frame();
    ASSERT_TRUE(grid.places().contains(491'263));
    grid.list->setRowCount(fewer);
    ASSERT_NO_THROW(grid.frame());
    EXPECT_TRUE(grid.places().contains(fewer - 1)) << "rows from " << grid.places().begin()->first;
    const std::map<std::size_t, Vec> before = grid.places();
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) - 300.5);
    ASSERT_NO_THROW(grid.frame());
    int kept = 0;
    for (const auto& [index, place] : grid.places()) {
      if (auto was = before.find(index); was != before.end()) {
        ++kept;
        EXPECT_NEAR(was->second.y + 300.5, place.y, 0.01) << "row " << index;
      }
    }
    EXPECT_GT(kept, 0) << "no row stayed across a drag shorter than the view";
    EXPECT_EQ(grid.unlaidLine(), "");
    EXPECT_EQ(grid.stage.differenceFromAnew(), "");
  }
}
