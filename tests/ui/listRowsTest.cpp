// A list's rows as a controller sets them: makers and fillers that throw, and a scroll asked for as they are set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/frames.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"
#include "ui/layout.hpp"

namespace {

using namespace display;

/// Which row a list was given, by the object that its filler filled.
using Filled = std::map<const Object*, int>;

/// Taps `row` near its start, where a row after it that overlaps it leaves it uncovered, and gives the index whose row
/// took the tap, or -1.
int tapOn(Stage& stage, const Object& row, const int& tapped) {
  const Box box = toStage(row)(row.bounds());
  const Vec at{box.left + 10, box.centre().y};
  stage.touch(Touch::began, at);
  stage.touch(Touch::ended, at);
  return tapped;
}

/// The rows of `list` that show (within its box, if it clips), by their index.
std::map<int, const Object*> rowsShown(const ui::List& list, const Filled& filled) {
  const Box view = toStage(list)(list.box());
  std::map<int, const Object*> shown;
  for (const Owned& row : list.children()) {
    const Box place = toStage(*row)(row->bounds());
    const bool within =
        place.right > view.left && place.left < view.right && place.bottom > view.top && place.top < view.bottom;
    if (within || !list.clipBox()) shown[filled.at(row.get())] = row.get();
  }
  return shown;
}

// A row maker or filler that throws once, as one given a record it can't read does, throws to the game as before, and
// the next frame makes the rows again, every one in a list that is not virtual, where they used to stay empty for good.
// They stand where they belong, scroll to the last and take taps. A maker that frees its list or screen and then
// throws leaves nothing behind to touch.
TEST(ListRowsThatThrow, AreMadeAgainInTheNextFrame) {
  struct List {
    const char* what;
    std::string_view module, screen, list, row;
    Vec at;
    bool isVirtual;
    std::string_view fromRowFive = {};  ///< where rows from the sixth on are of this other kind
  };
  constexpr std::string_view kBattle = "assets.fabs.active.groomSearchView.groomSearchFabs",
                             kRoute = "assets.fabs.default.routeViewFabs",
                             kCase = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";
  const List lists[] = {
      {"the battle's skill cards", kBattle, "createBattleView", "_CusListViewUp", "createBattleSkillItem", {}, false},
      {"the servers, all made", kRoute, "createRoute", "_cusList2", "createRouteItem2", {375, 667}, false},
      {"the servers, as they come into view", kRoute, "createRoute", "_cusList2", "createRouteItem2", {375, 667}, true},
      // The first row of the second kind is made to find the grid's lines.
      {"the case's answers, by kind",
       kCase,
       "createCaseView",
       "_cl_answer",
       "createAnswerItem1",
       {375, 0},
       true,
       "createAnswerItem2"},
  };
  constexpr int kRows = 40;
  enum Throws { kMakerFirst, kMakerOnRowFive, kFillerOnRowThree, kMakerFreesTheList, kMakerFreesTheScreen };
  for (const List& each : lists) {
    for (Throws how : {kMakerFirst, kMakerOnRowFive, kFillerOnRowThree, kMakerFreesTheList, kMakerFreesTheScreen}) {
      SCOPED_TRACE(testing::Message() << each.what << ", case " << how);
      Stage stage({750, 1334});
      ui::Prefab made = catalog::create(each.module, each.screen);
      made.at(each.at.x, each.at.y);
      if (auto* panel = made.findField<Object>("_gPreCreate")) panel->isVisible = false;  // the servers take its place
      ui::PrefabRoot& screen = std::move(made).insertInto(stage.root(), "screen");
      auto& list = screen.field<ui::CusList>(each.list);
      list.virtual_ = each.isVirtual;
      const WeakRef alive = &list;
      auto thrown = std::make_shared<bool>(false);
      auto throwOnce = [thrown](bool now) {
        if (now && !std::exchange(*thrown, true)) throw std::runtime_error("a record it can't read");
      };
      Filled filled;
      int tapped = -1;
      auto kindOf = [&each](std::size_t index) -> std::size_t { return !each.fromRowFive.empty() && index >= 5; };
      list.setRows({kRows,
                    [&, throwOnce](std::size_t index) {
                      ui::Prefab row = catalog::create(each.module, kindOf(index) ? each.fromRowFive : each.row);
                      if (!*thrown && how == kMakerFreesTheList) list.removeSelf();
                      if (!*thrown && how == kMakerFreesTheScreen) screen.removeSelf();
                      throwOnce(how == kMakerFirst || how >= kMakerFreesTheList ||
                                (how == kMakerOnRowFive && index == 5));
                      return row;
                    },
                    [&, throwOnce](ui::PrefabRoot& row, std::size_t index) {
                      throwOnce(how == kFillerOnRowThree && index == 3);
                      filled[&row] = static_cast<int>(index);
                      row.onTap = [&tapped, index] { tapped = static_cast<int>(index); };
                    },
                    each.fromRowFive.empty() ? ui::RowSource().kindOf : kindOf});
      EXPECT_THROW(stage.frame(), std::runtime_error);
      if (how >= kMakerFreesTheList) {
        EXPECT_FALSE(alive);
        stage.frame();
        EXPECT_EQ(stage.root().children().size(), how == kMakerFreesTheList ? 1U : 0U);
        continue;
      }
      stage.frame();
      if (!each.isVirtual) {
        EXPECT_EQ(list.children().size(), static_cast<std::size_t>(kRows));
      }
      const auto first = rowsShown(list, filled);
      ASSERT_GE(first.size(), 4U);
      EXPECT_EQ(first.begin()->first, 0);
      EXPECT_EQ(tapOn(stage, *first.at(1), tapped), 1);

      if (list.clipBox()) {  // a finger or wheel scrolls it to the end
        const Vec middle = toStage(list)(list.box().centre());
        for (int turn = 0; turn < 20; ++turn) {
          stage.wheel(middle, kY, 500);
          stage.frame(1 / 60.0F);
        }
      }
      const auto last = rowsShown(list, filled);
      ASSERT_GE(last.size(), 4U);
      EXPECT_EQ(last.rbegin()->first, kRows - 1);
      EXPECT_EQ(tapOn(stage, *last.rbegin()->second, tapped), kRows - 1);
    }
  }
}

// A row maker that throws as a flung list brings a new row into view ends the frame as one that returns does: outside
// frames none is in progress, and a game's own `update` after it, as a loader's that measures the screen ahead, is
// taken as the game's, not as a frame that missed the one before: the list coasts on, as it does through the next good
// frame. The frame used to stay open on the thread, and the game's update stopped the fling.
TEST(ListRowsThatThrow, LeaveNoFrameOpen) {
  constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  Stage stage({750, 1334});
  ui::Prefab made = catalog::create(kRoute, "createRoute");
  made.at(375, 667);
  made.field("_gPreCreate").isVisible = false;
  ui::PrefabRoot& screen = std::move(made).insertInto(stage.root(), "screen");
  auto& servers = screen.field<ui::List>("_cusList2");
  std::size_t failing = SIZE_MAX, last = 0;
  servers.setRows({200, [&](std::size_t index) {
                     if (index == failing) throw std::runtime_error("a record it can't read");
                     last = std::max(last, index);
                     return catalog::create(kRoute, "createRouteItem2");
                   }});
  stage.frame();
  const Vec from{460, 900};
  stage.touch(Touch::began, from);
  for (int step = 1; step <= 5; ++step) {
    stage.touch(Touch::moved, from - Vec{0, 60.0F * static_cast<float>(step)});
    stage.frame(1 / 60.0F);
  }
  stage.touch(Touch::ended, from - Vec{0, 300});
  failing = last + 3;  // a row that the fling brings into view
  bool hasThrown = false;
  for (int frame = 0; frame < 60 && !hasThrown; ++frame) {
    try {
      stage.frame(1 / 60.0F);
    } catch (const std::runtime_error&) {
      hasThrown = true;
    }
  }
  ASSERT_TRUE(hasThrown);
  failing = SIZE_MAX;
  EXPECT_EQ(frameInProgress().now, 0U) << "the frame that threw is still open";
  ASSERT_TRUE(servers.isCoasting());
  double before = servers.scrollOffset(kY);
  screen.update(1 / 60.0F);  // the game's own
  EXPECT_GT(servers.scrollOffset(kY), before + 1) << "the game's update stopped the fling";
  EXPECT_TRUE(servers.isCoasting());
  before = servers.scrollOffset(kY);
  stage.frame(1 / 60.0F);
  EXPECT_EQ(frameInProgress().now, 0U);
  EXPECT_GT(servers.scrollOffset(kY), before + 1);
  screen.update(1 / 60.0F);
  EXPECT_TRUE(servers.isCoasting());
}

// A row maker or filler that throws on one row every time, as one given a record it can never read does, throws to the
// game each frame; the rows made before that row stay, are made and filled no more, and each frame goes on from the
// row that failed. Once it no longer throws, the list holds every row, in order, each made and filled once but the one
// that failed.
TEST(ListRowsThatThrow, EveryTimeOnOneRowKeepTheRowsMadeAndGoOnFromThatRow) {
  constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  constexpr std::size_t kRows = 40;
  enum Throws { kMaker, kFiller };
  for (Throws how : {kMaker, kFiller}) {
    SCOPED_TRACE(how == kMaker ? "the maker" : "the filler");
    constexpr std::size_t kFailing = 7;
    Stage stage({750, 1334});
    ui::Prefab made = catalog::create(kRoute, "createRoute");
    made.at(375, 667);
    if (auto* panel = made.findField<Object>("_gPreCreate")) panel->isVisible = false;
    ui::PrefabRoot& screen = std::move(made).insertInto(stage.root(), "screen");
    auto& list = screen.field<ui::CusList>("_cusList2");
    list.virtual_ = false;
    std::vector<int> makes(kRows), fills(kRows);
    bool fails = true;
    Filled filled;
    list.setRows({kRows,
                  [&](std::size_t index) {
                    ++makes[index];
                    if (fails && how == kMaker && index == kFailing) throw std::runtime_error("a record it can't read");
                    return catalog::create(kRoute, "createRouteItem2");
                  },
                  [&](ui::PrefabRoot& row, std::size_t index) {
                    ++fills[index];
                    if (fails && how == kFiller && index == kFailing)
                      throw std::runtime_error("a record it can't read");
                    filled[&row] = static_cast<int>(index);
                  }});
    for (int frame = 1; frame <= 3; ++frame) {
      EXPECT_THROW(stage.frame(1 / 60.0F), std::runtime_error);
      std::vector<int> expected(kRows);
      std::fill_n(expected.begin(), kFailing, 1);
      expected[kFailing] = frame;
      EXPECT_EQ(makes, expected) << "after frame " << frame;
      expected[kFailing] = how == kFiller ? frame : 0;
      EXPECT_EQ(fills, expected) << "after frame " << frame;
      EXPECT_EQ(list.children().size(), kFailing);
    }
    fails = false;
    stage.frame(1 / 60.0F);
    std::vector<int> expected(kRows, 1);
    expected[kFailing] = 4;
    EXPECT_EQ(makes, expected);
    expected[kFailing] = how == kFiller ? 4 : 1;
    EXPECT_EQ(fills, expected);
    ASSERT_EQ(list.children().size(), kRows);
    for (std::size_t row = 0; row < kRows; ++row)
      EXPECT_EQ(filled.at(list.children()[row].get()), static_cast<int>(row));
    const auto shown = rowsShown(list, filled);
    ASSERT_GE(shown.size(), 4U);
    EXPECT_EQ(shown.begin()->first, 0);
  }
}

/// A catalog rank list on a stage, given rows that say their index.
struct Ranks {
  struct Screen {
    const char* what;
    std::string_view module, screen, list, row;
    Vec at;
    bool isVirtual;
    Axis axis = kY;
  };

