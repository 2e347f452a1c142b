// That a virtual list forgets, of the rows it measured, exactly those that a write since lies in: over random frames of
// the sect battle's damage rows, the rows it measures again are those that a walk keeping nothing finds the writes in,
// and it lays its rows out as a fresh list of the same data does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "support/countedBounds.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
constexpr std::size_t kRows = 120;

/// A part added to each row that counts, by row, how often its bounds are taken: once each time its row is measured.
/// Like the library's kinds, it notes every write.
class CountedPart : public support::CountedBounds {
 public:
  static constexpr KindTraits<CountedPart> kTraits{.addsDrawnState = true, .notesWrites = true};
  static inline std::map<const Object*, int> byRow;

  using CountedBounds::CountedBounds;
  Box bounds() const override {
    ++byRow[parent()];
    return CountedBounds::bounds();
  }
};

/// What the rows show: each row's score and the height of its counted part, which makes the row taller past 54.
struct Data {
  std::vector<std::string> scores = std::vector<std::string>(kRows, "0");
  std::vector<float> heights = std::vector<float>(kRows, 40);
  std::string beside = "00:00";
  float listAlpha = 1;
};

/// The damage rows in a virtual list 600 high, and a text beside it; the rows alive by index.
struct Screen {
  explicit Screen(const Data& data, double offset = 0) {
    LogSink previous = setLogSink([](std::string_view) {});
    besideText = &stage.root().insertWithTag("beside", cUI::newText({.text = data.beside, .size = 20})).as<ui::Text>();
    besideText->x = 375, besideText->y = 1200;
    list = &stage.root()
                .insertWithTag("list",
                               cUI::newCusList({.width = 750, .height = 600, .x = 375, .y = 500, .virtual_ = true}))
                .as<ui::CusList>();
    list->alpha = data.listAlpha;
    auto make = [](std::size_t) {
      ui::Prefab row = catalog::entry(kModule, "createDemageItem").create();
      row.insertWithTag("counted", makeOwned<CountedPart>(Vec{40, 40})).at(600, 26);
      return row;
    };
    auto fill = [this, &data](ui::PrefabRoot& row, std::size_t index) {
      std::erase_if(alive, [&row](const auto& each) { return each.second == &row; });
      alive[index] = &row;
      row.field<ui::Text>("_txt4").setText(data.scores[index]);
      row.child("counted").setHeight(data.heights[index]);
    };
    list->setRows({kRows, make, fill});
    list->scrollTo(kY, offset);
    setLogSink(previous);
  }

  Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  ui::Text* besideText = nullptr;
  std::map<std::size_t, ui::PrefabRoot*> alive;
};

}  // namespace

std::uintptr_t addressOf(const Object* element) { return reinterpret_cast<std::uintptr_t>(element); }

/// The rows that writes to `written` lie in, found with nothing kept: by the rule of which element holds a place, among
/// the list and every element of `rows`, the one that begins nearest at or before each; none where that is the list
/// itself. A place in no row, as the text beside the list, so lies in whichever row begins nearest before it.
std::set<const Object*> rowsHolding(const std::vector<const Object*>& written, const Object& list,
                                    const std::set<const Object*>& rows) {
  std::vector<std::pair<std::uintptr_t, const Object*>> begins = {{addressOf(&list), nullptr}};
  auto walk = [&begins](auto& self, const Object& element, const Object* row) -> void {
    begins.emplace_back(addressOf(&element), row);
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) self(self, *child, row);
    }
  };
  for (const Object* row : rows) walk(walk, *row, row);
  std::set<const Object*> holding;
  for (const Object* element : written) {
    std::uintptr_t nearest = 0;
    const Object* in = nullptr;
    for (const auto& [begin, row] : begins) {
      if (begin <= addressOf(element) && begin >= nearest) nearest = begin, in = row;
    }
    if (in) holding.insert(in);
  }
  return holding;
}

