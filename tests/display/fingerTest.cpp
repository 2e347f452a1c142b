#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// The route popup on a phone's screen, its server list filled with forty servers.
struct RoutePopup : testing::Test {
  ui::List& open() {
    ui::Prefab popup = catalog::create(kRoute, "createRoute");
    popup.at(375, 667);
    popup.field("_gPreCreate").isVisible = false;
    auto& servers = popup.field<ui::List>("_cusList2");
    servers.setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
    std::move(popup).insertInto(stage.root(), "route");
    stage.frame();
    return servers;
  }
  /// Moves a finger by `way` in ten frames from a point of the server list, and leaves it down.
  void drag(Vec from, Vec way) {
    stage.touch(Touch::began, from);
    for (int step = 1; step <= 10; ++step) {
      stage.touch(Touch::moved, from + way * (step / 10.0F));
      stage.frame(1 / 60.0F);
    }
  }
  void lift(Vec at) {
    stage.touch(Touch::ended, at);
    for (int frame = 0; frame < 300; ++frame) stage.frame(1 / 60.0F);
  }

  Stage stage{{750, 1334}};
};

TEST_F(RoutePopup, AVerticalListTakesADragOfAnyDirectionAlongItsAxis) {
  struct Case {
    Vec way;
    float scrolled;
  };
  const Case cases[] = {{{0, -200}, 200},   {{-100, -100}, 100}, {{-101, -100}, 100},
                        {{300, -100}, 100}, {{-600, 120}, -120}, {{-600, 0}, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "drag by " << each.way.x << ", " << each.way.y);
    stage.root().removeChildren();
    ui::List& servers = open();
    servers.scrollTo(kY, 200);
    drag({460, 800}, each.way);
    EXPECT_NEAR(servers.scrollOffset(kY), 200 + each.scrolled, 0.01);
    stage.touch(Touch::cancelled, {460, 800});
  }
}

TEST_F(RoutePopup, ThePopupsSwipeHandlerTakesTheSwipesAcrossItsListAndLeavesTheListItsDrags) {
  ui::List& servers = open();
  std::vector<Swipe> swiped;
  stage.root().children().back()->gestures().onSwipe = [&](Swipe way) { swiped.push_back(way); };
  drag({460, 800}, {-300, 40});
  lift({160, 840});
  EXPECT_NEAR(servers.scrollOffset(kY), 0, 0.01);
  drag({460, 800}, {40, -200});
  EXPECT_NEAR(servers.scrollOffset(kY), 200, 0.01);
  lift({500, 600});
  EXPECT_THAT(swiped, testing::ElementsAre(Swipe::left));
}

TEST_F(RoutePopup, ASlowThumbScrollsTheListAndTapsNoServer) {
  ui::List& servers = open();
  int taps = 0;
  for (const Owned& row : servers.children()) row->onTap = [&] { ++taps; };
  const Vec from{460, 800};
  stage.touch(Touch::began, from);
  for (int step = 1; step <= 30; ++step) {
    stage.touch(Touch::moved, from - Vec{0, 5.0F * step});
    stage.frame(1 / 60.0F);
  }
  EXPECT_NEAR(servers.scrollOffset(kY), 150, 0.01);
  lift(from - Vec{0, 150});
  EXPECT_EQ(taps, 0);
}

TEST_F(RoutePopup, AFlingStopsWhileItsScreenIsAwayAndTheFirstTapAfterItComesBackPresses) {
  for (bool isHidden : {true, false}) {
    SCOPED_TRACE(isHidden ? "hidden" : "taken out");
    stage.root().removeChildren();
    ui::List& servers = open();
    Object& screen = *stage.root().children().back();
    drag({460, 1000}, {0, -300});
    stage.touch(Touch::ended, {460, 700});
    stage.frame(1 / 60.0F);
    ASSERT_TRUE(servers.isCoasting());

    Owned away;
    isHidden ? void(screen.isVisible = false) : void(away = screen.detach());
    for (int frame = 0; frame < 30; ++frame) stage.frame(1 / 60.0F);
    isHidden ? void(screen.isVisible = true) : void(stage.root().insertWithTag("route", std::move(away)));
    const double at = servers.scrollOffset(kY);
    stage.frame(1 / 60.0F);
    EXPECT_FALSE(servers.isCoasting());
    EXPECT_NEAR(servers.scrollOffset(kY), at, 0.01);

    int taps = 0;
    for (const Owned& row : servers.children()) row->onTap = [&] { ++taps; };
    Object& server = servers.children()[4]->asGroup()->child("_btn1");
    const Vec onAServer = toStage(server)(server.bounds()).centre();
    stage.touch(Touch::began, onAServer);
    stage.touch(Touch::ended, onAServer);
    EXPECT_EQ(taps, 1);
  }
}