  explicit Ranks(const Screen& shown) : screen(shown) {
    ui::Prefab made = catalog::create(screen.module, screen.screen);
    made.at(screen.at.x, screen.at.y);
    list = &made.field<ui::List>(screen.list);
    if (auto* own = dynamic_cast<ui::CusList*>(list)) own->virtual_ = screen.isVirtual;
    std::move(made).insertInto(stage.root(), "ranks");
  }
  void setRows() {
    list->setRows({kRows, [this](std::size_t) { return catalog::create(screen.module, screen.row); },
                   [this](ui::PrefabRoot& row, std::size_t index) { filled[&row] = static_cast<int>(index); }});
  }
  void frames(int count) {
    for (int each = 0; each < count; ++each) stage.frame(1 / 60.0F);
  }
  /// A quick swipe over the list, towards its end, that leaves it coasting.
  void fling() {
    Vec at = toStage(*list)(list->box().centre());
    stage.touch(Touch::began, at);
    for (int step = 0; step < 4; ++step) {
      at[screen.axis] -= 60;
      stage.touch(Touch::moved, at);
      frames(1);
    }
    stage.touch(Touch::ended, at);
  }
  std::vector<int> shown() const {
    std::vector<int> indices;
    for (const auto& [index, row] : rowsShown(*list, filled)) indices.push_back(index);
    return indices;
  }

