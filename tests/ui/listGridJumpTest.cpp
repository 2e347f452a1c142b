// Far jumps in a virtual grid whose rows differ by kind: the rows it makes, and where it shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/cusList.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// The case panel's answer grid under a holder turned by `turn` and mirrored or not, given `kinds`, one an index: each
/// kind is one of the panel's three answers, 133, 201.69 or 619.57 across, by its number modulo 3. It counts the rows
/// it makes and the kinds it has made a row of.
struct JumpingGrid {
  static constexpr std::string_view kModule = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";

  JumpingGrid(bool isVirtual, std::vector<std::size_t> kindsByIndex, float turn, float mirror)
      : kinds(std::move(kindsByIndex)) {
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 667, holder.rotation = turn, holder.xScale = mirror;
    ui::Prefab made = catalog::create(kModule, "createCaseView");
    list = &made.field<ui::CusList>("_cl_answer");
    list->virtual_ = isVirtual;
    std::move(made).insertInto(holder, "case").y = -667;
    auto make = [this](std::size_t index) {
      static constexpr std::string_view kAnswers[] = {"createAnswerItem1", "createAnswerItem2", "createAnswerItem3"};
      ++rowsMade;
      kindsMade.insert(kinds[index]);
      return catalog::create(kModule, kAnswers[kinds[index] % 3]);
    };
    auto fill = [this](ui::PrefabRoot& row, std::size_t index) { filled[&row] = index; };
    list->setRows({kinds.size(), make, fill, [this](std::size_t index) { return kinds[index]; }});
    stage.frame(1 / 60.0F);
  }
  /// Where each row alive stands in the list, by its index.
  std::map<std::size_t, Vec> places() const {
    std::map<std::size_t, Vec> at;
    for (const Owned& row : list->children()) {
      at[filled.at(row.get())] = toStage(*list).undo(toStage(*row)(Vec{})).value_or(Vec{});
    }
    return at;
  }

  std::vector<std::size_t> kinds;
  Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  std::size_t rowsMade = 0;
  std::set<std::size_t> kindsMade;
  std::map<const Object*, std::size_t> filled;
};

// Jumped to random offsets and rows, over 10,000 and 100,000 rows of 2 to 7 kinds dealt at random, under turned and
// mirrored holders, a frame makes at most a row of each kind it meets for the first time and the rows it then holds,
// draws as a fresh drawing does, and shows its rows where the grid with every row made shows them. A jump used to
// begin the grid's rows at the line that the row its estimate put at the offset lies in, as far past the view as the
// lines laid by kind hold fewer rows than the estimate, and to make every line back from there: 2,497 rows at 4,000.
TEST(AVirtualGridOfKinds, JumpsFarMakingOnlyARowOfEachKindNewToItAndTheRowsItHolds) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    const std::size_t count = seed % 4 == 0 ? 100'000 : 10'000;
    const std::size_t kindCount = 2 + seed % 6;
    std::vector<std::size_t> kinds(count);
    for (std::size_t& kind : kinds) kind = random() % kindCount;
    const float turn = seed % 3 == 0 ? 90 : 0, mirror = seed % 2 == 0 ? -1 : 1;
    JumpingGrid grid(true, kinds, turn, mirror);
    // Lines of four at most, 60.88 long or longer, 6 apart, over the view and a margin of 60 before and after it.
    const auto rowsNearView = static_cast<std::size_t>(4 * ((grid.list->box().height() + 120) / 66.88 + 2));
    std::ostringstream steps;
    steps << "seed " << seed << ", " << count << " rows of " << kindCount << " kinds\n";
    for (int step = 0; step < 12; ++step) {
      const double range = grid.list->scrollRange(kY);
      if (const unsigned what = random() % 4; what == 0) {
        const std::size_t row = random() % count;
        steps << "to row " << row << "\n";
        grid.list->scrollToRow(row);
      } else if (what == 1) {
        steps << "to the last row\n";
        grid.list->scrollToRow(count - 1);
      } else {
        const double offset = std::uniform_real_distribution<double>(0, range)(random);
        steps << "to " << offset << " of " << range << "\n";
        grid.list->scrollTo(kY, offset);
      }
      const std::size_t madeBefore = grid.rowsMade, kindsBefore = grid.kindsMade.size();
      grid.stage.frame(1 / 60.0F);
      const std::size_t made = grid.rowsMade - madeBefore, kindsMet = grid.kindsMade.size() - kindsBefore;
      ASSERT_LE(made, kindsMet + grid.list->children().size()) << steps.str();
      ASSERT_LE(grid.list->children().size(), rowsNearView) << steps.str();
      ASSERT_EQ(grid.stage.differenceFromAnew(), "") << steps.str();
    }
    if (count > 10'000) continue;
    const std::map<std::size_t, Vec> virtual_ = grid.places();
    ASSERT_FALSE(virtual_.empty()) << steps.str();
    const JumpingGrid whole(false, kinds, turn, mirror);
    const std::map<std::size_t, Vec> every = whole.places();
    const Vec by = every.at(virtual_.begin()->first) - virtual_.begin()->second;
    int wrong = 0;
    for (const auto& [index, place] : virtual_) {
      const Vec want = every.at(index) - by;
      wrong += std::abs(place.x - want.x) > 0.5F || std::abs(place.y - want.y) > 0.5F ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0) << steps.str() << "of " << virtual_.size() << " rows from " << virtual_.begin()->first;
  }
}

