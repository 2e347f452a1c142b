#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;
using support::CapturedLog;

/// Which row a list was given, by the object that holds it.
using Made = std::map<const Object*, std::size_t>;

ui::RowSource plates(std::size_t count, Vec size, Made& made) {
  return {count, [size, &made](std::size_t index) {
            ui::Prefab row;
            row.insertWithTag("plate", cUI::newRect({size.x, size.y}));
            made[&row.root()] = index;
            return row;
          }};
}

const Object* rowMadeFor(const ui::List& list, std::size_t index, const Made& made) {
  for (const Owned& row : list.children()) {
    if (auto found = made.find(row.get()); found != made.end() && found->second == index) return row.get();
  }
  return nullptr;
}

/// Where a row lies in its list's own coordinates.
Box placeOf(const ui::List& list, const Object& row) {
  Box box = row.transform()(row.bounds());
  return Box::at(box.corner() + list.childOrigin(), box.size());
}

/// How much of a row lies within a list's paddings along an axis, against how much of it could.
float shownShare(const ui::List& list, const Object& row, Axis axis) {
  Box box = list.box(), place = placeOf(list, row);
  Box view{box.left + list.leftPadding, box.top + list.topPadding, box.right - list.rightPadding,
           box.bottom - list.bottomPadding};
  float from = axis == kX ? std::max(view.left, place.left) : std::max(view.top, place.top);
  float to = axis == kX ? std::min(view.right, place.right) : std::min(view.bottom, place.bottom);
  return std::max(0.0F, to - from) / std::min(view.size()[axis], place.size()[axis]);
}

/// Scrolls as far as the list lets it, along both axes, until nothing moves any more.
void scrollToTheEnd(ui::List& list) {
  list.update(0);
  for (int step = 0; step < 40; ++step) {
    Vec before{static_cast<float>(list.scrollOffset(kX)), static_cast<float>(list.scrollOffset(kY))};
    for (Axis axis : {kX, kY}) list.scrollTo(axis, list.scrollRange(axis));
    list.update(0);
    if (before == Vec{static_cast<float>(list.scrollOffset(kX)), static_cast<float>(list.scrollOffset(kY))}) return;
  }
}

void collectLists(Object& object, std::vector<ui::List*>& lists) {
  if (auto* list = dynamic_cast<ui::List*>(&object)) lists.push_back(list);
  if (Group* group = object.asGroup()) {
    for (const Owned& child : group->children()) collectLists(*child, lists);
  }
}

TEST(ListLayouts, LinesFollowOneAnotherAlongTheAxisThatScrolls) {
  struct Case {
    int layout, scrollType, count;
    bool maskDisabled;
    Vec second, fourth;  ///< where the second and the fourth of 100-square rows go in a list 300 square
  };
  const Case cases[] = {
      {2, 1, 2, false, {100, 0}, {100, 100}}, {3, 0, 2, false, {0, 100}, {100, 100}},
      {2, 1, 4, false, {100, 0}, {0, 100}},   {1, 1, 0, false, {100, 0}, {0, 100}},
      {3, 1, 0, false, {100, 0}, {0, 100}},   {0, 0, 0, false, {0, 100}, {100, 0}},
      {2, 0, 0, false, {0, 100}, {100, 0}},   {3, 1, 2, false, {100, 0}, {100, 100}},
      {1, 1, 0, true, {100, 0}, {300, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << each.layout << ", scrollType " << each.scrollType << ", count "
                                    << each.count << (each.maskDisabled ? ", unmasked" : ""));
    Owned owned = cUI::newCusList({.width = 300,
                                   .height = 300,
                                   .layout = each.layout,
                                   .scrollType = each.scrollType,
                                   .lineCount = each.count,
                                   .columnCount = each.count,
                                   .maskDisabled = each.maskDisabled});
    auto& list = owned->as<ui::CusList>();
    Made made;
    list.setRows(plates(12, {100, 100}, made));
    list.update(0);
    auto cornerOf = [&](std::size_t index) {
      return placeOf(list, *rowMadeFor(list, index, made)).corner() - list.box().corner();
    };
    EXPECT_EQ(cornerOf(0), (Vec{0, 0}));
    EXPECT_EQ(cornerOf(1), each.second);
    EXPECT_EQ(cornerOf(3), each.fourth);
  }
}

/// A list at rest places nothing again, so whatever changes must still move the rows it moves.
TEST(ListLayouts, ARowThatChangesMovesThoseAfterIt) {
  struct Case {
    const char* what;
    std::function<void(ui::CusList&)> change;
    float thirdRowY;  ///< of its corner, from the list's top
  };
  const Case cases[] = {
      {"nothing", [](ui::CusList&) {}, 100},
      {"the first row's height", [](ui::CusList& list) { list.children()[0]->setHeight(70); }, 120},
      {"the first row's scale", [](ui::CusList& list) { list.children()[0]->yScale = 2; }, 150},
      {"the first row's plate, within it",
       [](ui::CusList& list) { list.children()[0]->asGroup()->children()[0]->setHeight(90); }, 140},
      {"the third row, moved by hand", [](ui::CusList& list) { list.children()[2]->y += 33; }, 100},
      {"the offset", [](ui::CusList& list) { list.scrollTo(kY, 10); }, 90},
      {"a row before it taken out", [](ui::CusList& list) { list.children()[1]->removeSelf(); }, 100},
  };
  for (const auto& [what, change, thirdRowY] : cases) {
    Owned made = cUI::newCusList({.width = 100, .height = 100});
    auto& list = made->as<ui::CusList>();
    for (int i = 0; i < 4; ++i) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({40, 50}));
      std::move(row).insertInto(list, "row");
    }
    list.update(0);
    change(list);
    list.update(0);
    EXPECT_EQ(placeOf(list, *list.children()[2]).top - list.box().top, thirdRowY) << what;
  }
}