  static constexpr std::size_t kRows = 100;
  Screen screen;
  Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  Filled filled;
};

// A rank list opened at the player's own row, with `setRows` and then `scrollTo`, stands after its first frame as one
// scrolled there once its rows were measured: at the offset asked for, or at its end if that lies beyond, whether it is
// virtual or not, upright or sideways. It used to stay at the top, as the range was 0 until a frame measured the rows.
// A scroll asked for before the rows are set is undone by setting them, which starts at the top; so is a fling, as when
// a tab is switched while the list coasts: the new rows stand still at the start.
TEST(AScrollAskedForAsTheRowsAreSet, IsTakenOnceTheRowsAreMeasured) {
  constexpr std::string_view kTrade = "assets.fabs.active.tradeView.tradeViewFabs",
                             kSect = "assets.fabs.active.sectBattleView.sectInviteFabs",
                             kUser = "assets.fabs.home.userView.userViewFabs";
  const Ranks::Screen screens[] = {
      {"the trade rank", kTrade, "createRankPersonal", "_tableView", "createPersonalItem", {375, 667}, true},
      {"the sect rank", kSect, "createSingleRankView", "_list", "createSingleRankItem", {}, true},
      {"the sect rank, all made", kSect, "createSingleRankView", "_list", "createSingleRankItem", {}, false},
      {"the settings, sideways", kUser, "createGbottom", "_cusListView", "createBtnRedPacket", {375, 1334}, true, kX},
      {"the settings, sideways, all made",
       kUser,
       "createGbottom",
       "_cusListView",
       "createBtnRedPacket",
       {375, 1334},
       false,
       kX},
  };
  enum When { kAfterSetRows, kPastTheEnd, kBeforeSetRows, kWhileCoasting };
  for (const Ranks::Screen& screen : screens) {
    const Axis axis = screen.axis;
    for (When when : {kAfterSetRows, kPastTheEnd, kBeforeSetRows, kWhileCoasting}) {
      SCOPED_TRACE(testing::Message() << screen.what << ", case " << when);
      const double asked = when == kPastTheEnd ? 1e7 : 3000;
      const bool isAskedAfter = when == kAfterSetRows || when == kPastTheEnd;
      Ranks opened(screen);
      if (when == kAfterSetRows) opened.frames(1);  // shown before its rows come, or with them
      if (when == kBeforeSetRows) opened.list->scrollTo(axis, asked);
      if (when == kWhileCoasting) {
        opened.setRows();
        opened.frames(1);
        opened.fling();
        ASSERT_TRUE(opened.list->isCoasting());
      }
      opened.setRows();
      if (isAskedAfter) opened.list->scrollTo(axis, asked);
      opened.frames(1);

      Ranks measured(screen);  // scrolled once a frame has measured its rows
      measured.setRows();
      measured.frames(1);
      if (isAskedAfter) measured.list->scrollTo(axis, asked);
      measured.frames(1);
      ASSERT_GT(measured.list->scrollRange(axis), 3000);
      EXPECT_EQ(measured.list->scrollOffset(axis), when == kAfterSetRows ? 3000
                                                   : when == kPastTheEnd ? measured.list->scrollRange(axis)
                                                                         : 0);

      EXPECT_EQ(opened.list->scrollOffset(axis), measured.list->scrollOffset(axis));
      EXPECT_EQ(opened.shown(), measured.shown());
      ASSERT_FALSE(opened.shown().empty());
      opened.frames(60);
      EXPECT_EQ(opened.list->scrollOffset(axis), measured.list->scrollOffset(axis)) << "it stays there";
      EXPECT_FALSE(opened.list->isCoasting());
    }
  }
}

// A list opened at a row with `scrollToRow`, as it is given its rows or once it has measured them, shows that row's
// line where its first line shows at the start from its first frame on, or its end where that lies beyond: whether its
// row states a box or not, virtual or not, upright or sideways, its rows alike or of three heights. It stays there
// through the frames after, as the rows about it are measured and as they are filled again, until a finger drags it.
// With `scrollTo(row * rowPitch())` a row that states no box opened at the top, as the pitch is 0 until a frame
// measures it.
TEST(AListOpenedAtARow, ShowsItFromItsFirstFrameAndStaysThereTillDragged) {
  constexpr std::string_view kTrade = "assets.fabs.active.tradeView.tradeViewFabs",
                             kSect = "assets.fabs.active.sectBattleView.sectInviteFabs",
                             kUser = "assets.fabs.home.userView.userViewFabs",
                             kRoute = "assets.fabs.default.routeViewFabs";
  const struct {
    Ranks::Screen screen;
    bool isUneven;
  } lists[] = {
      {{"the trade rank", kTrade, "createRankPersonal", "_tableView", "createPersonalItem", {375, 667}, true}, false},
      {{"the sect rank, all made", kSect, "createSingleRankView", "_list", "createSingleRankItem", {}, false}, false},
      {{"the settings, sideways", kUser, "createGbottom", "_cusListView", "createBtnRedPacket", {375, 1334}, true, kX},
       false},
      {{"the settings, sideways, all made",
        kUser,
        "createGbottom",
        "_cusListView",
        "createBtnRedPacket",
        {375, 1334},
        false,
        kX},
       false},
      {{"the servers, no box", kRoute, "createRoute", "_cusList2", "createRouteItem2", {375, 667}, true}, false},
      {{"the servers, no box, all made", kRoute, "createRoute", "_cusList2", "createRouteItem2", {375, 667}, false},
       false},
      {{"the servers of three heights", kRoute, "createRoute", "_cusList2", "createRouteItem2", {375, 667}, true},
       true},
      {{"the servers of three heights, all made",
        kRoute,
        "createRoute",
        "_cusList2",
        "createRouteItem2",
        {375, 667},
        false},
       true},
  };
  for (const auto& each : lists) {
    const Ranks::Screen& screen = each.screen;
    const bool isUneven = each.isUneven;
    for (const std::size_t row : {std::size_t{37}, std::size_t{0}, std::size_t{1}, Ranks::kRows - 1}) {
      for (const bool isMeasured : {false, true}) {
        SCOPED_TRACE(testing::Message() << screen.what << ", row " << row << (isMeasured ? ", once measured" : ""));
        const Axis axis = screen.axis;
        Ranks opened(screen);
        auto& tree = opened.stage.root().children().front()->as<ui::PrefabRoot>();
        if (auto* panel = tree.findField<Object>("_gPreCreate")) panel->isVisible = false;  // the servers show instead
        ui::List& list = *opened.list;
        const std::string_view module = screen.module, factory = screen.row;
        Filled& filled = opened.filled;
        std::size_t shift = 0;  // which rows are tall
        auto fill = [&filled, &shift, isUneven](ui::PrefabRoot& made, std::size_t index) {
          filled[&made] = static_cast<int>(index);
          if (isUneven) made.field("_btn1").yScale = 1 + static_cast<float>((index + shift) % 3) / 2;
        };
        list.setRows({Ranks::kRows, [=](std::size_t) { return catalog::create(module, factory); }, fill});
        opened.frames(1);
        const Object& first = *list.children().front();
        const float start = toStage(first)(first.bounds()).corner()[axis];
        if (!isMeasured) {  // given its rows anew, then opened at the row
          list.setRows({Ranks::kRows, [=](std::size_t) { return catalog::create(module, factory); }, fill});
        }
        list.scrollToRow(row);
        // Where the row's line starts, and whether the list is at its end.
        auto standing = [&] {
          for (const Owned& each : list.children()) {
            if (filled.at(each.get()) != static_cast<int>(row)) continue;
            return std::pair{toStage(*each)(each->bounds()).corner()[axis] - start,
                             list.scrollOffset(axis) == list.scrollRange(axis)};
          }
          return std::pair{1e9F, false};
        };
        auto isThere = [&] {
          const auto [from, isAtTheEnd] = standing();
          return std::abs(from) < 0.5F || (isAtTheEnd && from > 0 && row > 0);
        };
        opened.frames(1);
        EXPECT_TRUE(isThere()) << standing().first << " from where the first line stood, at "
                               << list.scrollOffset(axis);
        const double at = list.scrollOffset(axis);
        opened.frames(30);
        EXPECT_TRUE(isThere()) << "moved off it by " << standing().first;
        EXPECT_EQ(list.scrollOffset(axis), at);
        shift = 1;
        list.setRowCount(Ranks::kRows);  // the data changed: the rows are filled and measured again, of other heights
        opened.frames(2);
        EXPECT_TRUE(isThere()) << "measured again, moved off it by " << standing().first;

        Vec touched = toStage(list)(list.box().centre());
        const float way = list.scrollOffset(axis) < list.scrollRange(axis) ? -20 : 20;  // towards the end, if it can
        opened.stage.touch(Touch::began, touched);
        for (int step = 1; step <= 5; ++step) {
          touched[axis] += way;
          opened.stage.touch(Touch::moved, touched);
          opened.frames(1);
        }
        opened.stage.touch(Touch::cancelled, touched);  // no fling
        const double dragged = list.scrollOffset(axis);
        EXPECT_GT(std::abs(dragged - at), 20) << "the finger moved nothing";
        opened.frames(30);
        EXPECT_NEAR(list.scrollOffset(axis), std::clamp(dragged, 0.0, list.scrollRange(axis)), 1)
            << "taken back to the row after a drag";
      }
    }
  }
}

// A list held at a row with `scrollToRow` is let go by a scroll that leaves it where it stands, virtual or not: the
// hold used to notice only an offset that had changed. Opened at row 50 and told `scrollTo(kY, 0)` before its first
// frame, a list used to open at the row; held at its last row, at its end, and then scrolled by `scrollTo`, the
// finger or the wheel to its end, it used to follow the row as a server's next page came, where it now stays put.
TEST(AListOpenedAtARow, IsLetGoByAScrollThatLeavesItWhereItIs) {
  constexpr std::string_view kTrade = "assets.fabs.active.tradeView.tradeViewFabs",
                             kSect = "assets.fabs.active.sectBattleView.sectInviteFabs";
  const Ranks::Screen screens[] = {
      {"the trade rank", kTrade, "createRankPersonal", "_tableView", "createPersonalItem", {375, 667}, true},
      {"the sect rank, all made", kSect, "createSingleRankView", "_list", "createSingleRankItem", {375, 667}, false},
  };
  for (const Ranks::Screen& screen : screens) {
    SCOPED_TRACE(screen.what);
    {
      Ranks ranks(screen);
      ranks.setRows();
      ranks.list->scrollToRow(50);
      ranks.list->scrollTo(kY, 0);
      ranks.frames(1);
      EXPECT_EQ(ranks.list->scrollOffset(kY), 0);
      ASSERT_FALSE(ranks.shown().empty());
      EXPECT_EQ(ranks.shown().front(), 0);
    }
    const struct {
      const char* what;
      std::function<void(Ranks&)> scroll;
    } scrolls[] = {
        {"nothing", [](Ranks&) {}},
        {"scrollTo its end", [](Ranks& ranks) { ranks.list->scrollTo(kY, ranks.list->scrollRange(kY)); }},
        {"a drag towards its end",
         [](Ranks& ranks) {
           const Vec at = toStage(*ranks.list)(ranks.list->box().centre());
           ranks.stage.touch(Touch::began, at);
           for (float by : {-20.0F, -40.0F}) ranks.stage.touch(Touch::moved, at + Vec{0, by});
           ranks.stage.touch(Touch::cancelled, at + Vec{0, -40});
         }},
        {"the wheel down",
         [](Ranks& ranks) { ranks.stage.wheel(toStage(*ranks.list)(ranks.list->box().centre()), kY, 80); }},
    };
    for (const auto& [what, scroll] : scrolls) {
      SCOPED_TRACE(what);
      Ranks ranks(screen);
      ranks.list->isBounceEnabled = false;
      ranks.setRows();
      ranks.list->scrollToRow(Ranks::kRows - 1);
      ranks.frames(1);
      const double end = ranks.list->scrollRange(kY);
      ASSERT_EQ(ranks.list->scrollOffset(kY), end);
      scroll(ranks);
      ranks.frames(1);
      ASSERT_EQ(ranks.list->scrollOffset(kY), end) << "the scroll moved it";
      ranks.list->setRowCount(2 * Ranks::kRows);  // the next page
      ranks.frames(2);
      const double rowAtTheTop = (Ranks::kRows - 1) * ranks.list->rowPitch();
      EXPECT_EQ(ranks.list->scrollOffset(kY), std::string_view(what) == "nothing" ? rowAtTheTop : end);
    }
  }
}

/// The shop, whose `_list` takes gift rows and gold gift cards.
struct Shop {
  static constexpr std::string_view kShop = "assets.fabs.home.shopView.shopViewFabs";

