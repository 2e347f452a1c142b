/*
 * Plays touches, the wheel and frames to stages, and checks what lists, popups, sliders and
 * buttons make of them. The popup's fixture opens one screen on one stage; its drag leaves the
 * finger down, so a test lifts or cancels it before the next touch. For trees taken over there are
 * two stages: the finger goes down on the first, the trees move to the second, and what was held
 * must be let go. The last test swipes within mirrored and turned parents. An offset that a drag
 * should give is read before the lift, since a fling would carry it on.
 */
#include <functional>
#include <memory>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// The route popup on a phone's screen, its server list filled with forty servers.
struct RoutePopup : testing::Test {
  // The popup stands at the middle of the 750 by 1334 stage. The stage owns it once inserted, so
  // the list returned lives only until the root's children are removed. The frame at the end comes
  // before a test touches the list or reads its rows.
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
    // Each of the ten moves is followed by a frame, so the drag takes a sixth of a second and ends
    // at `from + way`. No touch ends here: the caller lifts or cancels.
    stage.touch(Touch::began, from);
    for (int step = 1; step <= 10; ++step) {
      stage.touch(Touch::moved, from + way * (step / 10.0F));
      stage.frame(1 / 60.0F);
    }
  }
  void lift(Vec at) {
    stage.touch(Touch::ended, at);
    // 300 frames are 5 seconds, time for a fling or a spring back to come to rest before the test
    // goes on.
    for (int frame = 0; frame < 300; ++frame) stage.frame(1 / 60.0F);
  }

  Stage stage{{750, 1334}};
};

// No swipe handler is set here, so even a mostly sideways drag belongs to the list, which takes
// the vertical part of it alone.
TEST_F(RoutePopup, AVerticalListTakesADragOfAnyDirectionAlongItsAxis) {
  struct Case {
    Vec way;
    float scrolled;
  };
  // A finger that goes up raises the offset: (300, -100) scrolls by 100 and drops the 300 across.
  // (-600, 120) scrolls back by 120, and (-600, 0) not at all.
  const Case cases[] = {{{0, -200}, 200},   {{-100, -100}, 100}, {{-101, -100}, 100},
                        {{300, -100}, 100}, {{-600, 120}, -120}, {{-600, 0}, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "drag by " << each.way.x << ", " << each.way.y);
    stage.root().removeChildren();
    ui::List& servers = open();
    // Starting at 200 leaves room for the drag down by 120, which ends at 80 and so never pulls
    // the list past its start.
    servers.scrollTo(kY, 200);
    drag({460, 800}, each.way);
    EXPECT_NEAR(servers.scrollOffset(kY), 200 + each.scrolled, 0.01);
    // Cancelled rather than lifted, so that the finger is up before the next case replaces the
    // popup.
    stage.touch(Touch::cancelled, {460, 800});
  }
}

TEST_F(RoutePopup, ThePopupsSwipeHandlerTakesTheSwipesAcrossItsListAndLeavesTheListItsDrags) {
  ui::List& servers = open();
  std::vector<Swipe> swiped;
  // The popup is the root's last child, having just been inserted. The list lies inside it, so
  // both could claim a finger that comes down on the list.
  stage.root().children().back()->gestures().onSwipe = [&](Swipe way) { swiped.push_back(way); };
  // 300 across against 40 down is a swipe to the left, and the list must not take even the 40. The
  // next drag, 40 across against 200 up, is the list's whole and adds no swipe, so exactly one is
  // recorded.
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
    // Five units a frame, 150 in all after thirty steps: each step is small, but the finger has
    // gone far from where it came down, so the lift must not count as a tap.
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
    // Ended directly and not through `lift`, whose 300 frames would let the fling run out before
    // the screen is taken away.
    stage.touch(Touch::ended, {460, 700});
    stage.frame(1 / 60.0F);
    ASSERT_TRUE(servers.isCoasting());

    // Owns the screen while it is out of the stage, which keeps `servers` and `screen` valid until
    // it is inserted again.
    Owned away;
    isHidden ? void(screen.isVisible = false) : void(away = screen.detach());
    for (int frame = 0; frame < 30; ++frame) stage.frame(1 / 60.0F);
    isHidden ? void(screen.isVisible = true) : void(stage.root().insertWithTag("route", std::move(away)));
    // Read once the screen is back and before a frame runs, so the check below is that the old
    // fling doesn't resume, wherever it had stopped.
    const double at = servers.scrollOffset(kY);
    stage.frame(1 / 60.0F);
    EXPECT_FALSE(servers.isCoasting());
    EXPECT_NEAR(servers.scrollOffset(kY), at, 0.01);

    int taps = 0;
    for (const Owned& row : servers.children()) row->onTap = [&] { ++taps; };
    // The finger lands on a button inside the fifth row, while the handlers that count are on the
    // rows. The point is worked out only now, since the rows moved with the fling.
    Object& server = servers.children()[4]->asGroup()->child("_btn1");
    const Vec onAServer = toStage(server)(server.bounds()).centre();
    // Down and up at one point with no frame between: the very first touch after the return has to
    // count as a tap, not be spent on stopping a fling.
    stage.touch(Touch::began, onAServer);
    stage.touch(Touch::ended, onAServer);
    EXPECT_EQ(taps, 1);
  }
}

