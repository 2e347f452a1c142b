// What a game does to the rows that a list made: frees them, moves them into other groups or into other rows, inserts
// rows of its own, and then switches the list's options. No frame stops, and each is what the tree draws anew.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// The element at `path`, tags from the stage's root down, each the last child under its tag; null if there is none.
Object* at(Stage& stage, std::string_view path) {
  Object* found = &stage.root();
  while (!path.empty() && found) {
    const std::size_t end = path.find('/');
    const std::string_view tag = path.substr(0, end);
    path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    Group* group = found->asGroup();
    found = group ? group->findChild<Object>(tag) : nullptr;
  }
  return found;
}

template <class T>
void with(Stage& stage, std::string_view path, const std::function<void(T&)>& write) {
  if (auto* element = dynamic_cast<T*>(at(stage, path))) write(*element);
}

/// Moves the element at `path` into the group at `into`, under its own tag, as a game moves a part of a row.
void move(Stage& stage, std::string_view path, std::string_view into) {
  Object* element = at(stage, path);
  auto* group = dynamic_cast<Group*>(at(stage, into));
  if (!element || !group || group->isWithin(*element) || !element->parent()) return;
  const std::string tag(element->tag());
  group->insertWithTag(tag, element->detach());
}

/// Rows of `factory` whose texts the filler writes.
ui::RowSource rowsOf(std::size_t count, std::string_view factory) {
  static constexpr std::string_view kModule = "assets.fabs.active.groomSearchView.groomSearchFabs";
  return {count, [factory](std::size_t) { return catalog::create(kModule, factory); },
          [](ui::PrefabRoot& row, std::size_t index) {
            std::function<void(Group&)> fill = [&](Group& group) {
              for (const Owned& child : group.children()) {
                if (auto* label = dynamic_cast<ui::Label*>(child.get())) label->setText("No. " + std::to_string(index));
                if (Group* inner = child->asGroup(); inner && !dynamic_cast<ui::List*>(inner)) fill(*inner);
              }
            };
            fill(row);
          }};
}

