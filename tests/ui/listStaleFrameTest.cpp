// Two catalog screens on one stage, their lists given other rows, one scrolled past its end, dragged, left, written and
// let go: each frame is what the trees draw anew, upright, turned and mirrored.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

// The rows' makers keep views of these names rather than copies, which holds because string
// literals last as long as the program.
constexpr std::string_view kYamen = "assets.fabs.common.commonYamen",
                           kTrade = "assets.fabs.active.tradeView.businessViewFabs";

// Each row comes from the same factory whatever its index, and the filler does nothing, so a row
// used again needs no rewriting and rows of one factory differ only in where they stand. The maker
// captures views, so the text behind both names must outlive the list.
ui::RowSource rowsOf(std::size_t count, std::string_view module, std::string_view factory) {
  return {count, [module, factory](std::size_t) { return catalog::create(module, factory); },
          [](ui::PrefabRoot&, std::size_t) {}};
}

TEST(AListGivenOtherRowsScrolledPastItsEndAndDragged, DrawsEachFrameAsTheTreesDoAnew) {
  // An xScale of 0 is no scale but a mark: the screens then go straight on the root, with no
  // holder between.
  struct Case {
    const char* what;
    float rotation, xScale;
  };
  for (const Case& each : {Case{"on the root", 0, 0}, Case{"upright", 0, 1}, Case{"turned", 30, 1},
                           Case{"turned and mirrored", 90, -1}, Case{"mirrored", 0, -1}}) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    Group& holder = each.xScale == 0 ? stage.root() : stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    if (each.xScale != 0) holder.rotation = each.rotation, holder.xScale = each.xScale;
    // Mirroring turns x into -x, off the stage; moved by the stage's width, an unrotated 100 lands
    // at 650.
    if (each.xScale < 0) holder.x = 750;
    ui::PrefabRoot& choice = catalog::create(kYamen, "createChoiceSerPlayer").insertInto(holder, "choice");
    ui::PrefabRoot& record = catalog::create(kTrade, "createCityRecordView").insertInto(holder, "record");
    ui::place(choice, stage.size());
    ui::place(record, stage.size());
    auto& table = choice.field<ui::List>("_dTableView");
    auto& list = record.field<ui::List>("_CusListView");
    table.setRows(rowsOf(2, kYamen, "createOpServantListItem"));
    list.setRows(rowsOf(33, kTrade, "createGoodItem2"));
    stage.frame();
    int frames = 0;
    // Returns a result instead of asserting, since a fatal assertion can only return from a
    // function that gives void; the callers assert, so the first frame that differs ends the test.
    auto isAsDrawnAnew = [&](float seconds) {
      const DrawList drawn = stage.frame(seconds);
      ++frames;
      return ::testing::AssertionResult(difference(drawn, drawnAnew(stage)).empty())
             << "frame " << frames << ": " << difference(drawn, drawnAnew(stage));
    };
    // Both lists change rows and one is scrolled with no frame between, so the new rows, the new
    // count and the offset all meet in one frame.
    table.setRows(rowsOf(31, kYamen, "createThreeSendListItem"));
    list.setRows(rowsOf(31, kTrade, "createRzItem"));
    // Far past any end: 31 rows would have to be over 32,000 high each to reach it.
    list.scrollTo(kY, 1e6);
    ASSERT_TRUE(isAsDrawnAnew(0));
    // The drag stays held through the next three frames, the gap's change among them, until letGo.
    list.drag({-24.25F, -85.53F});
    ASSERT_TRUE(isAsDrawnAnew(3));
    ASSERT_TRUE(isAsDrawnAnew(0.26F));
    if (auto* options = dynamic_cast<ui::CusList*>(&list)) options->lineGap = 18;
    ASSERT_TRUE(isAsDrawnAnew(1 / 30.0F));
    list.letGo();
    ASSERT_TRUE(isAsDrawnAnew(0.26F));
    // Five frames were checked before these, so a failure here names frame 6 to 25.
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(isAsDrawnAnew(1 / 60.0F));
  }
}

// The same screens and steps, varied at random as a game might take them: rows given of either kind and any count, an
// offset asked for past either end, drags of any length, gaps written, let go, each frame of any of the steps' times.
TEST(AListGivenOtherRowsScrolledPastItsEndAndDragged, DrawsEachFrameAsTheTreesDoAnewWhateverItsStepsAre) {
  constexpr float kTimes[] = {0, 3, 0.26F, 1 / 30.0F, 1 / 60.0F};
  // The turn goes by seed % 4 and the mirroring by seed % 3, so 24 seeds meet each of the 12 pairs
  // twice: seed 6 is turned by 30 and mirrored.
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Gives 0 to count - 1, so count must not be 0.
    auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    auto between = [&random](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    Stage stage({750, 1334});
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    const float rotations[] = {0, 0, 30, 90};
    holder.rotation = rotations[seed % 4];
    holder.xScale = seed % 3 == 0 ? -1 : 1;
    if (holder.xScale < 0) holder.x = 750;
    ui::PrefabRoot& choice = catalog::create(kYamen, "createChoiceSerPlayer").insertInto(holder, "choice");
    ui::PrefabRoot& record = catalog::create(kTrade, "createCityRecordView").insertInto(holder, "record");
    ui::place(choice, stage.size());
    ui::place(record, stage.size());
    auto& table = choice.field<ui::List>("_dTableView");
    auto& list = record.field<ui::List>("_CusListView");
    table.setRows(rowsOf(2, kYamen, "createOpServantListItem"));
    list.setRows(rowsOf(33, kTrade, "createGoodItem2"));
    stage.frame();
    for (int step = 1; step <= 40; ++step) {
      switch (pick(8)) {
        case 0:
          // The count may be 0, which empties the list while its offset or drag may still stand.
          table.setRows(rowsOf(pick(40), kYamen, pick(2) ? "createThreeSendListItem" : "createOpServantListItem"));
          break;
        case 1:
          list.setRows(rowsOf(pick(40), kTrade, pick(2) ? "createRzItem" : "createGoodItem2"));
          break;
        case 2:
          list.scrollTo(kY, pick(3) == 0 ? 1e6 : between(-200, 3000));
          break;
        // Two of the eight picks drag, and nothing lets go between them unless case 6 comes up.
        case 3:
        case 4:
          list.drag({between(-40, 40), between(-120, 120)});
          break;
        case 5:
          if (auto* options = dynamic_cast<ui::CusList*>(&list)) options->lineGap = between(0, 30);
          break;
        case 6:
          list.letGo();
          break;
        // No step at all: the frame only lets time pass.
        default:
          break;
      }
      const DrawList drawn = stage.frame(kTimes[pick(std::size(kTimes))]);
      ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << "step " << step;
    }
  }
}

}  // namespace