TEST_F(RoutePopup, AStripInARowKeepsItsSidewaysSwipesAndPassesOnTheRest) {
  ui::List& servers = open();
  servers.scrollTo(kY, 200);
  stage.frame();
  // A strip of awards across a row, as a controller might add one.
  auto& row = servers.children()[6]->as<ui::PrefabRoot>();
  auto& strip = row.insertWithTag("strip", cUI::newScrollView({.width = 300,
                                                               .height = 60,
                                                               .x = 200,
                                                               .y = 30,
                                                               .verticalScrollDisabled = true,
                                                               .isBounceEnabled = true}))
                    .as<ScrollView>();
  Object& awards = strip.insertWithTag("awards", cUI::newRect({900, 60}));
  awards.anchorX = awards.anchorY = 0;
  stage.frame();
  const Vec onStrip = toStage(strip)(strip.box()).centre();

  drag(onStrip, {-120, -60});
  EXPECT_NEAR(strip.scrollOffset(kX), 120, 0.01);
  EXPECT_NEAR(servers.scrollOffset(kY), 200, 0.01);
  lift(onStrip + Vec{-120, -60});

  double stripAt = strip.scrollOffset(kX), listAt = servers.scrollOffset(kY);
  drag(onStrip, {-90, -120});
  EXPECT_NEAR(strip.scrollOffset(kX), stripAt, 0.01);
  EXPECT_NEAR(servers.scrollOffset(kY), listAt + 120, 0.01);
  stage.touch(Touch::cancelled, onStrip);

  awards.removeSelf();  // with nothing to scroll sideways, the strip lets the list have a slanted drag
  listAt = servers.scrollOffset(kY);
  drag(toStage(strip)(strip.box()).centre(), {-120, -60});
  EXPECT_NEAR(servers.scrollOffset(kY), listAt + 60, 0.01);
}

/// The card game's rule pager in a group that is plain, mirrored or turned, swiped across its surface four ways on the
/// screen: a swipe is named by the way the finger went on the screen, while a drag moves in the coordinates that the
/// surface is placed in.
TEST(Swipes, AreNamedByTheWayTheFingerWentOnTheScreenWhateverTheParentsDo) {
  struct Parent {
    const char* what;
    float xScale, yScale, rotation;
    /// How far a drag of 120 to the left moved, in the rule's coordinates.
    Vec movedLeft;
  };
  const Parent parents[] = {
      {"plain", 1, 1, 0, {-120, 0}},
      {"mirrored", -1, 1, 0, {120, 0}},
      {"turned a quarter clockwise", 1, 1, 90, {0, 120}},
      {"turned back and mirrored upside down", 1, -1, -90, {0, 120}},
  };
  const std::pair<Vec, Swipe> ways[] = {
      {{-120, 10}, Swipe::left}, {{120, -10}, Swipe::right}, {{10, -120}, Swipe::up}, {{-10, 120}, Swipe::down}};
  for (const Parent& parent : parents) {
    for (auto [way, swipe] : ways) {
      SCOPED_TRACE(std::string(parent.what) + ", swiped by " + std::to_string(way.x) + ", " + std::to_string(way.y));
      Stage stage({750, 1334});
      Object& group = stage.root().insertWithTag("turned", cUI::newGroup());
      group.x = 375, group.y = 667;
      group.xScale = parent.xScale, group.yScale = parent.yScale, group.rotation = parent.rotation;
      ui::PrefabRoot& rule =
          catalog::create("active.wujCard.wujCardViewFabs2", "createRule").insertInto(*group.asGroup(), "rule");
      std::vector<Swipe> swiped;
      std::vector<Vec> moves;
      rule.field("_rt_move").gestures().onSwipe = [&](Swipe each) { swiped.push_back(each); };
      rule.field("_rt_move").gestures().onDrag = [&](const Drag& drag) { moves.push_back(drag.moved); };
      const Vec from{375, 667};
      stage.touch(Touch::began, from);
      for (int step = 1; step <= 10; ++step) stage.touch(Touch::moved, from + way * (step / 10.0F));
      stage.touch(Touch::ended, from + way);
      EXPECT_THAT(swiped, testing::ElementsAre(swipe));
      ASSERT_FALSE(moves.empty());
      if (swipe != Swipe::left) continue;
      EXPECT_NEAR(moves.back().x, parent.movedLeft.x, 10.01);
      EXPECT_NEAR(moves.back().y, parent.movedLeft.y, 10.01);
    }
  }
}

}  // namespace
