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

namespace {

// A grid of three cells a line with a banner of a kind of its own that takes a whole line every 41st index, from the
// first, of 10,250 rows and of a million, sent to rows near and far: each jump shows its row, in the view, after the
// frames that follow it, whatever the jumps before. The far ones stopped the frame as the window let go of rows it no
// longer held. The catalog's own cells and banners go the same way.
TEST(AVirtualGridOfKinds, ShowsEveryRowItJumpsTo) {
  auto isBanner = [](std::size_t index) -> std::size_t { return index % 41 == 0; };
  auto ofRects = [&](std::size_t index) {
    ui::Prefab row;
    row.insertWithTag("plate", isBanner(index) ? cUI::newRect({.width = 690, .height = 68})
                                               : cUI::newRect({.width = 220, .height = 240}));
    return row;
  };
  auto ofTheCatalog = [&](std::size_t index) {
    return isBanner(index) ? catalog::create("assets.fabs.active.vxDrawView.vxDrawFabs", "createDrawListItem")
                           : catalog::create("assets.fabs.active.fjGeView.fjGeFabs", "createMissionItem");
  };
  std::vector<std::size_t> far = {37, 40, 124, 1000, 2051, 5000, 4101, 9964};
  for (std::size_t row = 0; row < 10250; row += 131) far.push_back(row);
  const struct {
    const char* what;
    std::size_t count;
    std::function<ui::Prefab(std::size_t)> make;
    std::vector<std::size_t> rows;
  } cases[] = {{"rects", 10'250, ofRects, far},
               {"the catalog's rows", 10'250, ofTheCatalog, {4101, 9964, 37, 5000}},
               {"a million rects", 1'000'000, ofRects, {999'999, 500'001, 3, 777'777, 999'998}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    auto& grid = stage.root()
                     .insertWithTag("grid", cUI::newCusList({.width = 720,
                                                             .height = 1100,
                                                             .x = 375,
                                                             .y = 667,
                                                             .layout = 2,
                                                             .lineCount = 0,
                                                             .columnCount = 3,
                                                             .lineGap = 6,
                                                             .columnGap = 6,
                                                             .topPadding = 10,
                                                             .leftPadding = 15,
                                                             .virtual_ = true}))
                     .as<ui::CusList>();
    std::map<const Object*, std::size_t> filled;
    grid.setRows(
        {each.count, each.make, [&filled](ui::PrefabRoot& row, std::size_t index) { filled[&row] = index; }, isBanner});
    stage.frame();
    const Box view = toStage(grid)(*grid.clipBox());
    for (const std::size_t row : each.rows) {
      grid.scrollToRow(row);
      for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
      const Object* shown = nullptr;
      for (const Owned& alive : grid.children()) {
        if (filled.at(alive.get()) == row) shown = alive.get();
      }
      ASSERT_TRUE(shown) << "row " << row << " is not alive";
      EXPECT_TRUE(toStage(*shown)(shown->bounds()).overlaps(view)) << "row " << row << " is out of the view";
    }
  }
}

}  // namespace

namespace {

// A grid of 10,000 rows whose every index is a kind of its own, one factory's, sent to far rows and back: each frame
// makes about the rows it shows, never those it passes (a jump far on made some 9,000), and shows the row it jumped to.
TEST(AVirtualGridOfAKindPerIndex, MakesOnlyTheRowsNearItsViewOnAFarJump) {
  Stage stage({750, 1334});
  auto& grid = stage.root()
                   .insertWithTag("grid", cUI::newCusList({.width = 720,
                                                           .height = 1100,
                                                           .x = 375,
                                                           .y = 667,
                                                           .layout = 2,
                                                           .columnCount = 3,
                                                           .lineGap = 6,
                                                           .columnGap = 6,
                                                           .virtual_ = true}))
                   .as<ui::CusList>();
  std::size_t made = 0;
  std::map<const Object*, std::size_t> filled;
  auto make = [&made](std::size_t) {
    ++made;
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({.width = 220, .height = 240}));
    return row;
  };
  grid.setRows({10'000, make, [&filled](ui::PrefabRoot& row, std::size_t index) { filled[&row] = index; },
                [](std::size_t index) { return index; }});
  stage.frame();
  for (const std::size_t row : {9'964UL, 5'003UL, 37UL, 9'999UL, 7'321UL}) {
    made = 0;
    grid.scrollToRow(row);
    stage.frame(1 / 60.0F);
    EXPECT_LE(made, 100U) << "rows made by the jump to " << row;
    bool isShown = false;
    for (const Owned& alive : grid.children()) isShown = isShown || filled.at(alive.get()) == row;
    EXPECT_TRUE(isShown) << "row " << row;
  }
}

}  // namespace
