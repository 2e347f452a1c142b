// How often a list measures its rows as it scrolls, and that what it keeps of a measure never outlives a write.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/stage.hpp"
#include "support/countedBounds.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// A part of a row that counts, by row, how often its bounds are taken.
class CountedPart : public support::CountedBounds {
 public:
  static inline std::map<const Object*, int> byRow;

  using CountedBounds::CountedBounds;
  Box bounds() const override {
    ++byRow[parent()];
    return CountedBounds::bounds();
  }
};

/// Rows of a plate as wide as `widths` says and a counted part, filled from `widths` as they come into view. Without
/// the counted part (`isCounted`), a row is all of kinds that note every write.
struct Rows {
  std::vector<float> widths = std::vector<float>(200, 500);
  std::map<std::size_t, Object*> alive;
  std::function<void(std::size_t index)> alsoOnFill = [](std::size_t) {};
  bool isCounted = true;

  ui::RowSource source(bool fills) {
    auto make = [isCounted = isCounted](std::size_t) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({500, 80}));
      if (isCounted) row.insertWithTag("counted", makeOwned<CountedPart>(Vec{40, 40}));
      return row;
    };
    auto fill = [this](ui::PrefabRoot& row, std::size_t index) {
      std::erase_if(alive, [&row](const auto& each) { return each.second == &row; });
      alive[index] = &row;
      row.child("plate").setWidth(widths[index]);
      alsoOnFill(index);
    };
    if (!fills) {
      return {widths.size(), [this, make](std::size_t index) {
                ui::Prefab row = make(index);
                row.root().child("plate").setWidth(widths[index]);
                return row;
              }};
    }
    return {widths.size(), make, fill};
  }
};

ui::CusList& addList(Stage& stage, bool isVirtual) {
  return stage.root()
      .insertWithTag("list", cUI::newCusList({.width = 600, .height = 700, .x = 375, .y = 667, .virtual_ = isVirtual}))
      .as<ui::CusList>();
}

TEST(ListMeasures, AVirtualListScrolledOnMeasuresEachRowOnceAFrame) {
  for (const bool fills : {true, false}) {
    SCOPED_TRACE(fills ? "rows filled again" : "rows made anew");
    Stage stage({750, 1334});
    Rows rows;
    ui::CusList& list = addList(stage, true);
    list.setRows(rows.source(fills));
    stage.frame();
    // What one measure of a row takes.
    CountedPart::byRow.clear();
    (void)list.rowLayout().measure(*list.children().front());
    const int perMeasure = CountedPart::byRow.begin()->second;
    ASSERT_GT(perMeasure, 0);
    int most = 0;
    for (int frame = 1; frame <= 300; ++frame) {
      list.scrollTo(kY, 15.0 * frame);
      CountedPart::byRow.clear();
      stage.frame(1 / 60.0F);
      for (const auto& [row, taken] : CountedPart::byRow) most = std::max(most, taken);
    }
    EXPECT_EQ(most, perMeasure) << "a row measured " << most / perMeasure << " times in a frame";
    EXPECT_GT(list.scrollOffset(kY), 4000);
  }
}

TEST(ListMeasures, AScrolledListWithARowWrittenDrawsAsAFreshOne) {
  struct Case {
    const char* what;
    bool isVirtual;
    /// Writes a row, between frames or as the filler of another runs, and the data, so that a fresh list shows it.
    std::function<void(Rows& rows, int frame)> write;
    /// Whether its rows are all of kinds that note every write, so that what the list keeps of a measure from frame
    /// to frame is forgotten only for the rows written. A fresh stage made between two frames writes too much for the
    /// list to tell which rows were written, so these are compared with one every tenth frame.
    bool notesWrites = false;
  };
  auto between = [](Rows& rows, int frame) {
    if (frame != 79) return;
    const std::size_t index = rows.alive.rbegin()->first - 4;
    rows.widths[index] = 200;
    rows.alive.at(index)->asGroup()->child("plate").setWidth(200);
  };
  // A filler that writes another row that shows, as one that marks the row before the player's own.
  auto byAFiller = [](Rows& rows, int frame) {
    if (frame != 1) return;
    rows.alsoOnFill = [&rows](std::size_t index) {
      if (index % 10 != 0 || !rows.alive.contains(index - 3)) return;
      rows.widths[index - 3] = 100 + static_cast<float>(index);
      rows.alive.at(index - 3)->asGroup()->child("plate").setWidth(rows.widths[index - 3]);
    };
  };
  const Case cases[] = {
      {"a virtual list, a row written between frames", true, between},
      {"a virtual list, a row written by the filler of another", true, byAFiller},
      {"a list that is not virtual, a row written between frames", false, between},
      {"a virtual list of rows that note every write, a row written between frames", true, between, true},
      {"a virtual list of rows that note every write, a row written by the filler of another", true, byAFiller, true},
  };
  for (const auto& [what, isVirtual, write, notesWrites] : cases) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    Rows rows;
    rows.isCounted = !notesWrites;
    ui::CusList& list = addList(stage, isVirtual);
    list.setRows(rows.source(true));
    stage.frame();
    for (int frame = 1; frame <= 80; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      write(rows, frame);
      list.scrollTo(kY, 15.0 * frame);
      const DrawList scrolled = stage.frame(1 / 60.0F);
      if (notesWrites && frame % 10 != 0) continue;
      // A fresh list of the rows as they are now, scrolled there.
      Stage freshStage({750, 1334});
      Rows freshRows;
      freshRows.widths = rows.widths;
      freshRows.isCounted = rows.isCounted;
      ui::CusList& fresh = addList(freshStage, isVirtual);
      fresh.setRows(freshRows.source(true));
      fresh.scrollTo(kY, list.scrollOffset(kY));
      ASSERT_TRUE(scrolled == freshStage.frame()) << "the scrolled list draws otherwise";
    }
  }
}

}  // namespace