// A fast drag that the system or the wheel takes leaves the list where the finger had it, or where the wheel then puts
// it, with no fling; one that pulled the list past its start springs back to it.
TEST_F(RoutePopup, ADragTakenAwayStopsWhereItIsAndOnePastAnEndSpringsBack) {
  // The rests follow from the drags: 300 up leaves the list at 300, a wheel of 100 then takes it
  // to 400, and 150 down pulls it past the start, from where it returns to 0. A `wheel` of 0 means
  // that the touch is cancelled instead.
  const struct {
    const char* what;
    Vec way;
    float wheel;
    double rest;
  } cases[] = {
      {"taken", {0, -300}, 0, 300},
      {"pulled past the start and taken", {0, 150}, 0, 0},
      {"taken by the wheel", {0, -300}, 100, 400},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    stage.root().removeChildren();
    ui::List& servers = open();
    drag({460, 800}, each.way);
    // The cancel is given the point (0, 0), far from the finger. The rest of 300 expected shows
    // that it must not be taken as one more move.
    each.wheel != 0 ? stage.wheel({460, 800}, kY, each.wheel) : void(stage.touch(Touch::cancelled, {}));
    for (int frame = 0; frame < 120; ++frame) stage.frame(1 / 60.0F);
    EXPECT_NEAR(servers.scrollOffset(kY), each.rest, 0.01);
    EXPECT_FALSE(servers.isCoasting());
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
  // The content is 900 wide in a view of 300, which leaves 600 to scroll sideways, well over the
  // 120 that the first drag asks for.
  Object& awards = strip.insertWithTag("awards", cUI::newRect({900, 60}));
  awards.anchorX = awards.anchorY = 0;
  stage.frame();
  const Vec onStrip = toStage(strip)(strip.box()).centre();

  // 120 across against 60 up goes to the strip, and the list keeps its 200. Below, 90 across
  // against 120 up goes to the list, and the strip stays.
  drag(onStrip, {-120, -60});
  EXPECT_NEAR(strip.scrollOffset(kX), 120, 0.01);
  EXPECT_NEAR(servers.scrollOffset(kY), 200, 0.01);
  lift(onStrip + Vec{-120, -60});

  // Both offsets are read again, as the strip may have coasted on after the lift.
  double stripAt = strip.scrollOffset(kX), listAt = servers.scrollOffset(kY);
  drag(onStrip, {-90, -120});
  EXPECT_NEAR(strip.scrollOffset(kX), stripAt, 0.01);
  EXPECT_NEAR(servers.scrollOffset(kY), listAt + 120, 0.01);
  stage.touch(Touch::cancelled, onStrip);

  awards.removeSelf();  // with nothing to scroll sideways, the strip lets the list have a slanted drag
  listAt = servers.scrollOffset(kY);
  // The same slanted drag that the strip took at first. Its start is worked out anew because the
  // list has scrolled and carried the strip's row with it.
  drag(toStage(strip)(strip.box()).centre(), {-120, -60});
  EXPECT_NEAR(servers.scrollOffset(kY), listAt + 60, 0.01);
}

/// A scene's popups, the server list and a quantity picker above it, that the next scene's stage takes over while the
/// player's finger is down on them.
struct Scene {
  // The pointers are taken while the prefabs are still at hand. Inserting and detaching hand over
  // the elements themselves, so the pointers stay good on either stage, until a popup is freed.
  Scene() {
    ui::Prefab popup = catalog::create(kRoute, "createRoute");
    popup.at(375, 667);
    popup.field("_gPreCreate").isVisible = false;
    servers = &popup.field<ui::List>("_cusList2");
    servers->setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
    title = &popup.field("_txtTitle");
    route = &std::move(popup).insertInto(before->root(), "route");
    ui::Prefab picker = catalog::create("common.choseNumber", "createChoseNumber");
    picker.at(375, 150);
    slider = &support::find(picker, "proess").as<ui::Slider>();
    add = &support::find(picker, "btn_add").as<ui::Button>();
    std::move(picker).insertInto(before->root(), "picker");
    before->frame();
  }
  /// The trees go to the next stage, in their order.
  void takeOver() {
    // Takes the first child until none is left and appends each to the next stage, which keeps
    // which popup lies above which. The tag is copied out before the layer is detached.
    while (!before->root().children().empty()) {
      Object& layer = *before->root().children().front();
      const std::string tag(layer.tag());
      next.root().insertWithTag(tag, layer.detach());
    }
  }
  static Vec centreOf(const Object& element) { return toStage(element)(element.bounds()).centre(); }

  // Held by pointer so that a test can free this stage while the next lives on. If it isn't freed,
  // it outlives `next`, since members are destroyed in reverse order.
  std::unique_ptr<Stage> before = std::make_unique<Stage>(Vec{750, 1334});
  Stage next{{750, 1334}};
  Object* route = nullptr;
  Object* title = nullptr;
  ui::List* servers = nullptr;
  ui::Slider* slider = nullptr;
  ui::Button* add = nullptr;
};

TEST(TreesTakenOver, ShowNothingPressedOrHeldOnceTheStageTheyLeftIsFreed) {
  for (bool isOnAButton : {true, false}) {
    SCOPED_TRACE(isOnAButton ? "a button pressed" : "the server list pulled past its start");
    Scene scene;
    const Vec from = isOnAButton ? Scene::centreOf(*scene.add) : Vec{460, 800};
    scene.before->touch(Touch::began, from);
    // Only the list is dragged, by 120 down in steps of 12; the button is just pressed. The two
    // checks below make sure that something is really held before the trees move.
    for (int step = 1; !isOnAButton && step <= 10; ++step) {
      scene.before->touch(Touch::moved, from + Vec{0, 12.0F * static_cast<float>(step)});
    }
    ASSERT_EQ(scene.add->isPressed(), isOnAButton);
    const double pulled = scene.servers->scrollOffset(kY);
    ASSERT_LT(pulled, isOnAButton ? 0.01 : -10);
    scene.takeOver();
    scene.before.reset();
    for (int frame = 0; frame < 60; ++frame) scene.next.frame(1 / 60.0F);
    EXPECT_FALSE(scene.add->isPressed());
    EXPECT_NEAR(scene.servers->scrollOffset(kY), 0, 0.01) << "sprung back from " << pulled;
  }
}

TEST(TreesTakenOver, AreNeitherMovedNorTappedByTheFingerOfTheStageTheyLeft) {
  struct Case {
    const char* what;
    std::function<Vec(Scene&)> from;
    /// How far the finger moved before the trees were taken over, and after.
    Vec first, then;
    // 1 only where the first move had already begun to drag the popup; that drag has to end, and
    // just once.
    int dragEnds;
  };
  const Case cases[] = {
      {"the slider's knob", [](Scene& scene) { return Scene::centreOf(*scene.slider); }, {0, -20}, {120, 0}, 0},
      {"the server list",
       [](Scene&) {
         return Vec{460, 800};
       },
       {0, -20},
       {0, -200},
       0},
      {"the server list, only touched",
       [](Scene&) {
         return Vec{460, 800};
       },
       {},
       {0, -200},
       0},
      {"the popup's title, the popup dragged",
       [](Scene& scene) { return Scene::centreOf(*scene.title); },
       {0, 20},
       {0, 200},
       1},
      {"the add button", [](Scene& scene) { return Scene::centreOf(*scene.add); }, {}, {}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Scene scene;
    int taps = 0, changes = 0, drags = 0, dragEnds = 0, swipes = 0;
    scene.route->gestures().onDrag = [&](const Drag&) { ++drags; };
    scene.route->gestures().onDragEnd = [&](const Drag&) { ++dragEnds; };
    scene.route->gestures().onSwipe = [&](Swipe) { ++swipes; };
    scene.slider->onChange = [&](float) { ++changes; };
    // The handlers go on the popup, its title, the slider and the button, so a tap that reached
    // one of them by mistake would be counted.
    for (Object* each :
         {scene.route, scene.title, static_cast<Object*>(scene.slider), static_cast<Object*>(scene.add)}) {
      each->onTap = [&] { ++taps; };
    }
    const Vec from = each.from(scene), held = from + each.first;
    scene.before->touch(Touch::began, from);
    if (each.first != Vec()) scene.before->touch(Touch::moved, held);  // past the slop: a list or a popup is dragged
    scene.takeOver();
    const float value = scene.slider->value();
    const double offset = scene.servers->scrollOffset(kY);
    // What the finger did before the trees moved was rightly counted, so these two start again.
    // `dragEnds` is not reset, because the end may come as the trees are taken out as well as
    // later.
    changes = drags = 0;
    for (int step = 1; step <= 10; ++step) {
      // The finger goes on touching the old stage only, while the next one draws. On the list it
      // goes from 780 to 580, which would scroll by 200 if the old stage still had hold of it.
      scene.before->touch(Touch::moved, held + each.then * (static_cast<float>(step) / 10));
      scene.next.frame(1 / 60.0F);
    }
    scene.before->touch(Touch::ended, held + each.then);
    EXPECT_EQ(scene.slider->value(), value);
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(scene.servers->scrollOffset(kY), offset, 0.01);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(dragEnds, each.dragEnds) << "the drag taken away ends";
    EXPECT_EQ(swipes, 0);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(scene.add->isPressed());
  }
}

/// A scene's stage kept as the next takes its trees over while a finger is down on them: as soon as the next stage
/// draws, the button that the finger pressed shows at rest, the list that it pulled past its start springs back, and
/// the drag of the popup ends, whether the kept stage is touched again or not, and though the drag's end frees its
/// popup, the kept stage or the next one. The button used to show pressed on the next stage until the kept one was
/// touched or freed.
TEST(TreesTakenOver, LetGoOfAKeptStagesFingerAsSoonAsTheNextStageDrawsThem) {
  // What the handler of the drag's end frees while it runs, in the midst of the next stage's
  // frame.
  enum Frees { kNothing, kItsPopup, kTheKeptStage, kTheNextStage };
  const struct {
    const char* what;
    std::function<Vec(Scene&)> from;
    Vec moved;
    Frees frees;
  } cases[] = {
      {"the add button pressed", [](Scene& scene) { return Scene::centreOf(*scene.add); }, {}, kNothing},
      {"the server list pulled past its start",
       [](Scene&) {
         return Vec{460, 800};
       },
       {0, 120},
       kNothing},
      {"the popup dragged by its title", [](Scene& scene) { return Scene::centreOf(*scene.title); }, {0, 40}, kNothing},
      {"the popup dragged, its drag's end freeing it",
       [](Scene& scene) { return Scene::centreOf(*scene.title); },
       {0, 40},
       kItsPopup},
      {"the popup dragged, its drag's end freeing the kept stage",
       [](Scene& scene) { return Scene::centreOf(*scene.title); },
       {0, 40},
       kTheKeptStage},
      {"the popup dragged, its drag's end freeing the next stage",
       [](Scene& scene) { return Scene::centreOf(*scene.title); },
       {0, 40},
       kTheNextStage},
  };
  for (const auto& each : cases) {
    for (bool isTouchedAgain : {false, true}) {
      const std::string what = std::string(each.what) + (isTouchedAgain ? ", the kept stage touched again" : "");
      SCOPED_TRACE(what);
      // Made before the scene and the next stage, so it is destroyed after them and is still there
      // while they are freed.
      support::FreedMemoryTrap trap(what);
      Scene scene;
      // The scene's own `next` is a plain member and can't be freed early; this one can, by the
      // drag's end.
      auto next = std::make_unique<Stage>(Vec{750, 1334});
      int taps = 0, dragEnds = 0, swipes = 0;
      // Weak, so that the test can ask after the frame whether the popup and the next stage's root
      // still exist.
      const WeakRef route = scene.route, nextRoot = &next->root();
      scene.route->gestures().onDragEnd = [&](const Drag&) {
        ++dragEnds;
        if (each.frees == kItsPopup) route->removeSelf();
        if (each.frees == kTheKeptStage) scene.before.reset();
        if (each.frees == kTheNextStage) next.reset();
      };
      scene.route->gestures().onSwipe = [&](Swipe) { ++swipes; };
      scene.add->onTap = [&] { ++taps; };
      const Vec from = each.from(scene);
      const bool dragsThePopup = from == Scene::centreOf(*scene.title);
      scene.before->touch(Touch::began, from);
      for (int step = 1; step <= 10 && each.moved != Vec(); ++step) {
        scene.before->touch(Touch::moved, from + each.moved * (static_cast<float>(step) / 10));
      }
      ASSERT_TRUE(scene.add->isPressed() || each.moved != Vec());
      const double pulled = scene.servers->scrollOffset(kY);
      ASSERT_TRUE(dragsThePopup || each.moved == Vec() || pulled < -10) << pulled;
      while (!scene.before->root().children().empty()) {
        Object& layer = *scene.before->root().children().front();
        const std::string tag(layer.tag());
        next->root().insertWithTag(tag, layer.detach());
      }
      // The first frame after the move is where the drag must end, so the handler above may free
      // the popup or either stage within this call.
      const DrawList drawn = next->frame();
      EXPECT_EQ(dragEnds, dragsThePopup ? 1 : 0) << "the popup's drag ends as the next stage draws";
      if (each.frees == kTheNextStage) {
        EXPECT_FALSE(nextRoot);
        EXPECT_TRUE(drawn.empty());
        // `next` is null from here on, so nothing below may run for this case.
        continue;
      }
      EXPECT_FALSE(scene.add->isPressed()) << "shows pressed on the next stage";
      // A second frame that draws the same list shows that the first had already let go of the
      // press or the pull.
      EXPECT_TRUE(next->frame() == drawn) << "the first frame drew what the finger held";
      EXPECT_EQ(bool(route), each.frees != kItsPopup);
      if (isTouchedAgain && scene.before) {
        scene.before->touch(Touch::moved, from + Vec{0, 60});
        // Asked again, because the touch before it could run the drag's end, which may free the
        // kept stage.
        if (scene.before) scene.before->touch(Touch::ended, from + Vec{0, 60});
      }
      for (int frame = 0; frame < 60; ++frame) next->frame(1 / 60.0F);
      // The list went with its popup where that was freed, so its offset is read only while the
      // popup lives.
      EXPECT_NEAR(route ? scene.servers->scrollOffset(kY) : 0, 0, 0.01) << "held past its start";
      EXPECT_EQ(taps, 0);
      EXPECT_EQ(swipes, 0);
      EXPECT_EQ(dragEnds, dragsThePopup ? 1 : 0);
    }
  }
  // Reports a skip with the reason instead of a pass when the use of freed memory could not be
  // watched.
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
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
  // A finger's way to the left, (-120, 0), is undone through the parent: mirrored, x changes sign
  // and gives (120, 0); turned a quarter clockwise, the rule's y axis points left on the screen,
  // which gives (0, 120).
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
      // The group's own origin, which no mirroring or turning moves, so the finger comes down on
      // the same point of the rule each time.
      const Vec from{375, 667};
      stage.touch(Touch::began, from);
      for (int step = 1; step <= 10; ++step) stage.touch(Touch::moved, from + way * (step / 10.0F));
      stage.touch(Touch::ended, from + way);
      EXPECT_THAT(swiped, testing::ElementsAre(swipe));
      ASSERT_FALSE(moves.empty());
      if (swipe != Swipe::left) continue;
      // The last `moved` has to hold the whole way since the finger came down, not a step of 12.
      // The tolerance lets through the 10 that the swipe strays across its axis.
      EXPECT_NEAR(moves.back().x, parent.movedLeft.x, 10.01);
      EXPECT_NEAR(moves.back().y, parent.movedLeft.y, 10.01);
    }
  }
}

}  // namespace