TEST(ListLayouts, RowsStandStillWhereverAListComesToRest) {
  struct Case {
    const char* what;
    ui::CusListOptions options;
    std::function<ui::Prefab(std::size_t)> make;
  };
  // Rows whose edges lie off whole units, as most rows' do, so that a row's size depends on where it is measured.
  auto plate = [](std::size_t) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({97.31, 61.77})).at(0.37, 0.21);
    return row;
  };
  auto application = [](std::size_t) {
    return catalog::create("assets.fabs.common.commonTeamFabs", "createApplyItem");
  };
  const Case cases[] = {
      {"a column", {.width = 650, .height = 847, .layout = 0, .scrollType = 1, .virtual_ = true}, application},
      {"a row", {.width = 700, .height = 100, .layout = 1, .scrollType = 0, .virtual_ = true}, plate},
      {"lines of three",
       {.width = 320, .height = 500, .layout = 2, .scrollType = 1, .columnCount = 3, .virtual_ = true},
       plate},
      {"columns of two",
       {.width = 600, .height = 140, .layout = 3, .scrollType = 0, .lineCount = 2, .virtual_ = true},
       plate},
  };
  for (const auto& [what, options, make] : cases) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    auto& list = stage.root().insertWithTag("list", cUI::newCusList(options)).as<ui::CusList>();
    list.x = 375;
    list.y = 667;
    list.setRows({400, make});
    stage.frame();
    const Axis axis = options.scrollType.value() == 1 ? kY : kX;
    const double range = list.scrollRange(axis);
    ASSERT_GT(range, 5000);
    int moving = 0;
    for (int step = 0; step < 540; ++step) {
      list.scrollTo(axis, range * std::fmod(step * 0.6180339887, 1.0));
      stage.frame();
      DrawList still = stage.frame();
      moving += still != stage.frame() || still != stage.frame();
    }
    EXPECT_EQ(moving, 0) << "of 540 offsets";
  }
}

TEST(ListLayouts, AFieldWhoseRowLeavesOrServesAnotherIndexGivesUpTheKeyboard) {
  struct Case {
    float rowHeight, wheel;
    bool keeps;
  };
  // A wheel of 200 takes the first row out, and the list gives its object to a row that comes in at the bottom.
  for (auto [rowHeight, wheel, keeps] :
       {Case{120, 40, true}, Case{120, 200, false}, Case{100, 200, false}, Case{120, 1e4, false}}) {
    SCOPED_TRACE(testing::Message() << "rows " << rowHeight << " high, a wheel of " << wheel);
    const float height = rowHeight;  // for the lambda
    Stage stage({750, 1334});
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600, .height = 600, .virtual_ = true}))
                     .as<ui::CusList>();
    list.x = list.y = 300;
    std::vector<std::string> names(100);
    list.setRows({names.size(),
                  [&](std::size_t) {
                    ui::Prefab row;
                    row.insertWithTag("plate", cUI::newRect({600, height}));
                    row.insertWithTag("_input", cUI::newInputField({.width = 300, .height = 40}));
                    return row;
                  },
                  [&](ui::PrefabRoot& row, std::size_t index) {
                    auto& field = row.field<ui::InputField>("_input");
                    field.setText(names[index]);
                    field.onChange = [&names, &field, index] { names[index] = field.text(); };
                  }});
    stage.frame();
    Vec first = toStage(list.children()[0]->as<ui::PrefabRoot>().field("_input"))(Vec{});
    stage.touch(Touch::began, first);
    stage.touch(Touch::ended, first);
    ASSERT_NE(stage.focus(), nullptr);
    stage.focus()->type("a");
    stage.wheel({300, 300}, kY, wheel);
    stage.frame();
    EXPECT_EQ(stage.focus() != nullptr, keeps);
    if (stage.focus()) stage.focus()->type("b");
    stage.frame();
    EXPECT_EQ(names[0], keeps ? "ab" : "a");
    EXPECT_EQ(std::ranges::count(names, ""), 99) << "another row's data changed";
  }
}

TEST(ListLayouts, TheLastOfFortyServersCanBeSwipedToAndChosen) {
  constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  Stage stage({750, 1334});
  ui::Prefab popup = catalog::create(kRoute, "createRoute");
  popup.at(375, 667);
  popup.field("_gPreCreate").isVisible = false;  // the servers take its place
  auto& servers = popup.field<ui::List>("_cusList2");
  std::vector<std::size_t> chosen;
  servers.setRows({40, [&](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); },
                   [&](ui::PrefabRoot& row, std::size_t index) {
                     row.field<ui::Text>("_txtArea").setText(std::to_string(index + 1) + "服");
                     row.field("_btn1").onTap = [&chosen, index] { chosen.push_back(index); };
                   }});
  std::move(popup).insertInto(stage.root(), "route");
  stage.frame();

  auto lastRow = [&]() -> const ui::PrefabRoot* {
    for (const Owned& row : servers.children()) {
      auto& server = row->as<ui::PrefabRoot>();
      if (server.field<ui::Text>("_txtArea").text() == "40服") return &server;
    }
    return nullptr;
  };
  for (int swipe = 0; swipe < 12; ++swipe) {
    stage.touch(Touch::began, {460, 1050});
    for (int step = 1; step <= 10; ++step) {
      stage.touch(Touch::moved, {460, 1050 - 70.0F * step});
      stage.frame(1 / 60.0F);
    }
    stage.touch(Touch::ended, {460, 350});
    for (int frame = 0; frame < 120; ++frame) stage.frame(1 / 60.0F);
  }
  EXPECT_GT(servers.scrollRange(kY), 0);
  EXPECT_EQ(servers.scrollOffset(kY), servers.scrollRange(kY));
  const ui::PrefabRoot* last = lastRow();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(shownShare(servers, *last, kX), 1);
  EXPECT_EQ(shownShare(servers, *last, kY), 1);

  const Object& button = last->field("_btn1");
  Vec middle = toStage(button)(button.bounds()).centre();
  stage.touch(Touch::began, middle);
  stage.touch(Touch::ended, middle);
  EXPECT_THAT(chosen, testing::ElementsAre(39));
}

