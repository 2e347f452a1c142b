// Frames found to differ from what a new stage draws of the same trees on the catalog's screens, where a list's or a
// scroll view's options, or the art behind a stand-in, were written after the list was filled: each step is framed and
// compared with the trees drawn anew.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "catalog/catalog.hpp"
#include "support/frameChanges.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// Rows that a controller gives a list: as many of one factory.
ui::RowSource rowsOf(std::string_view module, std::string_view factory, std::size_t count) {
  return {count, [module, factory](std::size_t /*index*/) { return catalog::create(module, factory); }};
}

/// A frame, and where it differs from the trees drawn anew.
std::string framed(Stage& stage) {
  const DrawList& drawn = stage.frame(1 / 60.0F);
  return difference(drawn, drawnAnew(stage));
}

/// A scroll view that a controller puts into a row: a line of text over a tall panel.
ScrollView& insertView(Group& into) {
  auto& view = into.insertWithTag("inner", cUI::newScrollView({.width = 200, .height = 60})).as<ScrollView>();
  view.insertWithTag("words", cUI::newText({.text = "in view"})).y = 30;
  view.insertWithTag("tall", cUI::newRect({.width = 180, .height = 240})).y = 40;
  return view;
}

// A list drew only the rows near its view, and its rows moved meanwhile, as another layout or item width places them;
// then it drew them all, its clip taken away, and compared only those written since. A row moved back to where it
// stood when it was last compared was taken for one that had not changed, and its commands were copied from where the
// frame before drew it elsewhere. So was a row's own view disabled while the row didn't show. A stand-in fitted again,
// after a touch measured another picture in the same place, took the size of what now lies on it, where its drawn
// state still held the old one.
TEST(AFrameAfterOptionsWrittenToAFilledList, IsWhatTheTreesDrawAnew) {
  struct Case {
    const char* what;
    const char* module;
    const char* factory;
    /// The steps, given the screen on the stage, each ending in a frame.
    std::vector<std::function<void(Stage&, ui::PrefabRoot&)>> steps;
  };
  constexpr const char* kBuyBuff = "common.BuyBuffViewFabs";
  constexpr const char* kYanwutan = "active.opYanwutanView.mainViewFabs";
  constexpr const char* kBwDraw = "active.bwDrawView.bwDrawFabs";
  const Case cases[] = {
      {"rows laid across while clipped, then shown unclipped and laid along again",
       kBuyBuff,
       "createBuyBuffView",
       {[](Stage&, ui::PrefabRoot& view) {
          view.field<ui::CusList>("_cusList").setRows(rowsOf(kBuyBuff, "createBuyBuffItem", 6));
        },
        [](Stage&, ui::PrefabRoot&) {},
        [](Stage&, ui::PrefabRoot& view) {
          auto& list = view.field<ui::CusList>("_cusList");
          list.scrollTo(kY, 789);
          list.drag({0, -20});
          list.itemWidth = 100;
          list.virtual_ = false;
          list.layout = 1;
        },
        [](Stage&, ui::PrefabRoot& view) { view.field<ui::CusList>("_cusList").maskDisabled = true; },
        [](Stage&, ui::PrefabRoot& view) { view.field<ui::CusList>("_cusList").layout = 0; }}},
      {"rows given an item width while clipped, shown unclipped, and given their own width again",
       kBwDraw,
       "createPreItem2",
       {[](Stage&, ui::PrefabRoot& item) {
          auto& list = item.field<ui::CusList>("_CusListBook");
          list.virtual_ = false;
          list.setRows(rowsOf(kBwDraw, "createClueItem", 6));
          list.scrollTo(kY, 45.9);
        },
        [](Stage&, ui::PrefabRoot& item) { item.field<ui::CusList>("_CusListBook").itemWidth = 400; },
        [](Stage&, ui::PrefabRoot& item) { item.field<ui::CusList>("_CusListBook").maskDisabled = true; },
        [](Stage&, ui::PrefabRoot& item) { item.field<ui::CusList>("_CusListBook").itemWidth = Num(); }}},
      {"a row's own view scrolled while the list is clipped, and disabled as its rows show unclipped",
       kYanwutan,
       "createPlayerItem",
       {[](Stage&, ui::PrefabRoot& item) {
          auto& list = item.field<ui::CusList>("_cusList2");
          list.setRows(rowsOf(kYanwutan, "createRankViewItem", 18));
          list.drag({0, -20});
          list.letGo();
        },
        [](Stage&, ui::PrefabRoot& item) {
          auto& row = static_cast<Group&>(*item.field<ui::CusList>("_cusList2").children()[6]);
          insertView(row.child<Group>("_gRank"));
        },
        [](Stage&, ui::PrefabRoot& item) { item.field<ui::CusList>("_cusList2").maskDisabled = false; },
        [](Stage&, ui::PrefabRoot& item) {
          auto& row = static_cast<Group&>(*item.field<ui::CusList>("_cusList2").children()[6]);
          row.child<Group>("_gRank").child<ScrollView>("inner").scrollTo(kY, 19.3);
        },
        [](Stage&, ui::PrefabRoot& item) { item.field<ui::CusList>("_cusList2").maskDisabled = true; },
        [](Stage&, ui::PrefabRoot& item) {
          auto& list = item.field<ui::CusList>("_cusList2");
          list.layout = 0;
          auto& row = static_cast<Group&>(*list.children()[6]);
          row.child<Group>("_gRank").child<ScrollView>("inner").verticalScrollDisabled = true;
          list.scrollTo(kY, 738);
        }}},
      {"a stand-in behind a container given another picture and its own again, a finger down and the container's "
       "anchor moved",
       "gamelib.gNewUIFabs",
       "createAssistItem",
       {[](Stage&, ui::PrefabRoot& item) { item.child<Image>("imgBg").path = "icon/a.png"; },
        [](Stage& stage, ui::PrefabRoot& item) {
          item.child<Image>("imgBg").path = "x/knob.png";
          stage.touch(Touch::began, {300, 400});
          item.child<Object>("container").anchorY = 0.487334F;
          item.child<Image>("imgBg").path = "icon/a.png";
        }}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    ui::PrefabRoot& screen = catalog::create(each.module, each.factory).insertInto(stage.root(), "screen");
    screen.x = 200, screen.y = 300;
    stage.frame();
    for (std::size_t step = 0; step < each.steps.size(); ++step) {
      each.steps[step](stage, screen);
      EXPECT_EQ(framed(stage), "") << "step " << step;
    }
  }
}

/// A list of the catalog without its mask, scrolled by `scroll` and asked for its rows again, whose row filler gives it
/// its mask back as the list fills them in the frame, under upright, mirrored and turned holders: each frame is what
/// the tree draws anew, and the first row stays where it showed.
void rowFillerGivesTheMaskBack(void (*scroll)(ui::CusList& list)) {
  constexpr const char* kBatchUse = "gamelib.gNewUIFabs2";
  const std::pair<const char*, std::pair<float, float>> holders[] = {
      {"upright", {0, 1}}, {"mirrored", {0, -1}}, {"turned", {90, 1}}};
  for (const auto& [what, turn] : holders) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 300, holder.rotation = turn.first, holder.xScale = turn.second;
    ui::PrefabRoot& screen = catalog::create(kBatchUse, "createPropBatchUse").insertInto(holder, "screen");
    auto& list = screen.child<Group>("gItems").child<ui::CusList>("_cl_prop");
    bool givesMaskBack = false;
    list.setRows({40, [](std::size_t /*index*/) { return catalog::create(kBatchUse, "createPropBatchUseItem"); },
                  [&](ui::PrefabRoot& row, std::size_t index) {
                    row.findChild<ui::Label>("_txt_name")->setText("item " + std::to_string(index));
                    if (std::exchange(givesMaskBack, false)) list.maskDisabled = false;
                  }});
    list.maskDisabled = true;
    EXPECT_EQ(framed(stage), "");
    scroll(list);
    EXPECT_EQ(framed(stage), "");
    const float rowShows = list.childOrigin().y + list.children()[0]->y;
    givesMaskBack = true;
    list.setRowCount(40);
    for (const char* frame : {"the frame that fills the rows", "the frame after", "the next"}) {
      EXPECT_EQ(framed(stage), "") << frame;
      EXPECT_EQ(list.childOrigin().y + list.children()[0]->y, rowShows) << frame;
    }
  }
}