// The replay drawer's list, given rows whose texts its filler writes, then a row of the game's own inserted; its rows'
// parts moved out and into other rows, rows freed and moved into rows, the list moved with its screen's groups, its
// lines, layout and virtual_ switched between frames. The frame after the last stopped, writing through a null
// pointer, as the list took out a row that the game had freed.
TEST(AListWhoseRowsTheGameFreesAndMoves, SwitchedVirtualDrawsEachFrameAsTheTreeDoes) {
  Stage stage({750, 1334});
  catalog::create("assets.fabs.active.groomSearchView.groomSearchFabs", "createMorePlayView")
      .insertInto(stage.root(), "createMorePlayView");
  std::string list = "createMorePlayView/Group_1255/_gDraw/_CusListViewDraw";
  auto row = [&list](std::string_view rest = {}) {
    return list + "/row" + (rest.empty() ? "" : "/") + std::string(rest);
  };
  auto cusList = [&]() -> ui::CusList& { return at(stage, list)->as<ui::CusList>(); };
  int frames = 0;
  auto frame = [&](float seconds) {
    const DrawList drawn = stage.frame(seconds);
    ++frames;
    ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << "frame " << frames;
  };

  cusList().setRows(rowsOf(20, "createPkItem2"));
  stage.touch(Touch::began, {595.232056F, 644.886963F});
  with<Object>(stage, row("_gTeamR/_txtNameR"), [](Object& text) { text.y = 916.588379F; });
  frame(1 / 30.0F);
  with<Object>(stage, "createMorePlayView/gBtn/_txtOpen", [](Object& text) { text.rotation = -271.87265F; });
  cusList().insertWithTag(
      "_row", catalog::create("assets.fabs.active.groomSearchView.groomSearchFabs", "createTabItem").release());
  with<Object>(stage, row(), [](Object& each) { each.setHeight(0); });
  frame(1);
  with<Object>(stage, "createMorePlayView/gBtn", [](Object& group) { group.anchorY = 0.269575F; });
  with<Object>(stage, row("_gTeamL/_txtNameL"), [](Object& text) { text.y = 1209.167236F; });
  with<Object>(stage, row("_gTeamR/_txtNameR"), [](Object& text) { text.anchorY = 0.973518F; });
  frame(0);
  with<ui::Label>(stage, row("_gTeamL/_txtNameL"), [](ui::Label& text) { text.font = ""; });
  move(stage, row("_gTeamL"), "");
  frame(0);
  cusList().hideBackground = !cusList().hideBackground;
  with<Object>(stage, row("_gTeamR/_txtNameR"), [](Object& text) { text.rotation = -349.065491F; });
  frame(0.26F);
  move(stage, "createMorePlayView/gBtn/_txtOpen", "createMorePlayView/Group_1255/_gDraw");
  with<Object>(stage, "createMorePlayView/gBtn", [](Object& group) { group.rotation = 140.391708F; });
  frame(1 / 60.0F);
  move(stage, row(), list);  // to the front of the list
  with<ui::Label>(stage, row("_gTeamR/_txtNameR"), [](ui::Label& text) { text.align = 0.873703F; });
  frame(0.26F);
  with<ui::Sprite9Image>(stage, "createMorePlayView/Group_1255/_gDraw/_imgDrawBg", [](ui::Sprite9Image& plate) {
    plate.edge = {4, 4, 4, 4};
  });
  auto& view = stage.root()
                   .insertWithTag("_new", cUI::newCusScrollView({.width = 300, .height = 200, .x = 375, .y = 900}))
                   .as<ScrollView>();
  view.insertWithTag("r", cUI::newText({.text = "new"}));
  frame(1 / 60.0F);
  with<Object>(stage, row("_gTeamR/_txtNameR"), [](Object& text) { text.setWidth(56.099396F); });
  cusList().setRows(rowsOf(25, "createPkTitleItem"));
  frame(0.5F);
  move(stage, "_new/r", "createMorePlayView/gBtn/_gArrow");
  frame(0);
  cusList().scrollTo(kX, 0.438594 * 900);
  with<Object>(stage, row("_txtTopTitle"), [](Object& text) { text.rotation = -164.162048F; });
  frame(1 / 60.0F);
  stage.root().insertWithTag("_new", cUI::newCheckBox({.default_ = "box.png", .check = "tick.png"}));
  frame(0);
  move(stage, "createMorePlayView/Group_1255", "createMorePlayView/gBtn/_gArrow");
  list = "createMorePlayView/gBtn/_gArrow/Group_1255/_gDraw/_CusListViewDraw";
  frame(1 / 60.0F);
  move(stage, "createMorePlayView/gBtn/_gArrow/Group_1255/_gDraw/_imgDrawBg", "createMorePlayView/gBtn");
  if (Object* arrow = at(stage, "createMorePlayView/gBtn/_gArrow/_imgShou")) arrow->removeSelf();
  cusList().lineCount = 39 % 4;
  frame(1 / 30.0F);
  with<Object>(stage, row("_txtTopTitle"), [](Object& text) { text.xScale = 0; });
  with<Object>(stage, row(), [](Object& each) { each.alpha = 0.656096F; });
  frame(3);
  cusList().virtual_ = !cusList().virtual_;
  stage.touch(Touch::moved, {586.213989F, 667.946472F});
  frame(1 / 60.0F);
  move(stage, row("_txtTopTitle"), "createMorePlayView/gBtn/_gArrow/Group_1255");
  with<Object>(stage, row(), [](Object& each) { each.x = each.x; });
  frame(0.5F);
  if (Object* freed = at(stage, row())) freed->removeSelf();
  move(stage, row("_txtTopTitle"), row());  // to the front of its row
  with<Object>(stage, row("_txtTopTitle"), [](Object& text) { text.y = 122.168701F; });
  view.drag({-0.615053F * 80, 0.868023F * 200});
  cusList().lineCount = 21 % 4;
  with<ui::Label>(stage, row("_txtTopTitle"), [](ui::Label& text) { text.font = "font/text.ttf"; });
  frame(1 / 60.0F);
  move(stage, row("_gTitleBg"), row());
  cusList().layout = 11 % 3;
  {
    // A row moved into another row of its list.
    Group& rows = at(stage, list)->as<Group>();
    if (rows.children().size() >= 2) {
      Object& moved = *rows.children().back();
      rows.children().front()->as<Group>().insertWithTag("row", moved.detach());
    }
  }
  with<ui::Label>(stage, row("_txtTopTitle"), [](ui::Label& text) { text.setText("<text color='6CFF00'"); });
  cusList().isBounceEnabled = !cusList().isBounceEnabled;
  frame(1 / 60.0F);
  with<Group>(stage, row("_gTitleBg"), [](Group& group) { group.insertWithTag("_new", cUI::newGroup()); });
  with<Object>(stage, row("_gTitleBg"), [](Object& group) { group.yScale = 0.990787F; });
  cusList().virtual_ = !cusList().virtual_;
  frame(0);
  EXPECT_EQ(frames, 20);
}