TEST(ListLayouts, EveryListOfTheCatalogScrollsItsLastRowIntoView) {
  CapturedLog quiet;
  layout::ScopedScreen screen({750, support::kDesignHeight});
  int checked = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    ui::Prefab tree = entry.create();
    std::vector<ui::List*> lists;
    collectLists(tree.root(), lists);
    for (ui::List* list : lists) {
      SCOPED_TRACE(std::string(entry.module) + " " + std::string(entry.factory) + " " + std::string(list->tag()));
      if (!list->clipBox()) continue;  // a list that neither clips nor scrolls shows every row where it lies
      // Rows of a size that fits the list, as many to a line as it asks for; an item size is the list's own.
      Vec room = list->extent() - Vec{list->leftPadding + list->rightPadding, list->topPadding + list->bottomPadding};
      Vec plate{std::clamp(room.x, 1.0F, 120.0F), std::clamp(room.y, 1.0F, 80.0F)};
      if (auto* cusList = dynamic_cast<ui::CusList*>(list)) {
        Axis across = cusList->scrollType != 0 ? kX : kY;
        int count = cusList->layout == 2   ? cusList->columnCount.get()
                    : cusList->layout == 3 ? cusList->lineCount.get()
                                           : 0;
        float gap = across == kX ? cusList->columnGap : cusList->lineGap;
        if (count > 0) plate[across] = std::clamp((room[across] - gap * (count - 1)) / count, 1.0F, plate[across]);
        plate = {cusList->itemWidth->valueOr(plate.x), cusList->itemHeight->valueOr(plate.y)};
      }
      auto fits = [&](Axis axis) { return std::ceil(std::max(room[axis], 1.0F) / plate[axis]); };
      const auto rows = static_cast<std::size_t>(2 * fits(kX) * fits(kY) + 3);

      Made made;
      list->setRows(plates(rows, plate, made));
      scrollToTheEnd(*list);
      ++checked;
      const Object* last = rowMadeFor(*list, rows - 1, made);
      if (!last) {
        ADD_FAILURE() << "the last row was never made";
        continue;
      }
      EXPECT_GT(shownShare(*list, *last, kX), 0.99F);
      EXPECT_GT(shownShare(*list, *last, kY), 0.99F);
    }
  }
  EXPECT_GT(checked, 500);
}

/// The servers of the route popup, 400 of them, in its list turned into one that is not virtual, as a controller may,
/// or in the demo's list that neither clips nor scrolls. They come from a RowSource, or else are inserted one by one
/// after `alter`, as if they had been made so.
struct Servers {
  static constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  using Alter = std::function<void(ui::PrefabRoot& row, std::size_t index)>;

  explicit Servers(bool clips, const Alter& alter = {}) : stage({750, 1334}) {
    ui::Prefab popup = clips ? catalog::create(kRoute, "createRoute")
                             : catalog::create("assets.fabs.demo.demoFabs", "createCusListView");
    if (clips) {
      popup.at(375, 667);
      popup.field("_gPreCreate").isVisible = false;
    }
    list = &popup.field<ui::CusList>(clips ? "_cusList2" : "_List5");
    list->virtual_ = false;
    auto make = [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); };
    auto fill = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txtArea").setText(std::to_string(index + 1) + "服");
    };
    if (!alter) list->setRows({kCount, make, fill});
    for (std::size_t index = 0; alter && index < kCount; ++index) {
      ui::Prefab row = make(index);
      fill(row.root(), index);
      alter(row.root(), index);
      std::move(row).insertInto(*list, "row");
    }
    std::move(popup).insertInto(stage.root(), "route");
    stage.frame();
  }
  DrawList at(double offset) {
    list->scrollTo(kY, offset);
    stage.frame();
    return stage.frame();
  }

  static constexpr std::size_t kCount = 400;
  Stage stage;
  ui::CusList* list;
};

/// The first row whose box, in the list's coordinates, lies as `where` asks of the list's box.
std::size_t rowWhere(const ui::List& list, const std::function<bool(Box row, Box view)>& where) {
  for (std::size_t row = 0; row < list.children().size(); ++row) {
    if (where(placeOf(list, *list.children()[row]), list.box())) return row;
  }
  ADD_FAILURE() << "no row lies so";
  return 0;
}

TEST(ListsThatAreNotVirtual, AChangedRowShowsAsIfTheListWereMadeWithIt) {
  struct Case {
    const char* where;
    bool clips;
    std::function<bool(Box row, Box view)> lies;
    bool showsAtOnce;  ///< else nothing that shows changes, until the row is scrolled to
  };
  // Rows 72 high, one to a line, 6 apart; the list scrolled to 3,000.
  const Case cases[] = {
      {"in view, below its middle", true, [](Box row, Box view) { return row.top > view.top + 600; }, true},
      {"below the view, past the margin", true, [](Box row, Box view) { return row.top > view.bottom + 200; }, false},
      {"above the view, in the margin", true,
       [](Box row, Box view) { return row.bottom > view.top - 50 && row.bottom <= view.top; }, false},
      {"above the view, past the margin", true, [](Box row, Box view) { return row.bottom > view.top - 400; }, false},
      {"past the box of a list that doesn't clip", false, [](Box row, Box view) { return row.top >= view.bottom; },
       true},
  };
  struct Change {
    const char* what;
    std::function<void(ui::PrefabRoot&)> make;
  };
  const Change changes[] = {
      {"its name", [](ui::PrefabRoot& row) { row.field<ui::Text>("_txtArea").setText("新服"); }},
      {"its button hidden", [](ui::PrefabRoot& row) { row.field("_btn1").isVisible = false; }},
      {"its button twice as high", [](ui::PrefabRoot& row) { row.field("_btn1").yScale = 2; }},
  };
  constexpr double kOffset = 3000;
  for (const auto& [where, clips, lies, showsAtOnce] : cases) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.what) + ", " + where);
      Servers servers(clips);
      const DrawList before = servers.at(kOffset);
      const double offset = servers.list->scrollOffset(kY);
      const std::size_t row = rowWhere(*servers.list, lies);
      change.make(servers.list->children()[row]->as<ui::PrefabRoot>());
      const DrawList after = servers.stage.frame();
      // The same rows, changed before they were first measured, and scrolled to show the same.
      Servers made(clips, [&](ui::PrefabRoot& each, std::size_t index) {
        if (index == row) change.make(each);
      });
      // Draw lists are long: only whether they differ is told.
      EXPECT_TRUE(after == (showsAtOnce ? made.at(offset) : before)) << "the next frame";
      EXPECT_TRUE(!showsAtOnce || after != before) << "the change doesn't show";
      EXPECT_TRUE(servers.at(0) == made.at(0)) << "at the start";
      // Scrolled on through the rows, so that each comes into the margin.
      for (double offset = 0; offset <= 2 * kOffset; offset += 300) servers.at(offset);
      EXPECT_TRUE(servers.stage.frame() == made.at(servers.list->scrollOffset(kY))) << "further on";
    }
  }
}

