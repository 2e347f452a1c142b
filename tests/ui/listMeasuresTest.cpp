// How often a list measures its rows as it scrolls, and that what it keeps of a measure never outlives a write.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/canvas.hpp"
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

/// Rows as high as `heights` says, or of two kinds, 80 and 120 high, whose filler writes a row only where its data
/// differs from what the row shows, as a careful controller does: a row asked for again at the same index is then
/// left unwritten. Those made for an index from 40 to 44, far from the view at 2000 and at 6000, have a counted part
/// too, which is of a kind that doesn't note its writes where it shows.
struct HeldRows {
  std::vector<float> heights = std::vector<float>(120, 80);
  std::size_t shift = 0;  ///< which kind an index takes: (index + shift) % 2, where `twoKinds`
  bool twoKinds = false;
  std::map<std::size_t, Object*> alive;
  std::function<void(std::size_t index)> alsoOnFill = [](std::size_t) {};

  float heightOf(std::size_t index) const {
    return twoKinds ? ((index + shift) % 2 == 0 ? 80.0F : 120.0F) : heights[index];
  }
  ui::RowSource source() {
    ui::RowSource rows{heights.size(),
                       [this](std::size_t index) {
                         ui::Prefab row;
                         row.insertWithTag("plate", cUI::newRect({500, heightOf(index)}));
                         if (index >= 40 && index < 45)
                           row.insertWithTag("counted", makeOwned<CountedPart>(Vec{40, 40}));
                         return row;
                       },
                       [this](ui::PrefabRoot& row, std::size_t index) {
                         std::erase_if(alive, [&row](const auto& each) { return each.second == &row; });
                         alive[index] = &row;
                         Object& plate = row.child("plate");
                         if (!twoKinds && plate.givenHeight().value() != heights[index])
                           plate.setHeight(heights[index]);
                         alsoOnFill(index);
                       }};
    if (twoKinds) rows.kindOf = [this](std::size_t index) { return (index + shift) % 2; };
    return rows;
  }
  /// Writes the row of `index`, alive, and its data.
  void resize(std::size_t index, float height) {
    heights[index] = height;
    alive.at(index)->asGroup()->child("plate").setHeight(height);
  }
};

// A list that is not virtual, asked for its rows again, keeps the measure and place of each row that comes back to its
// index unwritten, where nothing else was written since it measured them all, and reads none of those rows' parts:
// however the rows were written meanwhile, it lays them out as a fresh list of the same rows does, every row where
// the fresh one puts it, at the same range, drawing the same frame.
TEST(ListMeasures, RowsAskedForAgainKeepOnlyMeasuresThatStillHold) {
  struct Case {
    const char* what;
    /// Between the list's last frame and the rows asked for again.
    std::function<void(HeldRows& rows, ui::CusList& list, Stage& stage)> before;
    bool twoKinds = false;
    /// Whether the rows far from the view are left unmeasured.
    bool isHeld = false;
  };
  const Case cases[] = {
      {"nothing written", [](HeldRows&, ui::CusList&, Stage&) {}, false, true},
      {"a row out of view written after it was measured, and a frame",
       [](HeldRows& rows, ui::CusList&, Stage& stage) {
         rows.resize(60, 200);
         stage.frame(1 / 60.0F);
         stage.frame(1 / 60.0F);
       }},
      {"a row in view resized by its controller", [](HeldRows& rows, ui::CusList&, Stage&) { rows.resize(27, 150); }},
      {"a row out of view resized by the filler of another",
       [](HeldRows& rows, ui::CusList&, Stage&) {
         rows.alsoOnFill = [&rows](std::size_t index) {
           if (index == 10) rows.resize(60, 30);
         };
       }},
      {"scrolled past a step of the offsets that rows are placed from",
       [](HeldRows&, ui::CusList& list, Stage& stage) {
         list.scrollTo(kY, 6000);
         stage.frame(1 / 60.0F);
       },
       false, true},
      {"rows taken out and asked for again",
       [](HeldRows&, ui::CusList& list, Stage& stage) {
         list.setRowCount(40);
         stage.frame(1 / 60.0F);
       }},
      {"rows of two kinds that trade indices", [](HeldRows& rows, ui::CusList&, Stage&) { rows.shift = 1; }, true},
  };
  for (const auto& [what, before, twoKinds, isHeld] : cases) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    HeldRows rows;
    rows.twoKinds = twoKinds;
    ui::CusList& list = addList(stage, false);
    list.setRows(rows.source());
    stage.frame();
    list.scrollTo(kY, 2000);
    stage.frame(1 / 60.0F);
    before(rows, list, stage);
    CountedPart::byRow.clear();
    list.setRowCount(rows.heights.size());
    const DrawList asked = stage.frame(1 / 60.0F);
    EXPECT_EQ(!CountedPart::byRow.contains(rows.alive.at(42)), isHeld) << "row 42, far from the view, measured";

    Stage freshStage({750, 1334});
    HeldRows freshRows;
    freshRows.heights = rows.heights, freshRows.twoKinds = twoKinds, freshRows.shift = rows.shift;
    ui::CusList& fresh = addList(freshStage, false);
    fresh.setRows(freshRows.source());
    fresh.scrollTo(kY, list.scrollOffset(kY));
    ASSERT_TRUE(asked == freshStage.frame()) << "the list asked for its rows again draws otherwise";
    EXPECT_EQ(list.scrollRange(kY), fresh.scrollRange(kY));
    ASSERT_EQ(list.children().size(), fresh.children().size());
    for (std::size_t row = 0; row < list.children().size(); ++row) {
      const Object &own = *list.children()[row], &other = *fresh.children()[row];
      EXPECT_EQ((Vec{own.x, own.y}), (Vec{other.x, other.y})) << "row " << row;
    }
  }
}