  explicit Shop(bool isVirtual) {
    ui::Prefab made = catalog::create(kShop, "createShopView");
    list = &made.field<ui::CusList>("_list");
    list->virtual_ = isVirtual;
    std::move(made).insertInto(stage.root(), "shop");
  }
  void frames(int count) {
    for (int each = 0; each < count; ++each) stage.frame(1 / 60.0F);
  }
  /// A finger over the list, `step` a frame for `steps` frames: lifted where it stands, or flung on.
  void swipe(float step, int steps, bool flings) {
    Vec at = toStage(*list)(list->box().centre());
    stage.touch(Touch::began, at);
    for (int each = 0; each < steps; ++each) {
      at.y += step;
      stage.touch(Touch::moved, at);
      frames(1);
    }
    stage.touch(flings ? Touch::ended : Touch::cancelled, at);
    for (int frame = 0; frame < 600 && list->isCoasting(); ++frame) frames(1);
    frames(1);
  }

  Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
};

// The shop's list, given gift rows and gold gift cards by index and the kind of row each index takes, hands its filler
// only rows of the factory that its maker builds for the index, virtual or not: as a finger drags it and flings it, as
// it is filled again after the data changed the kinds, and as the count grows and shrinks. Rows are still used again.
// Rows that left the view used to be filled for any index, a gift row for a card's index.
TEST(ARowOfSeveralFactories, IsFilledOnlyForAnIndexOfItsOwnFactory) {
  static constexpr std::string_view kShop = Shop::kShop;
  for (const bool isVirtual : {true, false}) {
    SCOPED_TRACE(isVirtual ? "virtual" : "all made");
    Shop shop(isVirtual);
    ui::List& list = *shop.list;
    std::vector<bool> cards;
    auto deal = [&cards](std::size_t count, std::size_t seed) {
      cards.resize(count);
      for (std::size_t index = 0; index < count; ++index) cards[index] = (index * 7 + seed) % 5 < 2;
    };
    deal(60, 0);
    std::size_t made = 0, filled = 0;
    std::vector<std::size_t> wrong;  // the indices filled with a row of the other factory

    auto isCard = [&cards](std::size_t index) -> bool { return cards[index]; };
    auto make = [&isCard, &made](std::size_t index) {
      ++made;
      return catalog::create(kShop, isCard(index) ? "createGoldGifItem" : "createOneGifItem");
    };
    auto fill = [&](ui::PrefabRoot& row, std::size_t index) {
      ++filled;
      const std::string_view factory = isCard(index) ? "createGoldGifItem" : "createOneGifItem";
      if (row.origin()->factory != factory) wrong.push_back(index);
    };
    list.setRows({cards.size(), make, fill, [&isCard](std::size_t index) -> std::size_t { return isCard(index); }});
    shop.frames(2);

    shop.swipe(-30, 20, false);
    EXPECT_GT(list.scrollOffset(kY), 400) << "the drag moved nothing";
    const double dragged = list.scrollOffset(kY);
    shop.swipe(-60, 4, true);
    EXPECT_GT(list.scrollOffset(kY), dragged + 400) << "the fling carried nothing on";
    deal(60, 3);  // the data changed: other indices are cards
    list.setRowCount(cards.size());
    shop.frames(2);
    shop.swipe(60, 4, true);
    deal(120, 1);  // the next page
    list.setRowCount(cards.size());
    shop.frames(1);
    shop.swipe(-60, 4, true);
    shop.swipe(-60, 4, true);
    deal(25, 4);
    list.setRowCount(cards.size());
    shop.frames(2);
    shop.swipe(30, 20, false);

    EXPECT_EQ(wrong, std::vector<std::size_t>()) << "of " << filled << " fills";
    EXPECT_GT(filled, made + 20) << "rows are used again";
  }
}

/// The case panel's answer grid, of cells 133, 201.69 and 619.57 wide by kind, on a stage of its own.
struct CaseAnswers {
  static constexpr std::string_view kModule = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";