TEST(ListsThatAreNotVirtual, ARowChangedAboveTheViewMovesNothingThatShowsWhenDraggedBackTo) {
  Servers servers(true);
  servers.at(3000);
  const std::size_t row = rowWhere(*servers.list, [](Box row, Box view) { return row.bottom > view.top - 400; });
  auto hide = [row](ui::PrefabRoot& each, std::size_t index) {
    if (index == row) each.field("_btn1").isVisible = false;
  };
  hide(servers.list->children()[row]->as<ui::PrefabRoot>(), row);
  // A finger that pulls the content down 20 a frame moves every row that shows by 20, as the row comes into view.
  auto topOf = [](const Object& each) { return toStage(each)(each.bounds()).top; };
  servers.stage.touch(Touch::began, {460, 350});
  servers.stage.touch(Touch::moved, {460, 370});
  servers.stage.frame(1 / 60.0F);
  for (int step = 2; step <= 40; ++step) {
    const Object& watched =
        *servers.list->children()[rowWhere(*servers.list, [](Box row, Box view) { return row.top > view.top + 300; })];
    const float before = topOf(watched);
    servers.stage.touch(Touch::moved, {460, 350 + 20.0F * step});
    servers.stage.frame(1 / 60.0F);
    EXPECT_FLOAT_EQ(topOf(watched), before + 20) << "at step " << step;
  }
  servers.stage.touch(Touch::ended, {460, 1150});
  for (int swipe = 0; swipe < 12 && servers.list->scrollOffset(kY) > 0; ++swipe) {
    servers.stage.touch(Touch::began, {460, 350});
    for (int step = 1; step <= 10; ++step) {
      servers.stage.touch(Touch::moved, {460, 350 + 70.0F * step});
      servers.stage.frame(1 / 60.0F);
    }
    servers.stage.touch(Touch::ended, {460, 1050});
    for (int frame = 0; frame < 120; ++frame) servers.stage.frame(1 / 60.0F);
  }
  ASSERT_EQ(servers.list->scrollOffset(kY), 0);
  Servers made(true, hide);
  EXPECT_TRUE(servers.stage.frame() == made.at(0));
}

/// A row that counts the time that passes for it.
class Clock final : public Object {
 public:
  Clock() { setHeight(100); }
  std::string_view kind() const override { return "clock"; }
  void update(float seconds) override { passed += seconds; }
  void draw(const Canvas& /*canvas*/) const override {}

  float passed = 0;
};

TEST(ListsThatAreNotVirtual, TimePassesOnlyForTheRowsNearTheView) {
  Owned owned = cUI::newCusList({.width = 300, .height = 300});
  auto& list = owned->as<ui::CusList>();
  for (int row = 0; row < 100; ++row) list.insertWithTag("row", makeOwned<Clock>());
  auto passed = [&](std::size_t row) { return list.children()[row]->as<Clock>().passed; };
  list.update(1);  // measures every row, and lets a second pass for each
  for (int frame = 0; frame < 3; ++frame) list.update(1);
  list.scrollTo(kY, 5000);
  list.update(1);
  // Rows 0 to 3 lie within 60 of a view 300 high; rows 49 to 53 after the scroll.
  const std::pair<std::size_t, float> rows[] = {{0, 4}, {3, 4}, {4, 1}, {48, 1}, {49, 2}, {53, 2}, {54, 1}, {99, 1}};
  for (auto [row, seconds] : rows) EXPECT_EQ(passed(row), seconds) << "row " << row;
}

/// An element that time moves, counting the updates it is given.
class Ticker final : public Object {
 public:
  std::string_view kind() const override { return "ticker"; }
  void update(float /*seconds*/) override { ++updates; }
  void draw(const Canvas& /*canvas*/) const override {}

  int updates = 0;
};

TEST(ListsThatAreNotVirtual, ARowThatTimeMovesIsUpdatedOnceAsItIsFilledInAFrame) {
  // Far from the view, a row has no update of the frame's own: what it has is that of its filling, with no time passed,
  // so that it shows as it should from its first frame. A row of kinds that time doesn't move has none to have.
  Stage stage({750, 1334});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .x = 375, .y = 667}))
                   .as<ui::CusList>();
  list.setRows({60,
                [](std::size_t) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({300, 100}));
                  row.insertWithTag("ticker", makeOwned<Ticker>());
                  return row;
                },
                [](ui::PrefabRoot&, std::size_t) {}});
  stage.frame(1 / 60.0F);
  auto updates = [&](std::size_t row) { return list.children()[row]->asGroup()->child("ticker").as<Ticker>().updates; };
  const int before = updates(40);
  for (int ask = 1; ask <= 3; ++ask) {
    list.setRowCount(60);
    stage.frame(1 / 60.0F);
    EXPECT_EQ(updates(40), before + ask) << "asked " << ask << " times";
  }
}

TEST(ListsThatAreNotVirtual, AViewFlungInARowNearTheViewCoastsOnWhileTheListRests) {
  // Every kind here notes its writes, so that the list rests between frames but for the row that time moves.
  Stage stage({750, 1334});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667}))
                   .as<ui::CusList>();
  for (int row = 0; row < 40; ++row) {
    Object& made = list.insertWithTag("row", cUI::newGroup());
    made.asGroup()->insertWithTag("plate", cUI::newRect({700, 100}));
  }
  auto& inner =
      list.children()[1]
          ->asGroup()
          ->insertWithTag("view", cUI::newScrollView({.width = 700, .height = 100, .horizontalScrollDisabled = true}))
          .as<ScrollView>();
  inner.insertWithTag("content", cUI::newRect({700, 4000}));
  for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
  for (int step = 0; step < 5; ++step) {
    inner.drag({0, -40});
    stage.frame(1 / 60.0F);
  }
  inner.letGo();
  stage.frame(1 / 60.0F);
  const double letGoAt = inner.scrollOffset(kY);
  for (int frame = 0; frame < 30; ++frame) stage.frame(1 / 60.0F);
  EXPECT_GT(inner.scrollOffset(kY), letGoAt + 100) << "the view stopped when it was let go";
}

