// Lists given counts of rows far past any screen's: at the ends and at random rows they show what a list of a few
// thousand rows shows there, making as many rows as are in view, and counts past what a list can scroll through are
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/list.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using display::Vec;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// The route popup with one of its lists given `count` rows, which remembers the index that each row was made for.
struct RoutePopup {
  struct Case {
    const char* what;
    const char* list;
    bool isOfTwoKinds;
  };

  RoutePopup(const Case& shown, std::size_t count) : stage({750, 1334}) {
    ui::Prefab popup = catalog::create(kRoute, "createRoute");
    popup.at(375, 667);
    list = &popup.field<ui::List>(shown.list);
    ui::RowSource source{count, [this, kinds = shown.isOfTwoKinds](std::size_t index) {
                           ++made;
                           ui::Prefab row = catalog::create(
                               kRoute, kinds && index % 3 == 1 ? "createRouteItem3" : "createRouteItem2");
                           indexOf[&row.root()] = index;
                           return row;
                         }};
    if (shown.isOfTwoKinds) source.kindOf = [](std::size_t index) -> std::size_t { return index % 3 == 1; };
    list->setRows(std::move(source));
    std::move(popup).insertInto(stage.root(), "route");
    stage.frame();
  }

  /// Each row alive that shows in the list's box: its index less `from`, and where its origin stands on the stage.
  std::multimap<std::int64_t, Vec> shown(std::size_t from) {
    stage.frame();
    std::multimap<std::int64_t, Vec> rows;
    const display::Box view = toStage(*list)(list->box());
    for (const display::Owned& row : list->children()) {
      const Vec at = toStage(*row)(Vec{});
      const auto index = indexOf.find(row.get());
      // A unit short of each end, so that a row placed at the view's start, as a row scrolled to is, counts in both.
      if (index == indexOf.end() || at.x < view.left - 1 || at.x >= view.right - 1 || at.y < view.top - 1 ||
          at.y >= view.bottom - 1) {
        continue;
      }
      rows.emplace(static_cast<std::int64_t>(index->second - from), at);
    }
    return rows;
  }

  display::Stage stage;
  ui::List* list = nullptr;
  std::size_t made = 0;
  std::map<const display::Object*, std::size_t> indexOf;
};

void expectSameRows(const std::multimap<std::int64_t, Vec>& far, const std::multimap<std::int64_t, Vec>& near) {
  ASSERT_FALSE(near.empty());
  ASSERT_EQ(far.size(), near.size());
  for (auto a = far.begin(), b = near.begin(); a != far.end(); ++a, ++b) {
    EXPECT_EQ(a->first, b->first);
    EXPECT_NEAR(a->second.x, b->second.x, 0.5) << a->first;
    EXPECT_NEAR(a->second.y, b->second.y, 0.5) << a->first;
  }
}

const RoutePopup::Case kLists[] = {
    {"a grid", "_cusList2", false},
    {"one column", "_cusList3", false},
    {"one column of two kinds", "_cusList3", true},
    {"a grid of two kinds", "_cusList2", true},
};

TEST(ListHugeCount, ShowsAtItsEndsAndAtRandomRowsWhatAFewThousandRowsShow) {
  // Rows a whole number of any line's count apart stand alike in their lines.
  constexpr std::size_t kLines = 840;
  const std::size_t counts[] = {
      1'000'000,          1'234'567, std::size_t{1} << 32U, (std::size_t{1} << 32U) + 7, ui::List::kMostRows - 3,
      ui::List::kMostRows};
  for (const RoutePopup::Case& each : kLists) {
    for (std::size_t count : counts) {
      // A grid of several kinds lays its lines from the first to a far row, each taking the rows of the kinds that fit.
      if (each.isOfTwoKinds && std::string_view(each.list) == "_cusList2" && count > 2'000'000) continue;
      SCOPED_TRACE(testing::Message() << each.what << ", " << count << " rows");
      RoutePopup far(each, count);
      const std::size_t few = 2 * kLines + count % kLines;
      RoutePopup near(each, few);
      std::mt19937_64 random(count);
      std::vector<std::size_t> rows{0, count / 2};
      for (int i = 0; i < 4; ++i) rows.push_back(random() % (count - 2 * kLines));
      for (std::size_t row : rows) {
        SCOPED_TRACE(row);
        far.list->scrollToRow(row);
        near.list->scrollToRow(kLines + row % kLines);
        expectSameRows(far.shown(row), near.shown(kLines + row % kLines));
      }
      // The last row, and past it, show the end.
      for (std::size_t past : {std::size_t{1}, std::size_t{0}}) {
        far.list->scrollToRow(count - past);
        near.list->scrollToRow(few - past);
        expectSameRows(far.shown(count), near.shown(few));
      }
      far.list->scrollToRow(std::numeric_limits<std::size_t>::max());
      expectSameRows(far.shown(count), near.shown(few));
      EXPECT_EQ(far.stage.differenceFromAnew(), "");
      EXPECT_LT(far.made, 300U);
    }
  }
}

TEST(ListHugeCount, CountsPastWhatAListCanScrollThroughAreRefused) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  const std::size_t counts[] = {
      most, most - 1, most - 1000, std::size_t{1} << 63U, (std::size_t{1} << 63U) - 1, ui::List::kMostRows + 1};
  for (const RoutePopup::Case& each : kLists) {
    RoutePopup popup(each, 40);
    popup.list->scrollToRow(39);
    const auto before = popup.shown(40);
    for (std::size_t count : counts) {
      SCOPED_TRACE(testing::Message() << each.what << ", " << count << " rows");
      try {
        popup.list->setRows({count, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
        ADD_FAILURE() << "setRows took it";
      } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("ui::List::setRows: " + std::to_string(count)), std::string::npos)
            << error.what();
      }
      EXPECT_THROW(popup.list->setRowCount(count), std::invalid_argument);
      // Refused, it shows what it showed.
      expectSameRows(popup.shown(40), before);
    }
    EXPECT_EQ(popup.stage.differenceFromAnew(), "");
  }
}

}  // namespace
