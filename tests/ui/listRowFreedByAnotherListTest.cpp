// A row freed by the row filler of another list, in the same frame but after its own list's update: that list draws
// all its rows till its next update measures them, then only those near its view. Each frame is what the trees draw
// anew, and what the search of writes keeps is what a walk of the tree now finds, at rest and after writes in rows near
// the view and far from it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "display/searchSteps.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/list.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;
using support::frameChanges::foundUnlikeTheWalk;

ui::Prefab nameRow(std::size_t index) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newRect({.width = 600, .height = 60, .fillColor = {60, 90, 160}}));
  row.insertWithTag("_txtName", cUI::newText({.text = "row " + std::to_string(index), .size = 22}));
  return row;
}

TEST(ARowFreedByAnotherListsFiller, LeavesTheSearchAsAWalkFindsItAndEachFrameAsDrawnAnew) {
  // The list that loses a row is first in the tree, so its update comes before the filler that frees it.
  for (const bool isFillerVirtual : {false, true}) {
    SCOPED_TRACE(isFillerVirtual ? "the filler's list virtual" : "the filler's list holding all its rows");
    Stage stage({750, 1334});
    auto& names = stage.root()
                      .insertWithTag("names", cUI::newCusList({.width = 700, .height = 400, .x = 375, .y = 300}))
                      .as<ui::CusList>();
    auto& gifts =
        stage.root()
            .insertWithTag("gifts", cUI::newCusList(
                                        {.width = 700, .height = 400, .x = 375, .y = 900, .virtual_ = isFillerVirtual}))
            .as<ui::CusList>();
    auto& countdown =
        stage.root().insertWithTag("countdown", cUI::newText({.text = "00:10", .size = 24})).as<ui::Text>();
    countdown.y = 1250;
    names.setRows({40, nameRow});
    gifts.setRows({3, nameRow});
    stage.frame(1 / 60.0F);
    // A frame that finds its write by a search, which the comparison of the whole tree then keeps.
    countdown.setText("00:09");
    stage.frame(1 / 60.0F);
    ASSERT_LT(ElementFrame::SearchSteps::childrenSearched(names).size(), names.children().size())
        << "the rows far from the view are not drawn";
    bool isFreed = false;
    gifts.setRows({12, nameRow, [&](ui::PrefabRoot& /*row*/, std::size_t /*index*/) {
                     if (!std::exchange(isFreed, true)) Owned freed = names.children().back()->detach();
                   }});
    auto isAsAWalkAndDrawnAnew = [&](const char* what) {
      const DrawList drawn = stage.frame(1 / 60.0F);
      const std::string unlike = foundUnlikeTheWalk(stage);
      const std::string differs = difference(drawn, drawnAnew(stage));
      return ::testing::AssertionResult(unlike.empty() && differs.empty()) << what << ": " << unlike << differs;
    };
    EXPECT_TRUE(isAsAWalkAndDrawnAnew("the frame whose filler frees a row"));
    ASSERT_TRUE(isFreed);
    EXPECT_TRUE(isAsAWalkAndDrawnAnew("the frame that measures the rows left"));
    EXPECT_LT(ElementFrame::SearchSteps::childrenSearched(names).size(), names.children().size());
    EXPECT_TRUE(isAsAWalkAndDrawnAnew("a frame at rest"));
    auto nameOf = [&](std::size_t index) -> ui::Text& {
      return names.children()[index]->as<ui::PrefabRoot>().field<ui::Text>("_txtName");
    };
    nameOf(30).setText("far from the view");
    EXPECT_TRUE(isAsAWalkAndDrawnAnew("a row far from the view written"));
    nameOf(1).setText("near the view");
    EXPECT_TRUE(isAsAWalkAndDrawnAnew("a row in the view written"));
  }
}

}  // namespace