TEST(ListsThatAreNotVirtual, RowsFarDownStandWhereTheyShould) {
  // Rows of 100 placed from the content's start would be a float's step of 0.125 off, a million and more down.
  Owned owned = cUI::newCusList({.width = 300, .height = 300});
  auto& list = owned->as<ui::CusList>();
  Made made;
  list.setRows(plates(20'000, {300, 100}, made));
  list.update(0);
  for (double wanted : {1'234'567.3, 1'999'600.7, 40'000.1}) {
    list.scrollTo(kY, wanted);
    list.update(0);
    const double offset = list.scrollOffset(kY);
    const auto first = static_cast<std::size_t>(offset / 100);
    const Object* row = rowMadeFor(list, first, made);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(placeOf(list, *row).top - list.box().top, first * 100.0 - offset, 0.01) << "at " << offset;
  }
}

TEST(ListsThatAreNotVirtual, AfterAJumpRowsStandAndTakeTouchesAsIfAllWerePlacedAgain) {
  // Rows of 100 that listen, in a view 300 high, and jumps each past a step of the offsets that rows are placed from.
  constexpr std::size_t kRows = 20'000;
  Stage stage({750, 1334});
  auto& list = stage.root().insertWithTag("list", cUI::newCusList({.width = 300, .height = 300})).as<ui::CusList>();
  list.x = 375;
  list.y = 667;
  list.setRows({kRows, [](std::size_t) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({300, 100}));
                  row.root().onTap = [] {};
                  return row;
                }});
  stage.frame();
  auto indexOf = [&](const Object* row) -> std::ptrdiff_t {
    auto rows = list.children();
    return std::ranges::find(rows, row, &Owned::get) - rows.begin();
  };
  for (double offset : {1'234'567.25, 20'000.5, 1'999'000.0, 3'000.0, 0.0, 1'000'000.75, 1'004'100.0}) {
    SCOPED_TRACE(offset);
    list.scrollTo(kY, offset);
    stage.frame();
    ASSERT_EQ(list.scrollOffset(kY), offset);
    // No row shows, or could take a touch, but where it belongs.
    for (std::size_t row = 0; row < kRows; ++row) {
      Box place = placeOf(list, *list.children()[row]);
      if (place.bottom <= list.box().top - 60 || place.top >= list.box().bottom + 60) continue;
      EXPECT_NEAR(place.top - list.box().top, row * 100.0 - offset, 0.01) << "row " << row;
    }
    const std::size_t first = static_cast<std::size_t>(offset / 100);
    std::vector<Vec> near;
    for (std::size_t row = first; row < first + 4; ++row)
      near.push_back({list.children()[row]->x, list.children()[row]->y});
    const std::ptrdiff_t touched = indexOf(touchedAt(stage.root(), {375, 667}));
    EXPECT_EQ(touched, static_cast<std::ptrdiff_t>((offset + 150) / 100));
    // Every row placed again where the list stands.
    list.setRowCount(kRows);
    stage.frame();
    ASSERT_EQ(list.scrollOffset(kY), offset);
    for (std::size_t row = first; row < first + 4; ++row) {
      EXPECT_EQ((Vec{list.children()[row]->x, list.children()[row]->y}), near[row - first]) << "row " << row;
    }
    EXPECT_EQ(indexOf(touchedAt(stage.root(), {375, 667})), touched);
  }
}

// A list that is not virtual draws only the rows near its view, which it finds along the axis that it scrolls: past a
// padding of 300 before its first row, the 9 rows of 100 that lie in its view of 900 are all drawn, sideways as
// upright.
TEST(ListsThatAreNotVirtual, DrawEveryRowInViewPastAPaddingAlongTheirAxis) {
  struct Case {
    const char* what;
    ui::CusListOptions options;
    Axis axis;
  };
  const Case cases[] = {
      {"sideways, from a left padding",
       {.width = 900, .height = 100, .layout = 1, .scrollType = 0, .leftPadding = 300},
       kX},
      {"upright, from a top padding", {.width = 100, .height = 900, .topPadding = 300}, kY},
  };
  for (const auto& [what, options, axis] : cases) {
    for (double offset : {0.0, 1000.0, 2000.0}) {
      SCOPED_TRACE(testing::Message() << what << ", scrolled to " << offset);
      Stage stage({1000, 1000});
      auto& list = stage.root().insertWithTag("list", cUI::newCusList(options)).as<ui::CusList>();
      list.x = list.y = 500;
      Made made;
      list.setRows(plates(40, {100, 100}, made));
      stage.frame();
      list.scrollTo(axis, offset);
      const DrawList& drawn = stage.frame();
      const Box view = toStage(list)(list.box());
      std::size_t shown = 0;
      for (const DrawCommand& command : drawn) {
        const auto* quad = std::get_if<DrawQuad>(&command);
        const Box place = quad ? quad->transform(quad->area) : Box();
        shown += quad && place.left >= view.left - 0.5F && place.right <= view.right + 0.5F &&
                 place.top >= view.top - 0.5F && place.bottom <= view.bottom + 0.5F;
      }
      const double inView = offset == 0 ? 6 : 9;  // the padding takes 3 rows' room at the start
      EXPECT_EQ(shown, inView);
    }
  }
}

// Rows that change where their list's content ends, as it stands scrolled to its end, show in the frame that measures
// them as every frame after it shows them: the offset within reach, and the rows that show in view. So a frame with no
// time passing after it draws the same and reads the same offset.
TEST(ListsMeasuredAnew, ShowInTheirFirstFrameWhatTheNextShows) {
  struct Case {
    const char* what;
    Axis axis;
    std::function<ui::List&(Group& root, Made& made)> made;
    std::function<void(ui::List& list)> change;
  };
  // Twelve rows of 70 in a view of 300 that is not virtual, each then half as long.
  auto rowsOf70 = [](Axis axis) {
    return [axis](Group& root, Made& made) -> ui::List& {
      ui::CusListOptions options{.width = 300, .height = 300, .x = 375, .y = 667};
      if (axis == kX) options.layout = 1, options.scrollType = 0;
      auto& list = root.insertWithTag("list", cUI::newCusList(options)).as<ui::CusList>();
      list.setRows(plates(12, axis == kX ? Vec{70, 280} : Vec{280, 70}, made));
      return list;
    };
  };
  auto halved = [](Axis axis) {
    return [axis](ui::List& list) {
      for (const Owned& row : list.children()) {
        Object& plate = *row->asGroup()->children().front();
        (axis == kX ? plate.xScale : plate.yScale) = 0.5F;
      }
    };
  };
  auto oneRowLeft = [](ui::List& list) { list.setRowCount(1); };
  const Case cases[] = {
      {"rows shrunk under a list at its end", kY, rowsOf70(kY), halved(kY)},
      {"rows shrunk under a list at its end, sideways", kX, rowsOf70(kX), halved(kX)},
      {"a virtual list far along, asked for one row of three", kX,
       [](Group& root, Made& made) -> ui::List& {
         ui::Prefab popup = catalog::create("assets.fabs.gamelib.gNewUIFabs2", "createXXFLView");
         popup.at(375, 667);
         auto& list = popup.field<ui::CusList>("_cl_view");
         list.setRows(plates(3, {721, 656}, made));
         std::move(popup).insertInto(root, "popup");
         return list;
       },
       oneRowLeft},
      {"a virtual list far down, asked for one row of three", kY,
       [](Group& root, Made& made) -> ui::List& {
         auto& list =
             root.insertWithTag("list",
                                cUI::newCusList({.width = 300, .height = 300, .x = 375, .y = 667, .virtual_ = true}))
                 .as<ui::CusList>();
         list.setRows(plates(3, {280, 200}, made));
         return list;
       },
       oneRowLeft},
  };
  for (const auto& [what, axis, made, change] : cases) {
    for (const bool bounces : {false, true}) {
      for (const bool framedBetween : {true, false}) {
        SCOPED_TRACE(std::string(what) + (bounces ? ", bouncing" : "") +
                     (framedBetween ? ", a frame after the scroll" : ", in the frame of the scroll"));
        Stage stage({750, 1334});
        Made rows;
        ui::List& list = made(stage.root(), rows);
        list.isBounceEnabled = bounces;
        stage.frame();
        list.scrollTo(axis, 2000);
        if (framedBetween) stage.frame(1 / 60.0F);
        ASSERT_GT(list.scrollOffset(axis), 0) << "scrolled to its end";
        change(list);
        const DrawList measured = stage.frame(1 / 60.0F);
        const double offset = list.scrollOffset(axis);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, list.scrollRange(axis) + (bounces ? list.extent()[axis] / 3 : 0)) << "past its reach";
        EXPECT_TRUE(std::ranges::any_of(list.children(), [&list, along = axis](const Owned& row) {
          return shownShare(list, *row, along) > 0;
        })) << "no row shows";
        // Draw lists are long: only whether they differ is told.
        EXPECT_TRUE(measured == stage.frame(0)) << "a frame with no time passing draws otherwise";
        EXPECT_EQ(list.scrollOffset(axis), offset) << "a frame with no time passing moves the list";
      }
    }
  }
}

