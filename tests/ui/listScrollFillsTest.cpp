// A virtual list scrolled by a tenth of its view to three views, either way, from offsets of no round number: of rows
// alike, it fills the rows that come into its window, and none that it lets go of in the same frame; of rows unlike,
// it lands where they measure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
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

/// A list and what its filler did: the index that each row was last filled for, and how many fills it made.
struct FilledList {
  Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  std::map<const Object*, std::size_t> indexOf;
  std::size_t fills = 0;

  ui::RowSource source(std::size_t count, std::function<ui::Prefab(std::size_t)> make) {
    return {count, std::move(make), [this](ui::PrefabRoot& row, std::size_t index) {
              indexOf[&row] = index;
              ++fills;
            }};
  }
  std::set<std::size_t> indicesAlive() const {
    std::set<std::size_t> alive;
    for (const Owned& row : list->children()) alive.insert(indexOf.at(row.get()));
    return alive;
  }
};

/// Rows 40 high in a view of 900, as a rank list's, or the case panel's answer grid, which scrolls across, of cells
/// alike.
enum class Rows { kAlike, kAnswerGrid };

void give(FilledList& filled, Rows rows) {
  constexpr std::size_t kCount = 100'000;
  if (rows == Rows::kAnswerGrid) {
    static constexpr std::string_view kModule = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";
    ui::Prefab made = catalog::create(kModule, "createCaseView");
    filled.list = &made.field<ui::CusList>("_cl_answer");
    std::move(made).insertInto(filled.stage.root(), "case").x = 375;
    filled.list->setRows(
        filled.source(kCount, [](std::size_t) { return catalog::create(kModule, "createAnswerItem2"); }));
    return;
  }
  filled.list = &filled.stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600, .height = 900, .virtual_ = true}))
                     .as<ui::List>();
  filled.list->x = 375, filled.list->y = 667;
  filled.list->setRows(filled.source(kCount, [](std::size_t) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({300, 40}));
    return row;
  }));
}

/// Where each row alive stands on the stage, by its index.
std::map<std::size_t, Vec> places(const FilledList& filled) {
  std::map<std::size_t, Vec> at;
  for (const Owned& row : filled.list->children()) at[filled.indexOf.at(row.get())] = toStage(*row)(Vec{});
  return at;
}

// A scroll of rows alike by more than the view and its margins fills only the rows that come into the window, where
// it made the lines between, up to a view of them, and let go of them in the same frame: 47 rows filled to keep 26 at
// 2.1 views. It lands where the same distance scrolled in steps of less than half a view lands, making every line on
// the way: the same offset, and the same rows in the same places.
TEST(AVirtualListScrolledAnyDistance, FillsOnlyTheRowsThatComeIntoItsWindow) {
  for (const Rows rows : {Rows::kAlike, Rows::kAnswerGrid}) {
    const auto seed = static_cast<unsigned>(rows) + 7;
    std::mt19937 random(seed);
    FilledList filled, stepped;
    give(filled, rows);
    give(stepped, rows);
    ui::List& list = *filled.list;
    const Axis axis = list.rowLayout().axis;
    for (FilledList* each : {&filled, &stepped}) {
      each->stage.frame();
      each->list->scrollTo(axis, each->list->scrollRange(axis) * 0.4 + 0.37);
      each->stage.frame(1 / 60.0F);
    }
    const double view = list.box().size()[axis];
    std::ostringstream steps;
    steps << "rows " << static_cast<int>(rows) << "\n";
    for (int step = 0; step < 60; ++step) {
      const double views = std::uniform_real_distribution<double>(0.1, 3)(random) * (random() % 2 == 0 ? 1 : -1);
      steps << "by " << views << " views\n";
      const std::set<std::size_t> before = filled.indicesAlive();
      filled.fills = 0;
      list.scrollTo(axis, list.scrollOffset(axis) + views * view);
      filled.stage.frame(1 / 60.0F);
      const int parts = static_cast<int>(std::abs(views) * 2.5) + 1;
      for (int part = 0; part < parts; ++part) {
        stepped.list->scrollTo(axis, stepped.list->scrollOffset(axis) + views * view / parts);
        stepped.stage.frame(1 / 60.0F);
      }
      ASSERT_GT(list.children().size(), 10U) << steps.str();
      ASSERT_NEAR(list.scrollOffset(axis), stepped.list->scrollOffset(axis), 1e-6) << steps.str();
      const std::map<std::size_t, Vec> at = places(filled), steppedAt = places(stepped);
      ASSERT_EQ(at.size(), steppedAt.size()) << steps.str();
      for (const auto& [index, place] : at) {
        ASSERT_TRUE(steppedAt.contains(index)) << steps.str() << "row " << index;
        ASSERT_NEAR(place[axis], steppedAt.at(index)[axis], 0.01) << steps.str() << "row " << index;
      }
      std::size_t came = 0;
      for (std::size_t index : filled.indicesAlive()) came += before.contains(index) ? 0 : 1;
      ASSERT_EQ(filled.fills, came) << steps.str() << "of " << list.children().size() << " rows alive";
    }
  }
}

// Rows of lengths dealt at random, each filled with its own, make the lines between, so that a scroll by as much as
// a jump's distance lands where the rows measure: every row alive after stands as far from a row alive before as the
// rows between them reach, less the distance scrolled. Taken for rows alike, the lines between would be counted by the
// first row's length.
TEST(AVirtualListScrolledAnyDistance, OfRowsUnlikeLandsWhereTheRowsBetweenMeasure) {
  constexpr std::size_t kCount = 100'000;
  std::mt19937 random(17);
  std::vector<float> lengths(kCount);
  for (float& length : lengths) length = 20.0F + static_cast<float>(random() % 4'000) / 100.0F;
  // Where each row's middle lies from the first row's start.
  std::vector<double> middleOf(kCount);
  double start = 0;
  for (std::size_t index = 0; index < kCount; ++index) {
    middleOf[index] = start + lengths[index] / 2;
    start += lengths[index];
  }
  FilledList filled;
  filled.list = &filled.stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600, .height = 900, .virtual_ = true}))
                     .as<ui::List>();
  ui::List& list = *filled.list;
  list.x = 375, list.y = 667;
  auto make = [&lengths](std::size_t index) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({300, lengths[index]}));
    return row;
  };
  list.setRows({kCount, make, [&](ui::PrefabRoot& row, std::size_t index) {
                  filled.indexOf[&row] = index;
                  row.child("plate").setHeight(lengths[index]);
                }});
  filled.stage.frame();
  list.scrollTo(kY, 1'234'567.37);
  filled.stage.frame(1 / 60.0F);
  std::ostringstream steps;
  for (int step = 0; step < 40; ++step) {
    const double by = std::uniform_real_distribution<double>(90, 1'900)(random) * (random() % 2 == 0 ? 1 : -1);
    steps << "by " << by << "\n";
    const auto [index, place] = *places(filled).begin();
    list.scrollTo(kY, list.scrollOffset(kY) + by);
    filled.stage.frame(1 / 60.0F);
    for (const auto& [each, at] : places(filled)) {
      const double wanted = place.y + (middleOf[each] - middleOf[index]) - by;
      ASSERT_NEAR(at.y, wanted, 0.05) << steps.str() << "row " << each << " against row " << index;
    }
  }
}

}  // namespace