// Each frame writes a few of: a row's score, which keeps its size; its counted part's height, which sizes it; the
// list's own alpha, which lies in none of its rows; the text beside the list, which lies in no row. In the first half
// the list rests at its start, and a frame that measures rows again measures exactly those that the writes since the
// last that did lie in, as the rule finds them among the rows it measured. In the second half, its rows all of one
// height again, the list is also scrolled, making rows and filling those put aside. Every frame that sizes a row, every
// fifth and every one of the second half draws as a fresh list of the same data does, which a row's measure kept past
// a write that sized it would not.
TEST(ListForgetsWrittenRows, AFrameMeasuresAgainExactlyTheRowsWritten) {
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    Data data;
    Screen screen(data);
    CountedPart::byRow.clear();
    for (int settling = 0; settling < 3; ++settling) screen.stage.frame(1 / 60.0F);
    std::string history;
    // The rows whose measures the list keeps, as it measured them, and what was written since it last measured any.
    std::set<const Object*> measured;
    for (const auto& [row, taken] : CountedPart::byRow) measured.insert(row);
    std::vector<const Object*> writtenSince;
    bool isAllMeasured = false;
    for (int frame = 1; frame <= 120; ++frame) {
      // Rows of one height in the second half, as a scrolled list of rows of many places them by its estimates.
      if (frame == 61) {
        std::fill(data.heights.begin(), data.heights.end(), 40);
        for (const auto& [index, row] : screen.alive) row->child("counted").setHeight(40);
      }
      std::vector<std::size_t> aliveIndices;
      for (const auto& [index, row] : screen.alive) aliveIndices.push_back(index);
      const bool scrolls = frame > 60 && below(4) == 0;
      bool sizes = false;
      if (scrolls) {
        const double to = static_cast<double>(below(3'000)) + 0.37;
        screen.list->scrollTo(kY, to);
        history += " scroll to " + std::to_string(to);
      }
      for (std::size_t action = below(5); action-- > 0;) {
        const std::size_t index = aliveIndices[below(aliveIndices.size())];
        ui::PrefabRoot& row = *screen.alive.at(index);
        const std::size_t kind = below(7);
        switch (frame > 60 && kind == 2 ? 0 : kind) {
          case 0:
          case 1: {
            data.scores[index] = std::to_string(random() % 100'000);
            auto& score = row.field<ui::Text>("_txt4");
            score.setText(data.scores[index]);
            writtenSince.push_back(&score);
            history += " score of " + std::to_string(index);
            break;
          }
          case 2:
            data.heights[index] = 20 + static_cast<float>(below(80));
            row.child("counted").setHeight(data.heights[index]);
            sizes = true;
            history += " height of " + std::to_string(index);
            break;
          case 3:
          case 4:
            data.listAlpha = data.listAlpha == 1 ? 0.75F : 1;
            screen.list->alpha = data.listAlpha;
            writtenSince.push_back(screen.list);
            history += " the list's alpha";
            break;
          default:
            data.beside = std::to_string(random() % 60) + ":" + std::to_string(random() % 60);
            screen.besideText->setText(data.beside);
            writtenSince.push_back(screen.besideText);
            history += " beside";
        }
      }
      SCOPED_TRACE("frame " + std::to_string(frame) + ":" + history);
      history += " |";
      CountedPart::byRow.clear();
      const DrawList drawn = screen.stage.frame(1 / 60.0F);
      // A frame that places no rows, as one that draws a text written in a row alone, measures none: the writes are
      // taken in the next that does. One after a row was sized, or after a fresh stage was made, measures them all.
      std::set<const Object*> measuredNow;
      for (const auto& [row, taken] : CountedPart::byRow) {
        if (taken > 0) measuredNow.insert(row);
      }
      if (frame > 60 || sizes || isAllMeasured) {
        measured = measuredNow, writtenSince.clear();
      } else if (!measuredNow.empty()) {
        EXPECT_EQ(measuredNow, rowsHolding(writtenSince, *screen.list, measured))
            << "other rows were measured again than those written";
        measured.insert(measuredNow.begin(), measuredNow.end()), writtenSince.clear();
      }
      // Making a fresh stage writes more than the list can tell apart, so that it measures all its rows in the next.
      const bool compares = sizes || frame > 60 || frame % 5 == 0;
      isAllMeasured = sizes || compares;
      if (!compares) continue;
      Screen fresh(data, screen.list->scrollOffset(kY));
      ASSERT_TRUE(drawn == fresh.stage.frame()) << "the list draws otherwise than a fresh one";
    }
  }
}