// A list without its mask, held scrolled by a finger, was asked for its rows again, and its row filler gave it its mask
// back as the list filled them in the frame: it was virtual from the next frame on. Its rows had been placed from their
// base and the origin scrolled the rest, where a virtual list placed them from its offset; yet it didn't place them
// again, and its drawn state didn't hold where its rows were placed from. So the tree put the rows by the offset away
// from where they showed, and the frame after kept what they drew from the origin before.
TEST(AListWhoseRowFillerGivesItsMaskBack, DrawsItsRowsWhereTheyShowedAndAsTheTreeDoes) {
  rowFillerGivesTheMaskBack([](ui::CusList& list) { list.drag({0, -20}); });
}

// Scrolled past the first step of the offsets that rows are placed from, the list that turned virtual in its fill kept
// its rows where they were placed from that step while its origin took the step a virtual list last placed its rows
// from, which it never did: its rows stood 4,096 px from where they showed, and the frame differed from the tree drawn
// anew. Now a list that turns virtual takes its rows as its window where they were placed, and the step with them.
TEST(AListWhoseRowFillerGivesItsMaskBack, DrawsItsRowsWhereTheyShowedScrolledPastAStep) {
  rowFillerGivesTheMaskBack([](ui::CusList& list) { list.scrollTo(kY, 5000); });
}

