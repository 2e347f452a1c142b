// Two catalog screens on one stage, their lists given other rows, one scrolled past its end, dragged, left, written and
// let go: each frame is what the trees draw anew, upright, turned and mirrored.
#include <gtest/gtest.h>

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

constexpr std::string_view kYamen = "assets.fabs.common.commonYamen",
                           kTrade = "assets.fabs.active.tradeView.businessViewFabs";

ui::RowSource rowsOf(std::size_t count, std::string_view module, std::string_view factory) {
  return {count, [module, factory](std::size_t) { return catalog::create(module, factory); },
          [](ui::PrefabRoot&, std::size_t) {}};
}

TEST(AListGivenOtherRowsScrolledPastItsEndAndDragged, DrawsEachFrameAsTheTreesDoAnew) {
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
    auto isAsDrawnAnew = [&](float seconds) {
      const DrawList drawn = stage.frame(seconds);
      ++frames;
      return ::testing::AssertionResult(difference(drawn, drawnAnew(stage)).empty())
             << "frame " << frames << ": " << difference(drawn, drawnAnew(stage));
    };
    table.setRows(rowsOf(31, kYamen, "createThreeSendListItem"));
    list.setRows(rowsOf(31, kTrade, "createRzItem"));
    list.scrollTo(kY, 1e6);
    ASSERT_TRUE(isAsDrawnAnew(0));
    list.drag({-24.25F, -85.53F});
    ASSERT_TRUE(isAsDrawnAnew(3));
    ASSERT_TRUE(isAsDrawnAnew(0.26F));
    if (auto* options = dynamic_cast<ui::CusList*>(&list)) options->lineGap = 18;
    ASSERT_TRUE(isAsDrawnAnew(1 / 30.0F));
    list.letGo();
    ASSERT_TRUE(isAsDrawnAnew(0.26F));
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(isAsDrawnAnew(1 / 60.0F));
  }
}

}  // namespace