TEST(ListLayouts, RowsStandByTheBoxThatTheirOwnFactoryStatesWhenMadeAndWhenUsedAgain) {
  // Three lists side by side measured in turn at each frame: two of rows whose module states the whole box, by two
  // factories of one module, and one of rows that state none. The virtual ones use their rows again as they scroll.
  struct Case {
    const char* factory;  ///< of active.sectBattleView.sectBattleFabs, or none
    bool isVirtual;
    float pitch;
  };
  const Case cases[] = {{"createDemageItem", true, 55},
                        {"createEnemyItem", true, 190},
                        {nullptr, false, 40},
                        {"createEnemyItem", false, 190}};
  Stage stage({750, 1334});
  std::vector<ui::CusList*> lists;
  for (const Case& each : cases) {
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 700, .height = 600, .virtual_ = each.isVirtual}))
                     .as<ui::CusList>();
    const char* factory = each.factory;
    list.setRows({500,
                  [factory](std::size_t) {
                    if (factory) return catalog::create("active.sectBattleView.sectBattleFabs", factory);
                    ui::Prefab row;
                    row.insertWithTag("plate", cUI::newRect({300, 40}));
                    return row;
                  },
                  [](ui::PrefabRoot&, std::size_t) {}});
    lists.push_back(&list);
  }
  for (double offset : {0.0, 2000.0, 5000.0, 300.0}) {
    for (ui::CusList* list : lists) list->scrollTo(kY, offset);
    stage.frame();
    for (std::size_t which = 0; which < lists.size(); ++which) {
      SCOPED_TRACE(std::string(cases[which].factory ? cases[which].factory : "a plain row") + " at " +
                   std::to_string(offset));
      const ui::CusList& list = *lists[which];
      // The rows wholly in view, one after another.
      std::vector<float> tops;
      for (const Owned& row : list.children()) {
        Box place = placeOf(list, *row);
        if (place.top >= list.box().top && place.bottom <= list.box().bottom) tops.push_back(place.top);
      }
      ASSERT_GE(tops.size(), 2U);
      for (std::size_t row = 1; row < tops.size(); ++row) {
        EXPECT_NEAR(tops[row] - tops[row - 1], cases[which].pitch, 0.01) << "row " << row << " in view";
      }
    }
  }
}

TEST(DelayView, CentresItsRows) {
  Owned made = cUI::newDelayTableView({654, 100});
  auto& view = made->as<ui::List>();
  Object& row = view.insertWithTag("row", cUI::newRect({630, 65}));
  view.update(0);
  EXPECT_EQ(view.childOrigin().x + row.x, 0);
}

/// A virtual list of 100 rows in a box of 700x100, whose filler keeps every row it fills, as a controller keeps the
/// rows it updates. Once the stage has drawn it and it is told of 2 rows, it keeps the others aside for later.
ui::List& listWithRowsAside(Stage& stage, Group& into, std::vector<WeakRef>& filled) {
  auto& list =
      into.insertWithTag("list", cUI::newCusList({.width = 700, .height = 100, .virtual_ = true})).as<ui::List>();
  list.setRows({100,
                [](std::size_t) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({700, 40}));
                  return row;
                },
                [&filled](ui::PrefabRoot& row, std::size_t) { filled.emplace_back(&row); }});
  stage.frame();
  list.setRowCount(2);
  stage.frame();
  return list;
}

/// A row that the filler was given and that now has no parent: one the list keeps aside.
Group* rowAside(const std::vector<WeakRef>& filled) {
  for (const WeakRef& row : filled) {
    if (row && !row->parent()) return row->asGroup();
  }
  return nullptr;
}

// A list moved into a row that it keeps aside would own itself, and free itself when it lets its rows go. The insertion
// is refused, wherever the list stands, and the list stays whole.
TEST(ListRowsAside, AListIsNeverInsertedIntoARowThatItKeepsAside) {
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "under a mirrored and turned parent" : "under a plain parent");
    Stage stage({750, 1334});
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 667;
    if (turned) holder.xScale = -1, holder.rotation = 90;
    std::vector<WeakRef> filled;
    ui::List& list = listWithRowsAside(stage, holder, filled);
    Group* aside = rowAside(filled);
    ASSERT_NE(aside, nullptr);

    Owned taken = list.detach();
    std::string refusal;
    try {
      aside->insertWithTag("list", std::move(taken));
    } catch (const std::logic_error& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, "\"list\" can't be inserted into what it keeps aside");
    ASSERT_TRUE(taken) << "the refused list stays with its owner";
    EXPECT_EQ(aside->children().size(), 1U);
    holder.insertWithTag("list", std::move(taken));
    list.setRowCount(100);
    stage.frame();
    EXPECT_EQ(list.children().size(), 4U) << "the list makes its rows as before";
    list.setRows({});
    stage.frame();
    EXPECT_TRUE(list.children().empty());
  }
}

