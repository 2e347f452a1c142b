// Virtual grids of small cells, thousands of rows alive, jumped far to offsets of no round number, whose filler writes
// into rows filled before: over random sequences, under a plain, a mirrored and a turned holder, every frame is what
// its tree draws anew, and every row alive stands where lines measured anew from its rows put it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

constexpr std::size_t kRows = 60'000;

/// Where the rows alive stand against lines that keep nothing: the rows are measured anew and laid in lines from the
/// first row's place, each line a pitch after the one before. The first row that stands elsewhere, named, or "".
std::string misplacedRow(const ui::List& list) {
  const ui::ListLayout layout = list.rowLayout();
  auto rows = list.children();
  if (rows.empty()) return "";
  std::vector<ui::ListLayout::Measure> measures;
  for (const Owned& row : rows) measures.push_back(layout.measure(*row));
  const ui::ListLayout::Measures all(measures);
  Vec corner, first;
  for (std::size_t start = 0; start < rows.size();) {
    ui::ListLayout::Line line = layout.firstLine(all.subspan(start));
    std::string wrong;
    layout.eachPlace(all.subspan(start), line, corner, [&](std::size_t index, Vec place) {
      const Object& row = *rows[start + index];
      if (start + index == 0) first = Vec{row.x, row.y} - place;
      const Vec wanted = place + first;
      if (wrong.empty() && (std::abs(row.x - wanted.x) > 0.01F || std::abs(row.y - wanted.y) > 0.01F)) {
        wrong = "row " + std::to_string(start + index) + " of " + std::to_string(rows.size()) + " stands at " +
                std::to_string(row.x) + ", " + std::to_string(row.y) + " where its line puts it at " +
                std::to_string(wanted.x) + ", " + std::to_string(wanted.y);
      }
    });
    if (!wrong.empty()) return wrong;
    corner[layout.axis] += layout.pitch(line);
    start += line.count;
  }
  return "";
}

/// Whether the rows alive reach over all that the list shows, by where the stage puts them: how far they fall short,
/// or "".
std::string uncoveredView(ui::List& list) {
  const ui::ListLayout layout = list.rowLayout();
  const Axis axis = layout.axis;
  double first = 1e30, last = -1e30;
  for (const Owned& row : list.children()) {
    const ui::ListLayout::Measure measure = layout.measure(*row);
    const Vec origin = toStage(list).undo(toStage(*row)(Vec{})).value_or(Vec{});
    const double corner = origin[axis] - measure.cell[axis] * 0.5F + measure.middle[axis];
    first = std::min(first, corner), last = std::max(last, corner + measure.cell[axis]);
  }
  const Box shown = list.box();
  const double from = axis == kY ? shown.top : shown.left, to = axis == kY ? shown.bottom : shown.right;
  if (first <= from + 0.01 && last >= to - 0.01) return "";
  return "the rows alive reach from " + std::to_string(first) + " to " + std::to_string(last) + ", the list shows " +
         std::to_string(from) + " to " + std::to_string(to);
}

/// A grid of 60,000 rows, each a plate and a score, in a holder that mirrors or turns it, or neither: `columns` a line
/// where it is given, or else as many as fit, of two kinds 14.5 and 23.25 across. Its filler writes the plate's height
/// and the score of another row alive, filled before, now and then.
struct Grid {
  Grid(std::mt19937& random, int columns, float xScale, float rotation) : random(random) {
    LogSink previous = setLogSink([](std::string_view) {});
    holder = &stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder->x = 375, holder->y = 667, holder->xScale = xScale, holder->rotation = rotation;
    list =
        &holder
             ->insertWithTag(
                 "grid",
                 cUI::newCusList({.width = 750, .height = 1200, .layout = 2, .columnCount = columns, .virtual_ = true}))
             .as<ui::CusList>();
    auto kindOf = [](std::size_t index) -> std::size_t { return index * 7 / 3 % 2; };
    auto make = [this, kindOf, columns](std::size_t index) {
      ++rowsMade;
      const float width = columns > 0          ? 750.0F / static_cast<float>(columns) - 0.5F
                          : kindOf(index) == 0 ? 14.5F
                                               : 23.25F;
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(width, 21.5);
      row.insertWithTag("_txtScore", cUI::newText({.size = 7}));
      return row;
    };
    auto fill = [this](ui::PrefabRoot& row, std::size_t index) { this->fill(row, index); };
    if (columns > 0) {
      list->setRows({kRows, make, fill});
    } else {
      list->setRows({kRows, make, fill, kindOf});
    }
    setLogSink(previous);
  }