/// The row that stands at the start of a list's view, along its axis: its name, and where it shows.
std::pair<std::string, float> rowAtViewStart(const ui::CusList& list) {
  const Axis axis = list.rowLayout().axis;
  std::pair<std::string, float> found{"", -1e9F};
  for (const Owned& row : list.children()) {
    const float shows = list.childOrigin()[axis] - list.box().corner()[axis] + (axis == kX ? row->x : row->y);
    if (shows <= 0.5F && shows > found.second) {
      found = {std::string(static_cast<const Group&>(*row).findChild<ui::Label>("_txt_name")->text()), shows};
    }
  }
  return found;
}

// A list of the catalog scrolled past the first step of the offsets that rows are placed from, turned virtual, or back
// to not virtual, as a controller may: its options written before it was filled or after, by its row filler in the
// frame that fills its rows, with a finger holding it, with its rows laid along the other axis; under upright,
// mirrored and turned holders. A list that was not virtual took its rows, placed from that step, for a virtual list's
// placed from the step it last placed them from, which it never had, and its frame kept what they drew from the origin
// before; turned back, it held only the rows that had been near its view, for all of them, and fell back to where
// they ended. A list that never was virtual made a row more as it turned so, and one whose rows were laid along the
// other axis kept its lines and how far it had moved its offset along with them, showing another row where it was
// scrolled to. Each frame is what the tree draws anew; a list that is not virtual holds all its rows, and where a step
// neither scrolls the list nor lays its rows otherwise, the row at the start of its view stays where it showed.
TEST(AListTurnedVirtualOrBackPastAStep, DrawsAsTheTreeDoesAndShowsWhatItShowed) {
  constexpr const char* kBatchUse = "gamelib.gNewUIFabs2";
  constexpr std::size_t kRows = 40;
  /// What a step may ask of the filler: a write it makes as it next fills a row.
  using Write = std::function<void(ui::CusList&)>;
  struct Case {
    const char* what;
    bool isVirtualAsFilled;
    /// Each given the list and where the filler's next write goes, and ending in a frame.
    std::vector<std::function<void(ui::CusList&, Write&)>> steps;
  };
  auto scrolledPastAStep = [](ui::CusList& list, Write&) { list.scrollTo(kY, 5000); };
  auto still = [](ui::CusList&, Write&) {};
  auto turned = [](bool isVirtual) { return [isVirtual](ui::CusList& list, Write&) { list.virtual_ = isVirtual; }; };
  auto turnedAsFilled = [](bool isVirtual) {
    return [isVirtual](ui::CusList& list, Write& write) {
      write = [isVirtual](ui::CusList& filled) { filled.virtual_ = isVirtual; };
      list.setRowCount(kRows);
    };
  };
  const Case cases[] = {
      {"virtual, turned not virtual and back", true, {scrolledPastAStep, turned(false), still, turned(true), still}},
      {"written not virtual before it was filled, then turned virtual",
       false,
       {scrolledPastAStep, still, turned(true), still, [](ui::CusList& list, Write&) { list.scrollTo(kY, 5100); }}},
      {"turned virtual by its filler, and back",
       false,
       {scrolledPastAStep, turnedAsFilled(true), still, turnedAsFilled(false), still}},
      {"turned virtual with a finger holding it",
       false,
       {scrolledPastAStep,
        [](ui::CusList& list, Write&) {
          list.drag({0, -20});
          list.virtual_ = true;
        },
        [](ui::CusList& list, Write&) {
          list.drag({0, -20});
        },
        [](ui::CusList& list, Write&) { list.letGo(); }, turned(false), still}},
      {"turned not virtual with its rows laid across, then along and virtual again",
       true,
       {scrolledPastAStep,
        [](ui::CusList& list, Write&) {
          list.virtual_ = false;
          list.scrollType = 0;
          list.layout = 1;
        },
        [](ui::CusList& list, Write&) {
          list.scrollType = 1;
          list.layout = 0;
        },
        turned(true), still}},
      {"turned virtual as its rows are laid across, then along again",
       false,
       {scrolledPastAStep,
        [](ui::CusList& list, Write&) {
          list.virtual_ = true;
          list.scrollType = 0;
          list.layout = 1;
        },
        still,
        [](ui::CusList& list, Write&) {
          list.scrollType = 1;
          list.layout = 0;
        },
        scrolledPastAStep, turned(false), still}},
  };
  const std::pair<const char*, std::pair<float, float>> holders[] = {
      {"upright", {0, 1}}, {"mirrored", {0, -1}}, {"turned", {90, 1}}};
  for (const Case& each : cases) {
    for (const auto& [how, turn] : holders) {
      SCOPED_TRACE(std::string(each.what) + ", " + how);
      Stage stage({750, 1334});
      auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.x = 375, holder.y = 300, holder.rotation = turn.first, holder.xScale = turn.second;
      ui::PrefabRoot& screen = catalog::create(kBatchUse, "createPropBatchUse").insertInto(holder, "screen");
      auto& list = screen.child<Group>("gItems").child<ui::CusList>("_cl_prop");
      Write write;
      list.virtual_ = each.isVirtualAsFilled;
      list.setRows({kRows, [](std::size_t /*index*/) { return catalog::create(kBatchUse, "createPropBatchUseItem"); },
                    [&](ui::PrefabRoot& row, std::size_t index) {
                      row.findChild<ui::Label>("_txt_name")->setText("item " + std::to_string(index));
                      if (Write now = std::exchange(write, nullptr)) now(list);
                    }});
      EXPECT_EQ(framed(stage), "");
      for (std::size_t step = 0; step < each.steps.size(); ++step) {
        const double offsets[] = {list.scrollOffset(kX), list.scrollOffset(kY)};
        const ui::ListLayout layout = list.rowLayout();
        const std::pair<std::string, float> shown = rowAtViewStart(list);
        each.steps[step](list, write);
        const bool isVirtual = list.virtual_ && !list.maskDisabled;
        EXPECT_EQ(framed(stage), "") << "step " << step;
        if (!isVirtual && (!list.virtual_ || list.maskDisabled)) {
          EXPECT_EQ(list.children().size(), kRows) << "step " << step;
        }
        if (list.scrollOffset(kX) == offsets[kX] && list.scrollOffset(kY) == offsets[kY] &&
            list.rowLayout() == layout) {
          EXPECT_EQ(rowAtViewStart(list), shown) << "step " << step;
        }
      }
    }
  }
}