  CaseAnswers(bool isVirtual, double height) : stage({750, static_cast<float>(height)}) {
    layout::ScopedScreen screen({750, height});
    ui::Prefab made = catalog::create(kModule, "createCaseView");
    list = &made.field<ui::CusList>("_cl_answer");
    list->virtual_ = isVirtual;
    std::move(made).insertInto(stage.root(), "case").x = 375;
  }
  void setRows(const std::vector<std::size_t>& kinds) {
    auto make = [&kinds](std::size_t index) {
      static constexpr std::string_view kAnswers[] = {"createAnswerItem1", "createAnswerItem2", "createAnswerItem3"};
      return catalog::create(kModule, kAnswers[kinds[index]]);
    };
    auto fill = [this](ui::PrefabRoot& row, std::size_t index) { filled[&row] = static_cast<int>(index); };
    list->setRows({kinds.size(), make, fill, [&kinds](std::size_t index) { return kinds[index]; }});
  }
  /// Where each row alive stands on the stage, by its index, from where the first of them stands along the list.
  std::map<int, Vec> places() const {
    std::map<int, Vec> at;
    for (const Owned& row : list->children()) at[filled.at(row.get())] = toStage(*row)(Vec{});
    const float first = at.begin()->second.y;
    for (auto& [index, place] : at) place.y -= first;
    return at;
  }
  void frames(int count) {
    for (int each = 0; each < count; ++each) stage.frame(1 / 60.0F);
  }
  /// A finger flung over the list towards its end, or back.
  void fling(float step) {
    Vec at = toStage(*list)(list->box().centre());
    stage.touch(Touch::began, at);
    for (int each = 0; each < 4; ++each) {
      at.y += step;
      stage.touch(Touch::moved, at);
      frames(1);
    }
    stage.touch(Touch::ended, at);
    for (int frame = 0; frame < 600 && list->isCoasting(); ++frame) frames(1);
    frames(1);
  }