/// A part of a row as tall as a plain member says, as a game's own kind may keep one: a write to it is noted nowhere,
/// and a frame knows only that a kind that doesn't note its writes shows.
class UnnotedBar : public Object {
 public:
  float height = 40;
  std::string_view kind() const override { return "unnotedBar"; }

 protected:
  Vec naturalSize() const override { return {40, height}; }
  void draw(const Canvas& canvas) const override { canvas.fill(box(), {200, 40, 40}); }
};

// A virtual list keeps its rows' measures from frame to frame only while every write is noted: where a kind that
// doesn't note its writes shows, it measures its rows again, so that a row that grew unnoted pushes those after it on.
TEST(ListMeasures, AVirtualListMeasuresAgainWhereAKindThatDoesntNoteItsWritesShows) {
  auto source = [](std::vector<float>& heights, std::map<std::size_t, UnnotedBar*>& alive) {
    return ui::RowSource{heights.size(),
                         [](std::size_t) {
                           ui::Prefab row;
                           row.insertWithTag("plate", cUI::newRect({500, 40}));
                           row.insertWithTag("bar", makeOwned<UnnotedBar>());
                           return row;
                         },
                         [&heights, &alive](ui::PrefabRoot& row, std::size_t index) {
                           auto& bar = row.child<UnnotedBar>("bar");
                           std::erase_if(alive, [&bar](const auto& each) { return each.second == &bar; });
                           alive[index] = &bar;
                           bar.height = heights[index];
                         }};
  };
  Stage stage({750, 1334});
  std::vector<float> heights(100, 40);
  std::map<std::size_t, UnnotedBar*> alive;
  ui::CusList& list = addList(stage, true);
  list.setRows(source(heights, alive));
  stage.frame();
  list.scrollTo(kY, 200);
  stage.frame(1 / 60.0F);
  const std::size_t grown = alive.begin()->first + 3;
  heights[grown] = 300;
  alive.at(grown)->height = 300;  // noted nowhere
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    list.scrollTo(kY, 200 + frame);
    const DrawList drawn = stage.frame(1 / 60.0F);
    Stage freshStage({750, 1334});
    std::vector<float> freshHeights = heights;
    std::map<std::size_t, UnnotedBar*> freshAlive;
    ui::CusList& fresh = addList(freshStage, true);
    fresh.setRows(source(freshHeights, freshAlive));
    fresh.scrollTo(kY, list.scrollOffset(kY));
    ASSERT_TRUE(drawn == freshStage.frame()) << "the list keeps the measure of row " << grown << " from before it grew";
  }
}

}  // namespace