// Through its rows aside a list would own itself if what holds it went into one of them, or below one, or into a row
// kept by a list that lies in one of its own. What holds none of it may go there.
TEST(ListRowsAside, NothingThatHoldsTheListGoesIntoWhatItKeepsAside) {
  struct Scene {
    Stage stage{{750, 1334}};
    Group& screen = stage.root().insertWithTag("screen", cUI::newGroup()).as<Group>();
    Group& holder = screen.insertWithTag("holder", cUI::newGroup()).as<Group>();
    std::vector<WeakRef> filled, otherFilled;
    ui::List& list = listWithRowsAside(stage, holder, filled);
    Group* aside = rowAside(filled);
  };
  auto groupIn = [](Group& row) -> Group& { return row.insertWithTag("g", cUI::newGroup()).as<Group>(); };
  auto otherList = [](Scene& scene) -> ui::List& {
    return listWithRowsAside(scene.stage, scene.stage.root(), scene.otherFilled);
  };
  struct Case {
    const char* what;
    std::function<Object&(Scene&)> moved;
    std::function<Group&(Scene&)> into;
    bool goes;
  };
  const Case cases[] = {
      {"the list, into its row", [](Scene& s) -> Object& { return s.list; },
       [](Scene& s) -> Group& { return *s.aside; }, false},
      {"its parent, into its row", [](Scene& s) -> Object& { return s.holder; },
       [](Scene& s) -> Group& { return *s.aside; }, false},
      {"the screen, into a group in its row", [](Scene& s) -> Object& { return s.screen; },
       [&](Scene& s) -> Group& { return groupIn(*s.aside); }, false},
      {"the list, into a row of a list in its row",
       [&](Scene& s) -> Object& {
         ui::List& other = otherList(s);
         s.aside->insertWithTag("other", other.detach());
         return s.list;
       },
       [](Scene& s) -> Group& { return *rowAside(s.otherFilled); }, false},
      {"a group of its own, into its row", [&](Scene& s) -> Object& { return groupIn(s.stage.root()); },
       [](Scene& s) -> Group& { return *s.aside; }, true},
      {"another list with rows aside, into its row", otherList, [](Scene& s) -> Group& { return *s.aside; }, true},
      {"the list, into a row of another list", [](Scene& s) -> Object& { return s.list; },
       [&](Scene& s) -> Group& {
         otherList(s);
         return *rowAside(s.otherFilled);
       },
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Scene scene;
    ASSERT_NE(scene.aside, nullptr);
    Object& moved = each.moved(scene);
    Group& into = each.into(scene);
    Group* from = moved.parent();
    Owned taken = moved.detach();
    bool isRefused = false;
    try {
      into.insertWithTag("moved", std::move(taken));
    } catch (const std::invalid_argument&) {
      isRefused = true;
    }
    EXPECT_EQ(isRefused, !each.goes);
    if (isRefused) from->insertWithTag("moved", std::move(taken));
    scene.stage.frame();
    // The list still makes, keeps and frees its rows.
    scene.list.setRowCount(100);
    scene.stage.frame();
    scene.list.setRowCount(1);
    scene.stage.frame();
    scene.list.setRows({});
    scene.stage.frame();
    EXPECT_TRUE(scene.list.children().empty());
  }
}

// A filler may take its list out of the screen, but never into the row that it is filling, which the list keeps aside
// meanwhile: not in the list's first frame, when the row comes fresh from the maker into a list that has never held
// one, nor once rows are set anew, nor when a row comes back from aside. The insertion is refused, and the list, put
// back, makes its rows as before.
TEST(ListRowsAside, AFillerNeverTakesItsListIntoTheRowThatItFills) {
  enum When { kInTheFirstFrame, kInAFreshRowOfNewRows, kInARowUsedAgain };
  for (const bool isVirtual : {true, false}) {
    for (When when : {kInTheFirstFrame, kInAFreshRowOfNewRows, kInARowUsedAgain}) {
      SCOPED_TRACE(testing::Message() << (isVirtual ? "virtual" : "not virtual") << ", case " << when);
      Stage stage({750, 1334});
      Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      auto& list = holder.insertWithTag("list", cUI::newCusList({.width = 700, .height = 100, .virtual_ = isVirtual}))
                       .as<ui::List>();
      bool moves = when == kInTheFirstFrame;
      std::vector<std::string> refusals;
      int taken = 0;
      auto plate = [](std::size_t) {
        ui::Prefab row;
        row.insertWithTag("plate", cUI::newRect({700, 40}));
        return row;
      };
      ui::RowSource rows{100, plate, [&](ui::PrefabRoot& row, std::size_t) {
                           if (!std::exchange(moves, false)) return;
                           Owned moved = list.detach();
                           try {
                             row.insertWithTag("list", std::move(moved));
                             ++taken;
                             moved = row.child("list").detach();  // so that the list doesn't own itself
                           } catch (const std::invalid_argument& error) {
                             refusals.emplace_back(error.what());
                           }
                           holder.insertWithTag("list", std::move(moved));
                         }};
      list.setRows(rows);
      if (when != kInTheFirstFrame) {
        stage.frame();
        list.setRowCount(2);
        stage.frame();
        moves = true;
        if (when == kInAFreshRowOfNewRows) {
          list.setRows(rows);
        } else {
          list.setRowCount(100);
        }
      }
      stage.frame();
      EXPECT_FALSE(moves) << "the filler was called";
      EXPECT_EQ(taken, 0);
      EXPECT_THAT(refusals, testing::ElementsAre("\"list\" can't be inserted into what it keeps aside"));
      ASSERT_EQ(list.parent(), &holder);
      stage.frame();
      EXPECT_EQ(list.children().size(), isVirtual ? 4U : 100U) << "the list makes its rows as before";
    }
  }
}

// A filler that frees its list goes on with the rows it holds, the one it fills and one kept aside, which then belong
// to no list.
TEST(ListRowsAside, AFillerThatFreesItsListMayGoOnWithItsRows) {
  support::FreedMemoryTrap trap("a filler that frees its list");
  Stage stage({750, 1334});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 700, .height = 100, .virtual_ = true}))
                   .as<ui::List>();
  std::vector<WeakRef> filled;
  bool frees = false;
  list.setRows({100,
                [](std::size_t) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({700, 40}));
                  return row;
                },
                [&, self = WeakRef(&list)](ui::PrefabRoot& row, std::size_t) {
                  filled.emplace_back(&row);
                  if (!std::exchange(frees, false)) return;
                  auto other = std::ranges::find_if(
                      filled, [&](const WeakRef& each) { return each && each.get() != &row && !each->parent(); });
                  ASSERT_NE(other, filled.end());
                  WeakRef aside = *other;
                  self->removeSelf();
                  row.insertWithTag("late", cUI::newGroup());
                  aside->asGroup()->insertWithTag("late", cUI::newGroup());
                }});
  stage.frame();
  list.setRowCount(2);
  stage.frame();
  frees = true;
  list.setRowCount(100);
  stage.frame();
  EXPECT_TRUE(stage.root().children().empty());
}