  Stage stage;
  ui::CusList* list = nullptr;
  Filled filled;
};

// A virtual grid of rows that differ in width by kind lays each line as the same list with every row made: the case
// panel's answer grid, given its three kinds of answer, grown and flung with a finger, at both heights, puts each row
// it holds on the line and at the place across of the list with every row made, and its lines as far apart. The
// virtual grid used to lay every line by the first row it made, so that rows stood on other lines and other places.
TEST(AVirtualGridOfRowsOfSeveralWidths, LaysEachLineAsTheListWithEveryRowMade) {
  for (const double height : {support::kDesignHeight, support::kTallHeight}) {
    SCOPED_TRACE(height);
    std::vector<std::size_t> kinds;
    auto deal = [&kinds](std::size_t count) {
      for (std::size_t index = kinds.size(); index < count; ++index) kinds.push_back((index * 7 + index / 5) % 11 % 3);
    };
    deal(60);
    CaseAnswers grid(true, height);
    grid.setRows(kinds);
    grid.frames(2);
    auto isAsAllMade = [&](const char* when) {
      CaseAnswers all(false, height);
      all.setRows(kinds);
      all.frames(1);
      const std::map<int, Vec> made = all.places(), virtual_ = grid.places();
      int wrong = 0;
      const Vec first = made.at(virtual_.begin()->first);
      for (const auto& [index, place] : virtual_) {
        const Vec want{made.at(index).x, made.at(index).y - first.y};
        if (std::abs(place.x - want.x) > 0.01F || std::abs(place.y - want.y) > 0.01F) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << when << ": of " << virtual_.size() << " rows from " << virtual_.begin()->first;
      // It holds whole lines of the list with every row made, one after another, only those near its view.
      EXPECT_LE(virtual_.size(), 40U) << when;
      const int from = virtual_.begin()->first, to = virtual_.rbegin()->first;
      EXPECT_EQ(static_cast<std::size_t>(to - from + 1), virtual_.size()) << when;
      EXPECT_TRUE(from == 0 || made.at(from - 1).y != made.at(from).y) << when << ": " << from << " begins no line";
      const auto last = static_cast<int>(kinds.size()) - 1;
      EXPECT_TRUE(to == last || made.at(to + 1).y != made.at(to).y) << when << ": " << to << " ends no line";
    };
    isAsAllMade("as set");
    grid.fling(-60);
    EXPECT_GT(grid.list->scrollOffset(kY), 300) << "the fling carried nothing on";
    isAsAllMade("flung");
    deal(150);  // the next page
    grid.list->setRowCount(kinds.size());
    grid.frames(2);
    isAsAllMade("grown");
    grid.fling(-60);
    grid.fling(-60);
    grid.fling(-60);
    EXPECT_GT(grid.places().rbegin()->first, 100) << "the grid grew no further";
    isAsAllMade("grown and flung");
    grid.fling(60);
    isAsAllMade("flung back");
  }
}

// A virtual grid whose source gives every index a kind of its own, the case panel's answers of three factories, makes
// in its first frame only the rows near its view, some two for each it holds, and as it scrolls on about one row for
// each row that comes; its lines still fall as those of the same grid with every row made. It used to make a row of
// every kind before its first frame: 10,006 rows for 10,000 answers.
TEST(AVirtualGridOfManyKinds, MakesOnlyTheRowsNearItsViewAndLaysItsLinesAsWithEveryRowMade) {
  constexpr std::size_t kRows = 2000;
  static constexpr std::string_view kAnswers[] = {"createAnswerItem1", "createAnswerItem2", "createAnswerItem3"};
  auto factoryOf = [](std::size_t index) { return (index * 7 + index / 5) % 11 % 3; };
  std::size_t made = 0;
  auto source = [&](CaseAnswers& grid) {
    return ui::RowSource{
        kRows,
        [&](std::size_t index) {
          ++made;
          return catalog::create(CaseAnswers::kModule, kAnswers[factoryOf(index)]);
        },
        [&grid](ui::PrefabRoot& row, std::size_t index) { grid.filled[&row] = static_cast<int>(index); },
        [](std::size_t index) { return index; }};
  };
  CaseAnswers grid(true, support::kDesignHeight);
  grid.list->setRows(source(grid));
  grid.frames(1);
  const std::size_t held = grid.list->children().size();
  ASSERT_GT(held, 3U);
  EXPECT_LE(made, 2 * held) << "rows made for the first frame, of " << held << " held";
  // On by some half a view a frame, as a quick drag moves it.
  std::set<int> shown;
  auto noteShown = [&] {
    for (const Owned& row : grid.list->children()) shown.insert(grid.filled.at(row.get()));
  };
  noteShown();
  const std::size_t shownFirst = shown.size(), madeFirst = made;
  for (int frame = 0; frame < 40; ++frame) {
    grid.list->scrollTo(kY, grid.list->scrollOffset(kY) + 300);
    grid.frames(1);
    noteShown();
  }
  ASSERT_GT(shown.size(), shownFirst + 40) << "the grid scrolled on";
  EXPECT_LE(made - madeFirst, (shown.size() - shownFirst) * 5 / 4 + 16)
      << "rows made for " << shown.size() - shownFirst << " that came";
  // Where the rows alive stand, as in the grid with every row made.
  std::size_t madeAll = 0;
  CaseAnswers all(false, support::kDesignHeight);
  {
    std::swap(made, madeAll);
    all.list->setRows(source(all));
    all.frames(1);
    std::swap(made, madeAll);
  }
  const std::map<int, Vec> everyRow = all.places(), virtual_ = grid.places();
  const Vec first = everyRow.at(virtual_.begin()->first);
  int wrong = 0;
  for (const auto& [index, place] : virtual_) {
    if (std::abs(place.x - everyRow.at(index).x) > 0.01F ||
        std::abs(place.y - (everyRow.at(index).y - first.y)) > 0.01F)
      ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "of " << virtual_.size() << " rows from " << virtual_.begin()->first;
}

// The rows that a virtual list keeps aside stay within a bound however many kinds its source gives: scrolled through
// 3,000 rows, each of a kind of its own, as a controller taking the kind from an item's id gives them, the shop's list
// holds no more rows than after the first 300, and no more than about two views of them. The kinds used most recently
// keep theirs: a kind that every third index takes is made only as often as a view needs it, even as jumps far down the
// list and back put every row aside and take as many again. The rows of every kind used to be
// kept, 5,000 rows scrolled growing the memory by 41.6 MB.
TEST(RowsKeptAside, StayWithinABoundHoweverManyKindsASourceGives) {
  static constexpr std::string_view kShop = Shop::kShop;
  Shop shop(true);
  ui::List& list = *shop.list;
  constexpr std::size_t kRows = 3000;
  std::vector<WeakRef> made;
  std::size_t madeOfTheCommonKind = 0;
  // Every third index is a card of the one common kind; the others each take a kind of their own.
  auto kindOf = [](std::size_t index) -> std::size_t { return index % 3 == 0 ? 0 : index + 1; };
  auto make = [&](std::size_t index) {
    ui::Prefab row = catalog::create(kShop, kindOf(index) == 0 ? "createGoldGifItem" : "createOneGifItem");
    made.emplace_back(&row.root());
    madeOfTheCommonKind += kindOf(index) == 0 ? 1 : 0;
    return row;
  };
  list.setRows({kRows, make, [](ui::PrefabRoot&, std::size_t) {}, kindOf});
  shop.frames(2);
  const std::size_t inView = list.children().size();
  ASSERT_GT(inView, 3U);
  auto rowsHeld = [&made] {
    return std::ranges::count_if(made, [](const WeakRef& row) { return row.get() != nullptr; });
  };
  // Down the list a few lines a frame, as a quick drag moves it.
  auto scrollThrough = [&](std::size_t rows) {
    const double end = std::min(list.scrollRange(kY), list.rowPitch() * static_cast<double>(rows) / 2);
    for (double offset = list.scrollOffset(kY); offset < end; offset += 150) {
      list.scrollTo(kY, offset);
      shop.frames(1);
    }
  };
  scrollThrough(300);
  const auto heldAfter300 = rowsHeld();
  const std::size_t commonAfter300 = madeOfTheCommonKind;
  scrollThrough(kRows);
  EXPECT_GT(list.scrollOffset(kY), list.rowPitch() * (kRows / 2 - 20)) << "the list was not scrolled through";
  EXPECT_EQ(rowsHeld(), heldAfter300) << "of " << made.size() << " rows made";
  EXPECT_LE(rowsHeld(), static_cast<std::ptrdiff_t>(2 * inView + 16));
  EXPECT_EQ(madeOfTheCommonKind, commonAfter300) << "the common kind's rows were let go";

  for (const double to : {1.0 / 3, 0.0, 1.0 / 3, 1.0}) {
    list.scrollTo(kY, list.scrollRange(kY) * to);
    shop.frames(2);
  }
  EXPECT_EQ(madeOfTheCommonKind, commonAfter300) << "jumps made rows of the common kind anew";
  EXPECT_LE(rowsHeld(), static_cast<std::ptrdiff_t>(2 * inView + 16));
}

// A view that holds more rows than the least that a list keeps aside, 16, keeps as many aside as it held at once: a
// jump, which puts every row aside and takes as many again, makes none anew, of one kind or of several, however far it
// goes.
TEST(RowsKeptAside, AreAsManyAsAViewOfMoreThanSixteenRowsHeld) {
  for (const std::size_t kinds : {std::size_t{1}, std::size_t{3}}) {
    SCOPED_TRACE(std::to_string(kinds) + " kinds");
    Stage stage({750, 1334});
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600, .height = 1200, .virtual_ = true}))
                     .as<ui::CusList>();
    std::size_t made = 0;
    std::function<std::size_t(std::size_t)> kindOf;
    if (kinds > 1) kindOf = [kinds](std::size_t index) { return index % kinds; };
    list.setRows({3000,
                  [&made](std::size_t) {
                    ++made;
                    ui::Prefab row;
                    row.insertWithTag("plate", cUI::newRect({.width = 500, .height = 40}));
                    return row;
                  },
                  [](ui::PrefabRoot&, std::size_t) {}, kindOf});
    stage.frame();
    const std::size_t inView = list.children().size();
    ASSERT_GT(inView, 24U) << "the view holds more than 16 rows";
    // Away and back once: some offsets hold a row or two more than the start.
    for (const double to : {60000.0, 0.0}) {
      list.scrollTo(kY, to);
      stage.frame(1 / 60.0F);
    }
    EXPECT_LE(made, inView + 2);
    const std::size_t madeFirst = made;
    for (const double to : {90000.0, 30000.0, 60000.0, 0.0}) {
      list.scrollTo(kY, to);
      stage.frame(1 / 60.0F);
    }
    EXPECT_EQ(made, madeFirst) << "rows made anew by the jumps, of " << inView << " in view";
  }
}