  void show(ui::PrefabRoot& row, std::size_t index) {
    row.field<ui::Text>("_txtScore").setText(scores[index]);
    row.child("plate").setHeight(heights[index]);
  }
  void fill(ui::PrefabRoot& row, std::size_t index) {
    indexOf[&row] = index;
    show(row, index);
    if (writesLeft > 0 && !list->children().empty() && random() % 97 == 0) {
      --writesLeft;
      auto& other = static_cast<ui::PrefabRoot&>(*list->children()[random() % list->children().size()]);
      const std::size_t at = indexOf.at(&other);
      heights[at] = 12.25F + static_cast<float>(random() % 30);
      scores[at] = std::to_string(random() % 10'000);
      show(other, at);
    }
  }

  std::mt19937& random;
  std::vector<std::string> scores = std::vector<std::string>(kRows, "7");
  std::vector<float> heights = std::vector<float>(kRows, 21.5F);
  int writesLeft = 0;
  std::size_t rowsMade = 0;
  Stage stage{{750, 1334}};
  Group* holder = nullptr;
  ui::CusList* list = nullptr;
  std::map<const Object*, std::size_t> indexOf;
};

}  // namespace

// Each frame jumps far to an offset anywhere, or scrolls a little, or stays; between frames a row alive may change its
// height, and the fills of a frame write into rows filled before. A frame that moved what it kept of the rows by an
// order they no longer stand in, or a line measured by fewer rows than it holds, draws otherwise than anew.
TEST(AGridJumpedFarAtRandom, DrawsAndPlacesItsRowsAsAnew) {
  struct Holder {
    const char* what;
    float xScale, rotation;
  };
  for (const int columns : {40, 0}) {
    unsigned seed = columns > 0 ? 5 : 11;
    for (const Holder& holder : {Holder{"upright", 1, 0}, Holder{"mirrored", -1, 0}, Holder{"turned", 1, 90}}) {
      SCOPED_TRACE(std::string(holder.what) + (columns > 0 ? ", 40 a line" : ", as many as fit, by kind"));
      std::mt19937 random(++seed);
      auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
      Grid grid(random, columns, holder.xScale, holder.rotation);
      for (float& height : grid.heights) height = 12.25F + static_cast<float>(below(30));
      grid.stage.frame();
      ASSERT_GT(grid.list->children().size(), 1'000U);
      std::string history;
      for (int frame = 1; frame <= 14; ++frame) {
        const double range = grid.list->scrollRange(kY);
        if (const std::size_t way = below(5); way < 3) {
          const double to = static_cast<double>(below(static_cast<std::size_t>(range))) + 0.37;
          grid.list->scrollTo(kY, to);
          history += " to " + std::to_string(to);
        } else if (way == 3) {
          const double by = static_cast<double>(below(300)) - 150.25;
          grid.list->scrollTo(kY, std::clamp(grid.list->scrollOffset(kY) + by, 0.0, range));
          history += " by " + std::to_string(by);
        } else {
          history += " stays";
        }
        if (below(2) == 0) {
          auto& row = static_cast<ui::PrefabRoot&>(*grid.list->children()[below(grid.list->children().size())]);
          const std::size_t index = grid.indexOf.at(&row);
          grid.heights[index] = 12.25F + static_cast<float>(below(30));
          grid.show(row, index);
          history += " height of " + std::to_string(index);
        }
        grid.writesLeft = static_cast<int>(below(5));
        SCOPED_TRACE("frame " + std::to_string(frame) + ":" + history);
        history += " |";
        const std::size_t madeBefore = grid.rowsMade;
        grid.stage.frame(1 / 60.0F);
        // Rows put aside are filled again: a frame makes no more than it holds, a row of each kind at most besides,
        // and holds the lines over the view and a margin of 60 on either side, each 12.25 high at least.
        ASSERT_LE(grid.rowsMade - madeBefore, grid.list->children().size() + 2);
        ASSERT_LE(grid.list->children().size(), (columns > 0 ? 40U : 52U) * ((1200 + 120) / 12 + 2));
        ASSERT_EQ(misplacedRow(*grid.list), "");
        ASSERT_EQ(uncoveredView(*grid.list), "");
        ASSERT_EQ(grid.stage.differenceFromAnew(), "");
        for (const Owned& row : grid.list->children()) {
          const std::size_t index = grid.indexOf.at(row.get());
          ASSERT_EQ(row->as<ui::PrefabRoot>().field<ui::Text>("_txtScore").text(), grid.scores[index])
              << "row " << index;
        }
      }
    }
  }
}
