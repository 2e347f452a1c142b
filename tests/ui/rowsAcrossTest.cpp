// Where a list stands its rows across it, as a controller fills, refills and scrolls it.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/delayView.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;
using support::CapturedLog;

/// A row whose texts, pictures and visibility a controller writes: a plate of its own size; a name centred on its
/// anchor; a number from the left; a tag whose plate it sizes; a note that wraps; an icon of missing art; a red dot
/// that shows on some rows.
ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newRect({.width = 300, .height = 80}));
  row.insertWithTag("_txtName", cUI::newText({.size = 24})).at(0, -20);
  row.insertWithTag("_txtCount", cUI::newText({.size = 20})).at(-140, 20, ui::Left);
  auto tagPlate = row.insertWithTag("imgTagBg", cUI::newSprite9Image({"assets/missing/tag.png", {8, 8, 8, 8}}));
  tagPlate.at(100, -20).sized(100, 30);
  row.insertWithTag("_txtTag", cUI::newText({.size = 18, .change_comp = tagPlate, .change_w = 1, .change_ow = 60}))
      .at(100, -20);
  row.insertWithTag("_txtNote", cUI::newText({.size = 20, .width = 280})).at(0, 45, ui::Top);
  row.insertWithTag("_imgIcon", cUI::newImage("assets/missing/icon.png")).at(170, 0);
  row.insertWithTag("_imgRed", cUI::newImage("assets/missing/redDot.png")).at(160, -35).hidden();
  return row;
}

/// Names of 2 to 12 Chinese characters and numbers of 1 to 8 digits, their lengths running down the list from
/// `shift`; every fourth row has a note of four lines, and every other its red dot.
ui::RowSource rowsWritten(std::size_t count, std::size_t shift) {
  return {count, makeRow, [shift](ui::PrefabRoot& row, std::size_t index) {
            const std::size_t turn = index + shift;
            std::string name, number(1 + turn * 3 % 8, '7'), note = turn % 4 == 0 ? std::string(60, 'w') : "ok";
            for (std::size_t at = 0; at < 2 + turn * 5 % 11; ++at) name += "龙";
            row.field<ui::Text>("_txtName").setText(name);
            row.field<ui::Text>("_txtCount").setText(number);
            row.field<ui::Text>("_txtTag").setText(name + name);
            row.field<ui::Text>("_txtNote").setText(note);
            row.field("_imgRed").isVisible = turn % 2 == 0;
            row.field<display::Image>("_imgIcon").path = turn % 3 == 0 ? "assets/missing/big/icon.png" : "assets/x.png";
          }};
}

/// What is wrong with where the rows near the view stand: a row off its column across the list (against the first row
/// of its column, in the lines that are full), or, in a list of one row a line, a line that doesn't start where the
/// one before it ends, the line gap on. A list that is not virtual leaves the rows far from its view where they were.
std::string faultsOf(const ui::List& list) {
  const ui::ListLayout layout = list.rowLayout();
  const Axis along = layout.axis, side = across(along);
  const Box view = list.box();
  std::vector<const Object*> rows;
  for (const Owned& row : list.children()) {
    const float start = (along == kX ? row->x : row->y) + list.childOrigin()[along];
    if (start > (along == kX ? view.left : view.top) - 400 && start < (along == kX ? view.right : view.bottom) + 400) {
      rows.push_back(row.get());
    }
  }
  if (rows.size() < 2) return "too few rows near the view";
  const std::size_t columns = std::max<std::size_t>(1, layout.capacity(*rows.front()));
  std::ostringstream faults;
  auto at = [](const Object& row, Axis axis) { return axis == kX ? row.x : row.y; };
  for (std::size_t row = columns; row < rows.size() / columns * columns; ++row) {
    const float off = at(*rows[row], side) - at(*rows[row % columns], side);
    if (std::abs(off) > 0.01F) faults << "row " << row << " stands " << off << " off its column; ";
  }
  if (columns == 1) {
    for (std::size_t row = 1; row < rows.size(); ++row) {
      ui::ListLayout::Measure before = layout.measure(*rows[row - 1]), measure = layout.measure(*rows[row]);
      const float end = at(*rows[row - 1], along) + before.middle[along] + before.shown[along] / 2;
      const float start = at(*rows[row], along) + measure.middle[along] - measure.shown[along] / 2;
      if (std::abs(start - end - layout.gap[along]) > 0.01F)
        faults << "row " << row << " begins " << start - end << "; ";
    }
  }
  return faults.str();
}

struct Kind {
  const char* what;
  std::function<Owned()> make;
};

Owned cusList(ui::CusListOptions options) {
  options.width = 700, options.height = 600;
  return cUI::newCusList(options);
}

const Kind kKinds[] = {
    {"a column from the left", [] { return cusList({.layout = 0, .hAlign = 0, .lineGap = 6}); }},
    {"a column from the left, not virtual", [] { return cusList({.layout = 0, .hAlign = 0, .virtual_ = false}); }},
    {"a centred column", [] { return cusList({.layout = 0, .hAlign = 1, .virtual_ = true}); }},
    {"a centred column, not virtual", [] { return cusList({.layout = 0, .hAlign = 1, .lineGap = 4}); }},
    {"a column from the right", [] { return cusList({.layout = 0, .hAlign = 2, .virtual_ = true}); }},
    {"a row that scrolls sideways, centred", [] { return cusList({.layout = 1, .scrollType = 0, .vAlign = 1}); }},
    {"a row that scrolls sideways, from the top",
     [] { return cusList({.layout = 1, .scrollType = 0, .vAlign = 0, .virtual_ = true}); }},
    {"rows of two, centred", [] { return cusList({.layout = 2, .hAlign = 1, .columnCount = 2, .virtual_ = true}); }},
    {"rows of two, from the left, not virtual", [] { return cusList({.layout = 2, .hAlign = 0, .columnCount = 2}); }},
    {"columns of three, sideways",
     [] { return cusList({.layout = 3, .scrollType = 0, .vAlign = 1, .lineCount = 3, .virtual_ = true}); }},
    {"as many as fit", [] { return cusList({.layout = 1, .hAlign = 1, .columnGap = 10, .virtual_ = true}); }},
    {"a table view", [] { return cUI::newDelayTableView({.width = 700, .height = 600}); }},
    {"a delayed scroll view", [] { return cUI::newDelayScrollView({.width = 700, .height = 600}); }},
};