// A virtual list scrolled to and fro, as the rank list is, puts its rows aside and takes them again with no
// allocation: once all its spares were taken, their kind keeps its room for the next row put aside. So does one whose
// source tells the shop's two factories apart, whose rows leave the kinds they were made for to those that come.
TEST(RowsKeptAside, AreTakenAndPutAsideAgainWithNoAllocation) {
  if (!support::allocationsOnThisThread()) GTEST_SKIP() << "a sanitizer's `new` is not counted";
  static constexpr std::string_view kShop = Shop::kShop;
  auto isCard = [](std::size_t index) -> std::size_t { return index % 5 < 2; };
  for (const bool byKind : {false, true}) {
    SCOPED_TRACE(byKind ? "gift rows and cards" : "rows of one kind");
    Shop shop(true);
    ui::List& list = *shop.list;
    std::function<std::size_t(std::size_t)> kindOf;
    if (byKind) kindOf = isCard;
    list.setRows({400,
                  [&](std::size_t index) {
                    return catalog::create(kShop, byKind && isCard(index) ? "createGoldGifItem" : "createOneGifItem");
                  },
                  [](ui::PrefabRoot&, std::size_t) {}, kindOf});
    shop.frames(2);
    // By a row's height and a bit a frame, so that rows go aside and come back in most frames.
    const double step = list.rowPitch() * 1.37;
    auto toAndFro = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        list.scrollTo(kY, list.scrollRange(kY) / 3 + step * (frame % 16 < 8 ? frame % 8 : 8 - frame % 8));
        shop.frames(1);
      }
    };
    toAndFro(64);
    const std::size_t before = *support::allocationsOnThisThread();
    toAndFro(160);
    EXPECT_EQ(*support::allocationsOnThisThread() - before, 0U) << "in 160 frames scrolled to and fro";
  }
}

/// Rows of two kinds, 60 and 100 high, each showing its index, whose data a test changes between asks.
struct KindedRows {
  std::vector<std::size_t> kinds = std::vector<std::size_t>(30);
  std::map<const Object*, std::size_t> madeAs;  ///< each row's kind, as made
  std::map<std::size_t, Object*> filledAt;      ///< the row last filled for each index
  std::function<void(ui::PrefabRoot& row, std::size_t index)> alsoOnFill = [](ui::PrefabRoot&, std::size_t) {};
  bool isOneKind = false;  ///< then every index takes kind 0, and the source says nothing of kinds

  KindedRows() {
    for (std::size_t index = 0; index < kinds.size(); ++index) kinds[index] = index % 3 == 0 ? 1 : 0;
  }
  ui::RowSource source() {
    if (isOneKind) std::ranges::fill(kinds, 0);
    ui::RowSource source{kinds.size(),
                         [this](std::size_t index) {
                           ui::Prefab row;
                           row.insertWithTag("plate", cUI::newRect({500, kinds[index] == 0 ? 60.0F : 100.0F}));
                           row.insertWithTag("index", cUI::newText({.text = "-"}));
                           madeAs[&row.root()] = kinds[index];
                           return row;
                         },
                         [this](ui::PrefabRoot& row, std::size_t index) {
                           row.child<ui::Text>("index").setText(std::to_string(index));
                           filledAt[index] = &row;
                           alsoOnFill(row, index);
                         },
                         [this](std::size_t index) { return kinds[index]; }};
    if (isOneKind) source.kindOf = nullptr;
    return source;
  }
};