// Each thing a game does to the rows, in a list virtual or not, at its start or scrolled on, then each switch: of
// virtual_, of the layout, of the count of a line and of the rows. Two frames follow each, and each frame is what the
// tree draws anew.
TEST(AListWhoseRowsTheGameFreesAndMoves, DrawsAsTheTreeDoesWhateverItIsSwitchedTo) {
  struct Done {
    const char* what;
    std::function<void(ui::CusList& list, Group& aside)> does;
  };
  auto rowAt = [](ui::CusList& list, std::size_t at) -> Group* {
    return at < list.children().size() ? list.children()[at]->asGroup() : nullptr;
  };
  const Done dones[] = {
      {"the first row freed", [&](ui::CusList& list, Group&) { list.children().front()->removeSelf(); }},
      {"all rows but one freed",
       [&](ui::CusList& list, Group&) {
         while (list.children().size() > 1) list.children().back()->removeSelf();
       }},
      {"every row freed", [&](ui::CusList& list, Group&) { list.removeChildren(); }},
      {"a row moved into another group",
       [&](ui::CusList& list, Group& aside) { aside.insertWithTag("row", list.children()[1]->detach()); }},
      {"a row moved into another row",
       [&](ui::CusList& list, Group&) {
         Object& moved = *list.children()[2];
         rowAt(list, 0)->insertWithTag("row", moved.detach());
       }},
      {"the last row moved into the first",
       [&](ui::CusList& list, Group&) {
         Object& moved = *list.children().back();
         rowAt(list, 0)->insertWithTag("row", moved.detach());
       }},
      {"a row to the front",
       [&](ui::CusList& list, Group&) { list.insertWithTag("row", list.children().front()->detach()); }},
      {"a row of the game's own inserted, under the rows' tag and another",
       [&](ui::CusList& list, Group&) {
         list.insertWithTag("row", cUI::newRect({.width = 120, .height = 40}));
         list.insertWithTag("_row", cUI::newRect({.width = 200, .height = 70}));
       }},
      {"a row freed and one of the game's own inserted",
       [&](ui::CusList& list, Group&) {
         list.children()[1]->removeSelf();
         list.insertWithTag("row", cUI::newRect({.width = 120, .height = 40}));
       }},
      {"a row's part moved into another row",
       [&](ui::CusList& list, Group&) {
         Group& from = *rowAt(list, 0);
         rowAt(list, 1)->insertWithTag("plate", from.children().front()->detach());
       }},
  };
  struct Switch {
    const char* what;
    std::function<void(ui::CusList& list)> does;
  };
  const Switch switches[] = {
      {"virtual_", [](ui::CusList& list) { list.virtual_ = !list.virtual_; }},
      {"layout 2", [](ui::CusList& list) { list.layout = 2; }},
      {"layout 3", [](ui::CusList& list) { list.layout = 3; }},
      {"layout 1 and virtual_", [](ui::CusList& list) { list.layout = 1, list.virtual_ = !list.virtual_; }},
      {"three a line", [](ui::CusList& list) { list.layout = 2, list.columnCount = 3; }},
      {"three a line and virtual_",
       [](ui::CusList& list) { list.layout = 2, list.columnCount = 3, list.virtual_ = !list.virtual_; }},
      {"fewer rows", [](ui::CusList& list) { list.setRowCount(5); }},
      {"more rows and virtual_", [](ui::CusList& list) { list.setRowCount(90), list.virtual_ = !list.virtual_; }},
      {"the same count", [](ui::CusList& list) { list.setRowCount(60); }},
      {"nothing", [](ui::CusList&) {}},
  };
  for (const bool isVirtual : {true, false}) {
    for (const double scrolled : {0.0, 700.0}) {
      for (const Done& done : dones) {
        for (const Switch& each : switches) {
          SCOPED_TRACE(std::string(isVirtual ? "virtual" : "all made") + ", scrolled " + std::to_string(scrolled) +
                       ", " + done.what + ", then " + each.what);
          Stage stage({750, 1334});
          Group& aside = stage.root().insertWithTag("aside", cUI::newGroup()).as<Group>();
          auto& turned = stage.root().insertWithTag("turned", cUI::newGroup()).as<Group>();
          turned.x = 375, turned.y = 600, turned.rotation = 30, turned.xScale = -1;
          auto& list =
              turned.insertWithTag("list", cUI::newCusList({.width = 400, .height = 500, .virtual_ = isVirtual}))
                  .as<ui::CusList>();
          list.setRows({60,
                        [](std::size_t index) {
                          ui::Prefab row;
                          row.insertWithTag("plate", cUI::newRect({.width = 100 + static_cast<float>(index % 3) * 40,
                                                                   .height = 50 + static_cast<float>(index % 2) * 30}));
                          row.insertWithTag("name", cUI::newText());
                          return row;
                        },
                        [](ui::PrefabRoot& row, std::size_t index) {
                          if (auto* name = row.findChild<ui::Text>("name")) name->setText(std::to_string(index));
                        }});
          stage.frame();
          list.scrollTo(kY, scrolled);
          stage.frame(1 / 60.0F);
          ASSERT_GE(list.children().size(), 3U);
          // The frame first, then the tree drawn anew as it left it.
          auto isAsDrawnAnew = [&stage](const char* when) {
            const DrawList drawn = stage.frame(1 / 60.0F);
            return ::testing::AssertionResult(difference(drawn, drawnAnew(stage)).empty()) << when;
          };
          done.does(list, aside);
          ASSERT_TRUE(isAsDrawnAnew("as the rows were taken"));
          each.does(list);
          ASSERT_TRUE(isAsDrawnAnew("switched"));
          list.scrollTo(kY, scrolled + 333);
          ASSERT_TRUE(isAsDrawnAnew("scrolled on"));
        }
      }
    }
  }
}

}  // namespace