// In every kind of list, centring or not, across or along, in lines of one or several, virtual or not, rows of one
// maker stand in line across the list whatever words, art and red dots the controller gives them: filled, filled
// again with other words, and scrolled. Along the list each takes the room that its note needs.
TEST(RowsAcross, StandInLineInEveryKindOfListWhateverTheControllerWrites) {
  CapturedLog quiet;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    layout::ScopedScreen screen({750, height});
    Stage stage({750, static_cast<float>(height)});
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.what) + " at 750x" + std::to_string(static_cast<int>(height)));
      auto& list = stage.root().insertWithTag("list", kind.make()).as<ui::List>();
      list.x = 375, list.y = 0.5F * static_cast<float>(height);
      list.setRows(rowsWritten(60, 0));
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << "filled";
      list.setRows(rowsWritten(60, 5));
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << "filled again";
      const Axis along = list.rowLayout().axis;
      list.scrollTo(along, list.scrollRange(along) / 2);
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << "scrolled halfway";
      list.scrollTo(along, list.scrollRange(along));
      stage.frame();
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << "scrolled to the end";
      stage.root().removeChildren();
    }
  }
}

// A row with a note of four lines takes more room along a column than one with a word, and a name that grows moves
// neither its own row nor the next across: the row's place follows only what its words need along the list.
TEST(RowsAcross, AlongAListARowTakesTheRoomThatItsWordsNeed) {
  CapturedLog quiet;
  Stage stage({750, 1334});
  auto& list = stage.root().insertWithTag("list", cusList({.layout = 0, .hAlign = 1})).as<ui::List>();
  list.setRows(rowsWritten(8, 0));
  stage.frame();
  const ui::ListLayout layout = list.rowLayout();
  const float tall = layout.measure(*list.children()[0]).cell.y, short_ = layout.measure(*list.children()[1]).cell.y;
  EXPECT_GT(tall, short_ + 40);
  const float x = list.children()[1]->x;
  list.children()[1]->as<ui::PrefabRoot>().field<ui::Text>("_txtName").setText(std::string(60, 'W'));
  stage.frame();
  EXPECT_EQ(list.children()[1]->x, x);
  EXPECT_EQ(list.children()[2]->x, x);
}

// The pawnshop's message list, filled by its controller with rows whose senders' names run from 1 to 28 letters,
// filled again and scrolled, keeps every message in line at both heights.
TEST(RowsAcross, ThePawnshopsMessagesStandInLineWhateverTheirSenders) {
  constexpr std::string_view kModule = "assets.fabs.active.masterPawnshopView.otherViewFabs";
  CapturedLog quiet;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    layout::ScopedScreen screen({750, height});
    Stage stage({750, static_cast<float>(height)});
    ui::Prefab view = catalog::create(kModule, "createLeaveMsgView");
    auto& list = view.field<ui::List>("_dTableView");
    view.at(375, 0.5 * height);
    std::move(view).insertInto(stage.root(), "messages");
    for (std::size_t shift : {0, 7}) {
      list.setRows({40, [&](std::size_t) { return catalog::create(kModule, "createLeaveMsgItem"); },
                    [shift](ui::PrefabRoot& row, std::size_t index) {
                      row.field<ui::Text>("_txtName").setText(std::string(1 + (index + shift) * 9 % 28, 'M'));
                      row.field<ui::RichText>("_rtxtCharacter").setText(std::to_string(index * 1234567 % 99999));
                    }});
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << height << " filled from " << shift;
      list.scrollTo(kY, list.scrollRange(kY) / 3);
      stage.frame();
      EXPECT_EQ(faultsOf(list), "") << height << " scrolled, filled from " << shift;
    }
  }
}

// A row whose module states its corner and no width across the list takes the list's item size from that corner, in
// its own units as it is scaled: scaled or not, its corner stands at its cell's, and the next cell begins where it
// ends.
TEST(RowsAcross, ARowWhoseCornerIsStatedFillsItsCellWhateverItsScale) {
  constexpr std::string_view kModule = "active.znqGiftBoxView.znqGiftBoxViewFabs";
  for (const float scale : {1.0F, 0.5F, 2.0F, 0.8F}) {
    SCOPED_TRACE("rows scaled " + std::to_string(scale));
    Stage stage({750, 1334});
    // Two columns of cells 300 wide, from the list's left: at 0 and at 300.
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600,
                                                             .height = 700,
                                                             .itemWidth = 300,
                                                             .itemHeight = 100,
                                                             .x = 375,
                                                             .y = 667,
                                                             .layout = 2,
                                                             .columnCount = 2}))
                     .as<ui::List>();
    list.setRows({4, [&](std::size_t) { return catalog::create(kModule, "createTaskItem"); },
                  [scale](ui::PrefabRoot& row, std::size_t /*index*/) { row.xScale = row.yScale = scale; }});
    stage.frame();
    ASSERT_GE(list.children().size(), 2U);
    // The row's origin is its stated corner.
    EXPECT_NEAR(list.children()[0]->x, 0, 0.01);
    EXPECT_NEAR(list.children()[1]->x, 300, 0.01);
  }
}

}  // namespace
