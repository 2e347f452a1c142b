// `scrollToRow` shows the line of the row asked for where the first line shows at the start, in lists and grids,
// virtual or not, of one kind of row or several, of rows alike or of unlike lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// A list of `options` on a stage of its own, which knows the index that each of its rows was last filled for.
struct Listed {
  Listed(ui::CusListOptions options, bool isVirtual) : stage({750, 1334}) {
    options.virtual_ = isVirtual;
    list = &stage.root().insertWithTag("list", cUI::newCusList(options)).as<ui::CusList>();
    list->x = 15, list->y = 200;
  }
  /// Rows that `make` builds, and that `fill`, if given, sizes for the index they are filled for.
  void setRows(std::size_t count, const std::function<ui::Prefab(std::size_t)>& make,
               const std::function<std::size_t(std::size_t)>& kindOf,
               const std::function<void(ui::PrefabRoot&, std::size_t)>& fill) {
    list->setRows({count, make,
                   [this, fill](ui::PrefabRoot& row, std::size_t index) {
                     filled[&row] = index;
                     if (fill) fill(row, index);
                   },
                   kindOf});
  }
  const Object* rowOf(std::size_t index) const {
    for (const Owned& row : list->children()) {
      if (filled.at(row.get()) == index) return row.get();
    }
    return nullptr;
  }
  /// Where row `index` stands on the stage along the list, if it is alive.
  std::optional<float> placeOf(std::size_t index) const {
    const Object* row = rowOf(index);
    return row ? std::optional<float>(toStage(*row)(Vec{}).y) : std::nullopt;
  }
  /// The top of the line of row `index` on the stage: the least of the tops of the rows that stand from the same
  /// place along the list.
  float lineTopOf(std::size_t index) const {
    const float at = *placeOf(index);
    float top = at;
    for (const Owned& row : list->children()) {
      if (std::abs(toStage(*row)(Vec{}).y - at) < 0.5F) top = std::min(top, toStage(*row)(row->bounds()).top);
    }
    return top;
  }

  Stage stage;
  ui::CusList* list = nullptr;
  std::map<const Object*, std::size_t> filled;
};

// Each list, virtual and with all its rows made, is scrolled to rows near its start and far on, asked as its rows are
// set or later: the row stands where it stands in the list of all its rows made, whose offset is where its line starts,
// and, in a list of rows that show within their boxes, its line's top is where the first line's top was at the start.
TEST(AListScrolledToARow, ShowsItsLineWhereTheFirstShowsAtTheStart) {
  struct Case {
    const char* what;
    ui::CusListOptions options;
    std::size_t count;
    std::function<ui::Prefab(std::size_t)> make;
    std::function<std::size_t(std::size_t)> kindOf;
    std::function<void(ui::PrefabRoot&, std::size_t)> fill;
    std::vector<std::size_t> rows;
    /// Whether its rows show only within their boxes, so that a line's top is that of its rows.
    bool isWithinBoxes;
  };
  // A grid of mission cells, as many a line as fit, three, with a banner of its own kind that takes a whole line every
  // 41st index.
  auto isBanner = [](std::size_t index) -> std::size_t { return index % 41 == 40; };
  auto grid = [&](std::size_t index) {
    return isBanner(index) ? catalog::create("assets.fabs.active.vxDrawView.vxDrawFabs", "createDrawListItem")
                           : catalog::create("assets.fabs.active.fjGeView.fjGeFabs", "createMissionItem");
  };
  auto cells = [](std::size_t) { return catalog::create("assets.fabs.active.fjGeView.fjGeFabs", "createMissionItem"); };
  // Messages of unlike lengths, as a chat's that wrap onto more lines.
  auto message = [](std::size_t) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({.width = 500, .height = 40}));
    return row;
  };
  auto writeMessage = [](ui::PrefabRoot& row, std::size_t index) {
    row.child<Object>("plate").setHeight(40 + static_cast<float>(index * 37 % 5) * 30);
  };
  const ui::CusListOptions inGrid{.width = 720, .height = 900, .layout = 2, .lineGap = 10};
  const ui::CusListOptions inChat{.width = 600, .height = 900, .lineGap = 6};
  const Case cases[] = {
      {"a grid of two kinds", inGrid, 3000, grid, isBanner, nullptr, {37, 40, 124, 1000, 2500, 3, 0, 81}, false},
      {"a grid of one kind", inGrid, 3000, cells, nullptr, nullptr, {37, 40, 124, 1000, 2500, 3, 0}, false},
      {"a list of unlike lengths", inChat, 2000, message, nullptr, writeMessage, {37, 40, 124, 1000, 1900, 3, 0}, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Listed virtual_(each.options, true), allMade(each.options, false);
    for (Listed* listed : {&virtual_, &allMade}) {
      listed->setRows(each.count, each.make, each.kindOf, each.fill);
      listed->stage.frame();
    }
    const float firstLine = virtual_.lineTopOf(0);
    for (const std::size_t row : each.rows) {
      for (Listed* listed : {&virtual_, &allMade}) {
        // Asked as the rows are set, as a list opened at a row is, or later.
        if (row % 2 == 1) listed->setRows(each.count, each.make, each.kindOf, each.fill);
        listed->list->scrollToRow(row);
        listed->stage.frame(1 / 60.0F);
        ASSERT_TRUE(listed->placeOf(row)) << "row " << row << " is not alive";
        if (each.isWithinBoxes) {
          EXPECT_NEAR(listed->lineTopOf(row), firstLine, 0.5F) << "row " << row;
        }
      }
      EXPECT_NEAR(*virtual_.placeOf(row), *allMade.placeOf(row), 0.5F) << "row " << row;
    }
  }
}

}  // namespace