namespace {

// A filler that frees another row of its list as it fills one, as a game's that drops a row whose data is gone: a
// virtual list at its end whose line gap, written smaller, brings rows before its view in, and written again in the
// next frame, which stopped walking the row freed among those it had measured; and a list held whole asked for its
// rows again, which stopped filling at the row freed. Each frame draws as its tree does, and every row not freed is
// filled and shown.
TEST(AFillerThatFreesAnotherRow, LeavesTheListShowingEveryRowNotFreed) {
  struct Case {
    const char* what;
    bool isVirtual;
    std::size_t count;
  };
  for (const Case& each : {Case{"virtual, at its end", true, 180}, Case{"held whole, asked again", false, 14}}) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    auto& list =
        stage.root()
            .insertWithTag(
                "list",
                cUI::newCusList(
                    {.width = 600, .height = 900, .x = 375, .y = 667, .lineGap = 6, .virtual_ = each.isVirtual}))
            .as<ui::CusList>();
    std::size_t toFree = 0, freed = 0;
    std::map<const Object*, std::size_t> filled;
    auto make = [](std::size_t) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newRect({.width = 560, .height = 100}));
      return row;
    };
    auto fill = [&](ui::PrefabRoot& row, std::size_t index) {
      filled[&row] = index;
      if (toFree == 0) return;
      for (const Owned& other : list.children()) {
        if (other.get() == &row) continue;
        --toFree, ++freed;
        other->removeSelf();
        break;
      }
    };
    list.setRows({each.count, make, fill});
    // The rows alive are each filled for an index of their own and cover the view, from the frame the row is freed in
    // on; held whole, all but the one freed are there.
    auto frame = [&](float seconds) {
      const DrawList drawn = stage.frame(seconds);
      ASSERT_EQ(difference(drawn, drawnAnew(stage)), "");
      std::set<std::size_t> indices;
      float top = 1e9F, bottom = -1e9F;
      for (const Owned& row : list.children()) {
        EXPECT_TRUE(indices.insert(filled.at(row.get())).second) << "two rows of " << filled.at(row.get());
        const Box box = toStage(*row)(row->bounds());
        top = std::min(top, box.top), bottom = std::max(bottom, box.bottom);
      }
      const Box view = toStage(list)(*list.clipBox());
      EXPECT_LE(top, view.top + 1) << "after " << freed << " freed";
      EXPECT_GE(bottom, view.bottom - 1) << "after " << freed << " freed";
    };
    frame(0);
    if (each.isVirtual) {
      list.scrollToRow(each.count - 1);
      frame(1 / 60.0F);
      toFree = 1;
      list.lineGap = 1;
      list.drag({0, 250});  // rows before the view come in
      frame(1 / 60.0F);
      list.lineGap = 3;
      frame(1 / 60.0F);
    } else {
      toFree = 1;
      list.setRowCount(each.count);
      frame(1 / 60.0F);
      EXPECT_EQ(list.children().size(), each.count - 1);
    }
    EXPECT_EQ(freed, 1U);
  }
}