/// How `drawn` differs from what a fresh stage of the same size draws of the tree on `stage`, its holder moved there
/// for a frame and brought back: the counts of commands and the first that differs, or "".
std::string unlikeAFreshStage(Stage& stage, const DrawList& drawn) {
  Stage fresh(stage.size());
  Object& shown = fresh.root().insertWithTag("holder", stage.root().child("holder").detach());
  const DrawList anew = fresh.frame(0);
  stage.root().insertWithTag("holder", shown.detach());
  if (drawn == anew) return "";
  const auto differs = std::ranges::mismatch(drawn, anew).in1 - drawn.begin();
  return std::to_string(drawn.size()) + " commands against a fresh stage's " + std::to_string(anew.size()) +
         ", the first unlike at " + std::to_string(differs);
}

/// A grid of two kinds of cells, 71.5 and 33.25 across and 40.5 long, each a plate and a text, in lines 3.3 apart.
struct NarrowAndWideGrid {
  explicit NarrowAndWideGrid(std::size_t count) {
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    list = &holder
                .insertWithTag(
                    "grid",
                    cUI::newCusList(
                        {.width = 600, .height = 900, .layout = 2, .lineGap = 3.3, .columnGap = 1.7, .virtual_ = true}))
                .as<ui::CusList>();
    list->x = 375, list->y = 667;
    auto kindOf = [](std::size_t index) -> std::size_t { return index * 7 / 3 % 2; };
    auto make = [kindOf](std::size_t index) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({kindOf(index) ? 33.25F : 71.5F, 40.5F}));
      row.insertWithTag("_txt", cUI::newText({.text = "x"}));
      return row;
    };
    list->setRows({count, make, [this](ui::PrefabRoot& row, std::size_t index) { filled[&row] = index; }, kindOf});
    stage.frame();
  }
  Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  std::map<const Object*, std::size_t> filled;
};

// Given fewer rows after far jumps and scrolls back, at random counts and offsets, some ending just past the lines in
// view: the frame that measures the count lays and makes the lines that a fresh stage of the same tree does, and the
// frame after it, with nothing changed, keeps every row. The lines laid by kind are laid again for the new count from
// the first; the window, empty, past them, made its lines back from where lines of `perLine` rows each put the line
// before it, which lay a line or more short of its first row, so that the last lines went unmade till the next frame.
TEST(AVirtualGridOfKindsGivenFewerRows, MakesInThatFrameTheLinesAFreshStageMakes) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    std::size_t count = 1'000'546 - seed * 30'011;
    std::vector<std::size_t> kinds(count);
    for (std::size_t index = 0; index < count; ++index) kinds[index] = index * 7 / 3 % 2;
    // The case panel's answers, turned and mirrored, or a grid of narrow and wide cells.
    std::optional<JumpingGrid> answers;
    std::optional<NarrowAndWideGrid> cells;
    if (seed % 2 == 0) {
      answers.emplace(true, kinds, seed % 4 == 0 ? 90 : 0, seed % 3 == 0 ? -1 : 1);
    } else {
      cells.emplace(count);
    }
    Stage& stage = answers ? answers->stage : cells->stage;
    ui::List& list = answers ? static_cast<ui::List&>(*answers->list) : *cells->list;
    const std::map<const Object*, std::size_t>& filled = answers ? answers->filled : cells->filled;
    const Axis axis = list.rowLayout().axis;
    std::ostringstream steps;
    steps << "seed " << seed << (answers ? ", the answers" : ", narrow and wide cells") << "\n";
    for (int step = 0; step < 10; ++step) {
      if (const unsigned what = random() % 3; what == 0 || step == 0) {
        const std::size_t row = count / 2 + random() % (count / 2);
        steps << "to row " << row << "\n";
        list.scrollToRow(row);
      } else {
        const double back = 731.37 + random() % 9'000;
        steps << "back by " << back << "\n";
        list.scrollTo(axis, std::max(0.0, list.scrollOffset(axis) - back));
      }
      stage.frame(1 / 60.0F);
      // Fewer rows: about where the rows alive end, or well before them.
      std::size_t last = 0;
      for (const Owned& row : list.children()) last = std::max(last, filled.at(row.get()));
      count = random() % 2 == 0 || last < 100'000 ? last - random() % 7 : last - 20'000 - random() % 40'000;
      steps << "fewer: " << count << " rows, the last alive " << last << "\n";
      list.setRowCount(count);
      const DrawList drawn = stage.frame(1 / 60.0F);
      const std::size_t alive = list.children().size();
      ASSERT_EQ(unlikeAFreshStage(stage, drawn), "") << steps.str();
      list.alpha = 1;
      ASSERT_TRUE(stage.frame(1 / 60.0F) == drawn) << steps.str();
      ASSERT_EQ(list.children().size(), alive) << steps.str();
      ASSERT_EQ(stage.differenceFromAnew(), "") << steps.str();
    }
  }
}

}  // namespace
