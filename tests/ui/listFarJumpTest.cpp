// A virtual list of the sect battle's damage rows jumped far and back, at offsets of no round number, whose filler
// writes into rows it filled before, the list's own fields, and frees rows: over random sequences, under a plain, a
// mirrored and a turned holder, every row alive stands where a layout that measures every row anew puts it after the
// row before, and every frame is what its tree draws anew.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
constexpr std::size_t kRows = 3'000;

/// Where the rows alive stand against a layout that keeps nothing: each row's line, measured anew, begins where the
/// line before it, measured anew, ends. The first row that doesn't, named, or "".
std::string misplacedRow(const ui::List& list) {
  const ui::ListLayout layout = list.rowLayout();
  const Axis axis = layout.axis;
  auto rows = list.children();
  auto cornerOf = [&](const Object& row, const ui::ListLayout::Measure& measure) {
    return Vec{row.x, row.y}[axis] - measure.cell[axis] * 0.5F + measure.middle[axis];
  };
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const ui::ListLayout::Measure before = layout.measure(*rows[row - 1]), now = layout.measure(*rows[row]);
    const float step = cornerOf(*rows[row], now) - cornerOf(*rows[row - 1], before);
    const float wanted = before.cell[axis] + layout.gap[axis];
    if (std::abs(step - wanted) > 0.01F) {
      return "row " + std::to_string(row) + " of " + std::to_string(rows.size()) + " stands " + std::to_string(step) +
             " after the one before, which measures " + std::to_string(wanted);
    }
  }
  return "";
}

/// What the rows show: a score, and the height of a plate, which makes a row taller past 54.
struct Data {
  std::vector<std::string> scores = std::vector<std::string>(kRows, "0");
  std::vector<float> heights = std::vector<float>(kRows, 40);
};

/// What the filler does besides filling its row, as a frame asks: writes into another row alive, filled before, its
/// plate's height and its score; writes the list's alpha, or its offset where it is, or a text beside the list, which
/// lies in no row; frees another row alive.
struct Asides {
  int writeOthers = 0, writeList = 0, freeOthers = 0;
};

/// The damage rows in a virtual list in a holder that mirrors or turns it, or neither; the rows alive by index.
struct Screen {
  Screen(Data& data, Asides& asides, std::mt19937& random, float xScale, float rotation)
      : data(data), asides(asides), random(random) {
    LogSink previous = setLogSink([](std::string_view) {});
    beside = &stage.root().insertWithTag("beside", cUI::newText({.text = "0", .size = 20})).as<ui::Text>();
    beside->x = 375, beside->y = 1300;
    holder = &stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder->x = 375, holder->y = 667, holder->xScale = xScale, holder->rotation = rotation;
    list = &holder->insertWithTag("list", cUI::newCusList({.width = 750, .height = 1100, .virtual_ = true}))
                .as<ui::CusList>();
    auto make = [](std::size_t) {
      ui::Prefab row = catalog::entry(kModule, "createDemageItem").create();
      row.insertWithTag("plate", cUI::newRect({.width = 40, .height = 40})).at(600, 26);
      return row;
    };
    list->setRows({kRows, make, [this](ui::PrefabRoot& row, std::size_t index) { fill(row, index); }});
    setLogSink(previous);
  }

  void show(ui::PrefabRoot& row, std::size_t index) {
    row.field<ui::Text>("_txt4").setText(data.scores[index]);
    row.child("plate").setHeight(data.heights[index]);
  }
  /// A row alive, at random: of those inserted into the list, which the one being filled is not yet.
  ui::PrefabRoot& anyRow() {
    return static_cast<ui::PrefabRoot&>(*list->children()[random() % list->children().size()]);
  }
  void fill(ui::PrefabRoot& row, std::size_t index) {
    indexOf[&row] = index;
    show(row, index);
    if (list->children().empty()) return;
    if (asides.writeOthers > 0 && random() % 3 == 0) {
      --asides.writeOthers;
      ui::PrefabRoot& other = anyRow();
      const std::size_t at = indexOf.at(&other);
      data.heights[at] = 20 + static_cast<float>(random() % 80) + 0.5F;
      data.scores[at] = std::to_string(random() % 100'000);
      show(other, at);
    }
    if (asides.writeList > 0 && random() % 5 == 0) {
      --asides.writeList;
      if (const unsigned which = random() % 3; which == 0) {
        list->alpha = list->alpha == 1 ? 0.75F : 1;
      } else if (which == 1) {
        list->scrollTo(kY, list->scrollOffset(kY));
      } else {
        beside->setText(std::to_string(random() % 60));
      }
    }
    if (asides.freeOthers > 0 && random() % 7 == 0) {
      --asides.freeOthers;
      anyRow().removeSelf();
    }
  }

  Data& data;
  Asides& asides;
  std::mt19937& random;
  Stage stage{{750, 1334}};
  ui::Text* beside = nullptr;
  Group* holder = nullptr;
  ui::CusList* list = nullptr;
  /// The index each row was last filled for.
  std::map<const Object*, std::size_t> indexOf;
};

}  // namespace