/// Rows of a plate of one of three heights, a name and a button.
ui::RowSource plates(std::size_t count) {
  auto make = [](std::size_t index) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 50 + static_cast<float>(index % 3) * 20);
    row.insertWithTag("name", cUI::newText());
    row.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Get"})).at(100, 0);
    return row;
  };
  auto fill = [](ui::PrefabRoot& row, std::size_t index) {
    row.child<ui::Text>("name").setText(std::to_string(index));
  };
  return {count, make, fill};
}

// A virtual list scrolled past its end and taken back had found where its lines start, their pitch and the rows in a
// line along the axis of its first frame, and kept them when a `scrollType` of 0 laid its lines along the other: its
// rows went sideways from where the lines down it had started, and the frame after put them elsewhere again. That
// frame is the first of a new stage, where nothing is written since: it differed from the last of the stage the trees
// left. Upright, mirrored, and turned and mirrored, as a game's sideways panel is.
TEST(AVirtualListGivenOptionsThatLayItsLinesOtherwise, DrawsThemAsItsNextFramesDo) {
  const std::pair<const char*, std::function<void(ui::CusList&)>> options[] = {
      {"scrolling sideways", [](ui::CusList& list) { list.scrollType = 0; }},
      {"rows that wrap, two a line, sideways",
       [](ui::CusList& list) { list.layout = 2, list.columnCount = 2, list.scrollType = 0; }},
  };
  const std::pair<const char*, std::pair<float, float>> holders[] = {
      {"upright", {0, 1}}, {"mirrored", {0, -1}}, {"turned and mirrored", {90, -1}}};
  const support::frameChanges::Art art(4);
  for (const auto& [what, write] : options) {
    for (const auto& [held, turn] : holders) {
      SCOPED_TRACE(std::string(what) + ", " + held);
      auto stage = std::make_unique<Stage>(Vec{750, 1334});
      auto& holder = stage->root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.x = 600, holder.y = 400, holder.rotation = turn.first, holder.xScale = turn.second;
      auto& list = holder.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .virtual_ = true}))
                       .as<ui::CusList>();
      list.setRows(plates(12));
      EXPECT_EQ(framed(*stage), "");
      list.scrollTo(kY, 1904);
      EXPECT_EQ(framed(*stage), "");
      write(list);
      const DrawList left = stage->frame();
      EXPECT_EQ(difference(left, drawnAnew(*stage)), "");
      auto next = std::make_unique<Stage>(stage->size());
      next->root().insertWithTag("holder", holder.detach());
      stage = std::move(next);
      EXPECT_EQ(difference(stage->frame(), left), "") << "the new stage's first frame";
      EXPECT_EQ(framed(*stage), "");
    }
  }
}

}  // namespace