// A filler that gives its list other rows goes on with the row it fills, which the list no longer keeps: the list
// makes the new rows in the next frame. Should the filler take the list into that row, the list goes with the row.
TEST(ListRowsAside, AFillerThatReplacesItsListsRowsMayGoOnWithItsRow) {
  for (const bool isVirtual : {true, false}) {
    for (const bool takesTheList : {false, true}) {
      SCOPED_TRACE(std::string(isVirtual ? "virtual" : "not virtual") + (takesTheList ? ", takes the list" : ""));
      support::FreedMemoryTrap trap("a filler that replaces its list's rows");
      Stage stage({750, 1334});
      WeakRef list(
          &stage.root().insertWithTag("list", cUI::newCusList({.width = 700, .height = 100, .virtual_ = isVirtual})));
      auto plate = [](std::size_t) {
        ui::Prefab row;
        row.insertWithTag("plate", cUI::newRect({700, 40}));
        return row;
      };
      std::size_t newRowsFilled = 0;
      bool replaces = false;
      WeakRef replaced;
      list->as<ui::List>().setRows(
          {100, plate, [&](ui::PrefabRoot& row, std::size_t) {
             if (!std::exchange(replaces, false)) return;
             list->as<ui::List>().setRows({3, plate, [&](ui::PrefabRoot&, std::size_t) { ++newRowsFilled; }});
             replaced = WeakRef(&row);
             row.insertWithTag("late", cUI::newGroup());
             if (takesTheList) row.insertWithTag("list", list->detach());
           }});
      stage.frame();
      replaces = true;
      list->as<ui::List>().setRowCount(50);
      stage.frame();
      stage.frame();
      EXPECT_FALSE(replaces) << "a filler replaced the rows";
      EXPECT_FALSE(replaced) << "the replaced row is freed";
      if (takesTheList) {
        EXPECT_FALSE(list);
        EXPECT_TRUE(stage.root().children().empty());
      } else {
        ASSERT_TRUE(list);
        EXPECT_EQ(list->as<ui::List>().children().size(), 3U);
        EXPECT_GE(newRowsFilled, 3U);
      }
    }
  }
}

/// Art in which every picture is found, 300 by 100, and whose pixels fail to decode, as a corrupt file's do.
class CorruptArt : public Resources {
 public:
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {300, 100}; }
  Bitmap decodeImage(std::string_view /*path*/) override { throw std::runtime_error("a corrupt file"); }
};

// A list at rest whose rows' picture turns into a stand-in, as its file fails to decode as the GPU first draws it,
// shows its rows laid out again in the next frame, as a list made then does, virtual or not: the picture no longer sets
// the row's length, the plate of 50 does.
TEST(ListsAtRest, LayTheirRowsOutAgainOnceAPictureTurnsIntoAStandIn) {
  static constexpr std::string_view kPath = "assets/newImage/scene/shop/bg/bg9.png";
  CapturedLog log;
  for (const bool isVirtual : {true, false}) {
    SCOPED_TRACE(isVirtual ? "virtual" : "all made");
    CorruptArt art;
    auto rows = [] {
      return ui::RowSource{30,
                           [](std::size_t) {
                             ui::Prefab row;
                             row.insertWithTag("plate", cUI::newRect({300, 50})).anchor(ui::TopLeft);
                             row.insertWithTag("img", cUI::newImage(kPath)).anchor(ui::TopLeft);
                             return row;
                           },
                           [](ui::PrefabRoot&, std::size_t) {}};
    };
    auto shown = [&](Stage& stage) {
      Owned made = cUI::newCusList({.width = 300, .height = 600});
      auto& list = made->as<ui::CusList>();
      list.virtual_ = isVirtual;
      list.setRows(rows());
      stage.root().insertWithTag("list", std::move(made));
      return &list;
    };
    auto places = [](const ui::List& list) {  // of the rows that show: those further on are measured as they come
      std::vector<float> tops;
      for (const Owned& row : list.children()) {
        if (const Box place = placeOf(list, *row); place.bottom > list.box().top && place.top < list.box().bottom) {
          tops.push_back(place.top);
        }
      }
      return tops;
    };
    Stage stage({750, 1334});
    ui::List& list = *shown(stage);
    for (int frame = 0; frame < 3; ++frame) stage.frame();
    ASSERT_EQ(places(list)[1] - places(list)[0], 100);
    resources().pixelsOf(resources().picture(kPath));
    ASSERT_TRUE(resources().picture(kPath).standIn);
    const DrawList after = stage.frame();

    Stage fresh({750, 1334});
    ui::List& made = *shown(fresh);
    const DrawList freshly = fresh.frame();
    EXPECT_EQ(places(made)[1] - places(made)[0], 50);
    EXPECT_EQ(places(list), places(made));
    EXPECT_TRUE(after == freshly);
  }
}

TEST(CusList, SetsRowsInEachLayout) {
  const Vec thirdRow[] = {{20, 116}, {110, 20}, {20, 68}, {65, 20}};
  for (int layout = 0; layout < 4; ++layout) {
    Owned made = cUI::newCusList(
        {.width = 100, .height = 100, .layout = layout, .scrollType = 1 - layout % 2, .lineGap = 8, .columnGap = 5});
    auto& list = made->as<ui::CusList>();
    for (int i = 0; i < 3; ++i) list.insertWithTag("row", cUI::newRect({40, 40}));
    list.update(0);
    EXPECT_EQ((Vec{list.children()[2]->x, list.children()[2]->y}), thirdRow[layout]) << layout;
  }
}

}  // namespace