// A filler that empties or shortens a row the list has already made and measured, as it fills a later one: the virtual
// list makes the rows that then come near its view in the same frame, and draws as the same list whose row was so from
// the start, upright or turned and mirrored, with time passing or not. It used to stop making rows where the row's old
// length had taken it, leaving the next row unmade, in the view or in its margin, till something else was written: a
// stage that the list was moved to drew one row more than the stage it left.
TEST(AFillerThatShortensARowMeasuredBefore, LeavesNoRowNearTheViewUnmade) {
  struct Case {
    std::size_t shortened, atFill;
    bool isEmptied;  ///< else its plate is made 10 high
  };
  auto make = [](float height) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newImage("plate.png")).sized(180, height);
    row.insertWithTag("name", cUI::newText());
    row.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Get"})).at(60, 0);
    return row;
  };
  auto setName = [](ui::PrefabRoot& row, std::size_t index) {
    if (auto* name = row.findChild<ui::Text>("name")) name->setText("row " + std::to_string(index));
  };
  auto heightOf = [](std::size_t index) { return 50 + static_cast<float>(index % 3) * 20; };
  for (const Case& each :
       {Case{0, 2, true}, Case{0, 3, true}, Case{1, 3, true}, Case{0, 2, false}, Case{1, 3, false}}) {
    for (const bool isTurned : {false, true}) {
      for (const float seconds : {0.0F, 1 / 60.0F}) {
        SCOPED_TRACE(testing::Message() << "row " << each.shortened << (each.isEmptied ? " emptied" : " shortened")
                                        << " at fill " << each.atFill << (isTurned ? ", turned and mirrored" : "")
                                        << ", " << seconds << " s");
        // The list, in `stage`; shortening its row as it fills the row `atFill`, or with that row made so.
        auto listOn = [&](Stage& stage, bool shortensInFiller) -> ui::CusList& {
          auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
          holder.x = 500, holder.y = 250;
          if (isTurned) holder.rotation = 90, holder.xScale = -1;
          auto& list = holder.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .virtual_ = true}))
                           .as<ui::CusList>();
          auto fills = std::make_shared<std::size_t>(0);
          auto fill = [&list, &setName, fills, each, shortensInFiller](ui::PrefabRoot& row, std::size_t index) {
            setName(row, index);
            if (!shortensInFiller || ++*fills != each.atFill) return;
            Group& shortened = *list.children()[each.shortened]->asGroup();
            if (each.isEmptied) {
              shortened.removeChildren();
            } else {
              shortened.findChild<Object>("plate")->setHeight(10);
            }
          };
          auto makeShortened = [&make, &heightOf, each, shortensInFiller](std::size_t index) {
            if (shortensInFiller || index != each.shortened) return make(heightOf(index));
            return each.isEmptied ? ui::Prefab() : make(10);
          };
          list.setRows({27, makeShortened, fill});
          return list;
        };
        Stage shortened({750, 1334}), model({750, 1334});
        const ui::CusList& list = listOn(shortened, true);
        const ui::CusList& modelList = listOn(model, false);
        const DrawList drawn = shortened.frame(seconds);
        EXPECT_EQ(difference(drawn, drawnAnew(shortened)), "");
        EXPECT_EQ(difference(drawn, model.frame(seconds)), "");
        EXPECT_EQ(list.children().size(), modelList.children().size());
        EXPECT_EQ(difference(shortened.frame(seconds), drawn), "") << "the frame after";
      }
    }
  }
}

}  // namespace

namespace {

// A row of a source of kinds that the game frees, and a row of its own under the rows' tag put in its place, which the
// allocator gives the freed row's memory: the list frees the game's row as it takes it out and never hands it to the
// filler.
TEST(ARowOfTheGamesOwnWhereAFreedRowLay, IsNeverFilled) {
  Stage stage({750, 1334});
  auto& list =
      stage.root()
          .insertWithTag("list", cUI::newCusList(
                                     {.width = 600, .height = 900, .x = 375, .y = 667, .lineGap = 6, .virtual_ = true}))
          .as<ui::CusList>();
  std::size_t ownFilled = 0;
  auto make = [](std::size_t) {
    ui::Prefab row;
    row.insertWithTag("plate", cUI::newRect({.width = 560, .height = 100}));
    return row;
  };
  auto fill = [&ownFilled](ui::PrefabRoot& row, std::size_t) { ownFilled += row.findChild<Object>("own") ? 1 : 0; };
  list.setRows({500, make, fill, [](std::size_t index) { return index % 3; }});
  stage.frame();
  for (std::size_t turn = 0; turn < 40; ++turn) {
    list.children()[turn % list.children().size()]->removeSelf();
    ui::Prefab own = make(0);
    own.insertWithTag("own", cUI::newGroup());
    list.insertWithTag("row", std::move(own).release());
    stage.frame(1 / 60.0F);
    list.scrollTo(kY, list.scrollOffset(kY) + 400);
    stage.frame(1 / 60.0F);
  }
  EXPECT_EQ(ownFilled, 0U);
}

}  // namespace