// Each frame jumps far (to the end, to the start, or to an offset anywhere), scrolls a little or stays, and may write
// or free a row alive between frames; its fills write into rows filled before, in the same frame or an earlier one,
// into the list's own fields, and free rows. A row whose measure the list kept past a write that sized it stands off
// its place.
TEST(AListJumpedFar, PlacesEveryRowAsItsRowsMeasureNow) {
  struct Holder {
    const char* what;
    float xScale, rotation;
  };
  for (const Holder& holder : {Holder{"upright", 1, 0}, Holder{"mirrored", -1, 0}, Holder{"turned", 1, 90}}) {
    for (const unsigned seed : {1U, 2U, 3U}) {
      SCOPED_TRACE(std::string(holder.what) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
      Data data;
      for (float& height : data.heights) height = 20 + static_cast<float>(below(80));
      Asides asides;
      Screen screen(data, asides, random, holder.xScale, holder.rotation);
      screen.stage.frame();
      std::string history;
      for (int frame = 1; frame <= 60; ++frame) {
        const double range = screen.list->scrollRange(kY);
        switch (below(6)) {
          case 0:
            screen.list->scrollTo(kY, range);
            history += " to the end";
            break;
          case 1:
            screen.list->scrollTo(kY, 0);
            history += " to the start";
            break;
          case 2:
          case 3: {
            const double to = static_cast<double>(below(static_cast<std::size_t>(range))) + 0.37;
            screen.list->scrollTo(kY, to);
            history += " to " + std::to_string(to);
            break;
          }
          case 4: {
            const double by = static_cast<double>(below(300)) - 150.25;
            screen.list->scrollTo(kY, std::clamp(screen.list->scrollOffset(kY) + by, 0.0, range));
            history += " by " + std::to_string(by);
            break;
          }
          default:
            history += " stays";
        }
        if (below(3) == 0 && !screen.list->children().empty()) {
          ui::PrefabRoot& row = screen.anyRow();
          const std::size_t index = screen.indexOf.at(&row);
          data.heights[index] = 20 + static_cast<float>(below(80));
          screen.show(row, index);
          history += " height of " + std::to_string(index);
        }
        if (below(8) == 0 && !screen.list->children().empty()) {
          ui::PrefabRoot& row = screen.anyRow();
          history += " freed " + std::to_string(screen.indexOf.at(&row));
          row.removeSelf();
        }
        asides = {static_cast<int>(below(4)), static_cast<int>(below(3)), below(4) == 0 ? 1 : 0};
        SCOPED_TRACE("frame " + std::to_string(frame) + ":" + history);
        history += " |";
        screen.stage.frame(1 / 60.0F);
        ASSERT_EQ(misplacedRow(*screen.list), "");
        ASSERT_EQ(screen.stage.differenceFromAnew(), "");
        for (const Owned& row : screen.list->children()) {
          const std::size_t index = screen.indexOf.at(row.get());
          ASSERT_EQ(row->as<ui::PrefabRoot>().field<ui::Text>("_txt4").text(), data.scores[index]) << "row " << index;
        }
      }
    }
  }
}

// A filler that frees the holder of the list it fills, in the middle of a far jump: the jump ends there, and nothing
// that the list kept of its rows is reached again.
TEST(AListJumpedFar, EndsWhereItsFillerFreesWhatHoldsIt) {
  Data data;
  Asides asides;
  std::mt19937 random(7);
  Screen screen(data, asides, random, 1, 0);
  screen.stage.frame();
  std::size_t fills = 0;
  bool isJumping = false;
  screen.list->setRows({kRows, [](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); },
                        [&](ui::PrefabRoot& row, std::size_t index) {
                          row.field<ui::Text>("_txt4").setText(std::to_string(index));
                          if (isJumping && ++fills == 5) screen.holder->removeSelf();
                        }});
  screen.stage.frame(1 / 60.0F);
  screen.list->scrollTo(kY, screen.list->scrollRange(kY) - 0.37);
  isJumping = true;
  screen.stage.frame(1 / 60.0F);
  EXPECT_EQ(fills, 5U);
  EXPECT_EQ(screen.stage.root().findChild<Object>("holder"), nullptr);
  EXPECT_EQ(screen.stage.differenceFromAnew(), "");
}