// A list that is not virtual, asked for its rows again, gives each index the first row it held of that index's kind
// that no index before took, and makes one where none is left; a row of the controller's own is freed. So a row comes
// back to its own index wherever the kinds before it are as they were, and is filled there. That holds however the
// kinds, the count or the rows changed since, with a filler that throws midway (the next frame goes on from that row
// with the row after), writes or takes out a row not yet filled again, or frees the list; and the list draws as a fresh
// list of the same data.
TEST(AListAskedForItsRowsAgain, FillsEachIndexWithTheFirstRowOfItsKindLeftAndDrawsAsAFreshList) {
  struct Case {
    const char* what;
    /// Between the list's last frame and the rows asked for again.
    std::function<void(KindedRows& rows, ui::CusList& list)> before;
    std::size_t throwsAt = 0;  ///< the index whose first fill throws, if not 0
    bool isOneKind = false;
  };
  const Case cases[] = {
      {"nothing changed", [](KindedRows&, ui::CusList&) {}},
      {"kinds that trade indices from row 10 on",
       [](KindedRows& rows, ui::CusList&) {
         for (std::size_t index = 10; index < rows.kinds.size(); ++index) rows.kinds[index] ^= 1U;
       }},
      {"a row taken out by the controller", [](KindedRows& rows, ui::CusList&) { rows.filledAt.at(7)->removeSelf(); }},
      {"a row of the controller's own after the rows",
       [](KindedRows&, ui::CusList& list) {
         ui::Prefab mine;
         mine.insertWithTag("plate", cUI::newRect({500, 40}));
         std::move(mine).insertInto(list, "mine");
       }},
      {"a row of the controller's own, then more rows, all of one kind",
       [](KindedRows& rows, ui::CusList& list) {
         ui::Prefab mine;
         mine.insertWithTag("plate", cUI::newRect({500, 40}));
         std::move(mine).insertInto(list, "mine");
         rows.kinds.resize(35);
       },
       0, true},
      {"fewer rows", [](KindedRows& rows, ui::CusList&) { rows.kinds.resize(20); }},
      {"more rows", [](KindedRows& rows, ui::CusList&) { rows.kinds.resize(40, 1); }},
      {"no rows, after a row was written",
       [](KindedRows& rows, ui::CusList&) {
         rows.filledAt.at(4)->asGroup()->child("plate").setHeight(120);
         rows.kinds.clear();
       }},
      {"a filler that throws on row 12", [](KindedRows&, ui::CusList&) {}, 12},
      {"a filler that writes a row not yet filled again",
       [](KindedRows& rows, ui::CusList&) {
         Object* later = rows.filledAt.at(20);
         rows.alsoOnFill = [later](ui::PrefabRoot&, std::size_t index) {
           if (index == 3) later->asGroup()->child("plate").setHeight(150);
         };
       }},
      {"a filler that takes out a row not yet filled again",
       [](KindedRows& rows, ui::CusList&) {
         Object* later = rows.filledAt.at(25);
         rows.alsoOnFill = [later](ui::PrefabRoot&, std::size_t index) {
           if (index == 2) later->removeSelf();
         };
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 600, .height = 700, .x = 375, .y = 667}))
                     .as<ui::CusList>();
    KindedRows rows;
    rows.isOneKind = each.isOneKind;
    list.setRows(rows.source());
    stage.frame();
    list.scrollTo(kY, 400);
    stage.frame(1 / 60.0F);
    each.before(rows, list);

    // What the list held, in order, each row with its kind, or none for one of the controller's own.
    std::vector<std::pair<Object*, std::optional<std::size_t>>> held;
    for (const Owned& row : list.children()) {
      auto made = rows.madeAs.find(row.get());
      held.emplace_back(row.get(), made == rows.madeAs.end() ? std::nullopt : std::optional(made->second));
    }
    std::vector<WeakRef> heldAlive;
    for (const auto& [row, kind] : held) heldAlive.emplace_back(row);
    auto take = [&held](std::size_t kind) -> const Object* {
      for (auto& [row, rowKind] : held) {
        if (row && rowKind == kind) return std::exchange(row, nullptr);
      }
      return nullptr;  // made anew
    };
    std::vector<const Object*> expected;
    for (std::size_t index = 0; index < rows.kinds.size(); ++index) {
      if (each.throwsAt != 0 && index == each.throwsAt) take(rows.kinds[index]);  // freed as its filler threw
      expected.push_back(take(rows.kinds[index]));
    }

    bool throws = each.throwsAt != 0;
    const auto alsoOnFill = rows.alsoOnFill;
    rows.alsoOnFill = [&](ui::PrefabRoot& row, std::size_t index) {
      alsoOnFill(row, index);
      if (throws && index == each.throwsAt) throw std::runtime_error("a record it can't read");
    };
    list.setRowCount(rows.kinds.size());
    if (throws) {
      EXPECT_THROW(stage.frame(1 / 60.0F), std::runtime_error);
      EXPECT_EQ(list.children().size(), each.throwsAt);
      throws = false;
    }
    const DrawList asked = stage.frame(1 / 60.0F);
    ASSERT_EQ(list.children().size(), rows.kinds.size());
    for (std::size_t index = 0; index < rows.kinds.size(); ++index) {
      const Object* row = list.children()[index].get();
      EXPECT_EQ(rows.madeAs.at(row), rows.kinds[index]) << "row " << index << " of another kind";
      if (expected[index]) {
        EXPECT_EQ(row, expected[index]) << "row " << index << " is not the first of its kind left";
      } else {
        EXPECT_TRUE(std::ranges::none_of(heldAlive, [row](const WeakRef& was) { return was.get() == row; }))
            << "row " << index << " was held, not made";
      }
    }
    for (std::size_t at = 0; at < held.size(); ++at) {
      EXPECT_TRUE(held[at].second || !heldAlive[at]) << "a row of the controller's own lives on";
    }

    Stage freshStage({750, 1334});
    auto& fresh = freshStage.root()
                      .insertWithTag("list", cUI::newCusList({.width = 600, .height = 700, .x = 375, .y = 667}))
                      .as<ui::CusList>();
    KindedRows freshRows;
    freshRows.kinds = rows.kinds, freshRows.isOneKind = each.isOneKind;
    // A row written as another was filled keeps what was written: the fresh one is filled so.
    freshRows.alsoOnFill = [&list](ui::PrefabRoot& row, std::size_t index) {
      row.child("plate").setHeight(list.children()[index]->asGroup()->child("plate").givenHeight());
    };
    fresh.setRows(freshRows.source());
    fresh.scrollTo(kY, list.scrollOffset(kY));
    EXPECT_TRUE(asked == freshStage.frame()) << "the list asked for its rows again draws otherwise";
    EXPECT_EQ(list.scrollRange(kY), fresh.scrollRange(kY));
    for (std::size_t row = 0; row < list.children().size(); ++row) {
      const Object &own = *list.children()[row], &other = *fresh.children()[row];
      EXPECT_EQ((Vec{own.x, own.y}), (Vec{other.x, other.y})) << "row " << row;
    }
  }
}

// A filler that frees its list as the rows are filled again where they stood goes on with the row it fills and with
// one not yet filled again, which belong to no list by then.
TEST(AListAskedForItsRowsAgain, LetsTheRowsGoOnAFillerThatFreesIt) {
  support::FreedMemoryTrap trap("a filler that frees its list");
  Stage stage({750, 1334});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 600, .height = 700, .x = 375, .y = 667}))
                   .as<ui::CusList>();
  KindedRows rows;
  list.setRows(rows.source());
  stage.frame();
  const WeakRef alive = &list;
  ui::PrefabRoot* later = static_cast<ui::PrefabRoot*>(rows.filledAt.at(20));
  rows.alsoOnFill = [&](ui::PrefabRoot& row, std::size_t index) {
    if (index != 4) return;
    list.removeSelf();
    row.child<ui::Text>("index").setText("still here");
    later->child<ui::Text>("index").setText("and here");
    EXPECT_EQ(row.parent(), nullptr);
    EXPECT_EQ(later->parent(), nullptr);
  };
  list.setRowCount(rows.kinds.size());
  stage.frame(1 / 60.0F);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(stage.root().children().empty());
}

}  // namespace
