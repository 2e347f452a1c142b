// Touches as a controller uses them, on trees from the catalog, pushed in the small steps that a phone sends.
#include <cmath>
#include <filesystem>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

// Drives simulated fingers over a stage and checks which element takes each press, tap, swipe or
// drag. The fixture keeps one stage and the finger's last position, so a press has to come first,
// moves then add up from there, and a lift ends the touch where the finger stands. Most tests
// build a screen from the catalog, keep references to its parts, hand the screen over to the stage
// and then count what the handlers report. The last two tests use a stage of their own and also
// compare each tap with a rendered picture, so that touch and drawing have to agree about a mask's
// hole.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using namespace display;

struct Touches : testing::Test {
  void press(Vec at) {
    // Remembered because later moves start from this point and the lift is sent from wherever the
    // finger then is.
    finger = at;
    stage.touch(Touch::began, at);
  }
  /// Moves the finger by `way` in steps of at most `step`, a frame each.
  void move(Vec way, float step = 12) {
    // A way of 450 in steps of 12 gives 37.5, rounded up to 38 moves, so no step is longer than
    // asked. The lower bound of 1 keeps a zero way from dividing by zero below, and still sends
    // one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / step)));
    const Vec from = finger;
    for (int i = 1; i <= steps; ++i) {
      // Each position is worked out from the starting point, not added to the last one, so
      // rounding doesn't build up and the last step, with a fraction of 1, lands on the whole way.
      finger = from + way * (static_cast<float>(i) / static_cast<float>(steps));
      stage.touch(Touch::moved, finger);
      stage.frame(1 / 60.0F);
    }
  }
  void lift() {
    stage.touch(Touch::ended, finger);
    stage.frame(1 / 60.0F);
  }
  void tap(Vec at) {
    press(at);
    // The touch ends where it began, with no move between, so the slop plays no part in a plain
    // tap.
    lift();
  }
  /// Where the centre of what an element shows lies on the stage.
  static Vec centreOf(const Object& element) { return toStage(element)(element.bounds()).centre(); }

  Stage stage{{750, 1334}};
  // Where the finger was last put, in stage coordinates; shared by press, move and lift.
  Vec finger;
};

TEST_F(Touches, ASwipeOverTheRulePagersSurfaceTurnsItsPagesAndTapsNothing) {
  ui::Prefab rule = catalog::create("active.wujCard.wujCardViewFabs2", "createRule");
  rule.at(375, 667);
  // Taken before the prefab is moved into the stage, since the prefab is given up there while the
  // element it refers to lives on in the tree.
  Object& surface = rule.field("_rt_move");
  int page = 0, taps = 0;
  // Swipes other than left and right add 0, so the upward case has to leave the page as it was.
  surface.gestures().onSwipe = [&](Swipe way) { page += way == Swipe::left ? 1 : way == Swipe::right ? -1 : 0; };
  surface.onTap = [&] { ++taps; };
  std::move(rule).insertInto(stage.root(), "rule");

  struct Case {
    const char* what;
    Vec way;
    // Running totals after the case, not changes made by it: the counters are never reset, so the
    // pages go 1, 2, 1, 1, 1 and the order of the cases matters.
    int page, taps;
  };
  const Case cases[] = {
      {"a swipe to the left", {-450, 0}, 1, 0},           {"a slanted swipe to the left", {-200, 120}, 2, 0},
      {"a swipe to the right", {300, 40}, 1, 0},          {"a tap that wobbles within the slop", {6, -6}, 1, 1},
      {"a swipe upwards turns nothing", {0, -300}, 1, 1},
  };
  for (const auto& [what, way, turnedTo, tapped] : cases) {
    SCOPED_TRACE(what);
    press({375, 700});
    move(way);
    lift();
    EXPECT_EQ(page, turnedTo);
    EXPECT_EQ(taps, tapped);
  }
}

TEST_F(Touches, AFingerThatMovesPastTheSlopTapsNothingThoughItComesBack) {
  struct Case {
    const char* what;
    // Each step is a separate move from where the last one ended, so the finger's path is their
    // running sum.
    std::vector<Vec> steps;
    bool taps;
  };
  // The wobble strays at most about 8.5 from the press, at (6, 6), and still taps. The third path
  // reaches 12 and comes back to 0, so having once left the slop is what counts, not where the
  // finger lifts. The last path goes 30 in steps of 1: the distance has to be measured from the
  // press, as no single step would pass the slop.
  const Case cases[] = {
      {"a finger that stays", {}, true},
      {"a wobble within the slop", {{6, 0}, {0, 6}, {-6, 0}}, true},
      {"out past the slop and back", {{6, 0}, {6, 0}, {-6, 0}, {-6, 0}}, false},
      {"thirty steps of a unit", std::vector<Vec>(30, {0, 1}), false},
  };
  // Factories instead of finished elements, because each case gives its control away to the stage
  // and the next one needs a new one.
  const std::pair<const char*, std::function<Owned()>> controls[] = {
      {"a touch area",
       [] {
         return cUI::newRect({200, 200});
       }},
      {"a button",
       [] {
         return cUI::newButton({.default_ = {"b.png", {}, 200, 200}});
       }},
  };
  for (const auto& [kind, make] : controls) {
    for (const auto& [what, steps, taps] : cases) {
      SCOPED_TRACE(std::string(kind) + ", " + what);
      Object& control = stage.root().insertWithTag("control", make());
      control.x = control.y = 300;
      bool tapped = false;
      control.onTap = [&] { tapped = true; };
      press({300, 300});
      for (Vec step : steps) move(step);
      lift();
      EXPECT_EQ(tapped, taps);
      // Leaves the stage empty for the next case and takes away the handler, which refers to this
      // round's local flag.
      control.removeSelf();
    }
  }
}

TEST_F(Touches, APressEndsWithoutATapWhenANewerLayerCoversItWhereTheFingerLifts) {
  enum Opens { nothing, popup, toast, passingToast };
  struct Case {
    const char* what;
    Opens opens;
    bool taps;
  };
  const Case cases[] = {{"nothing opens", nothing, true},
                        {"a popup opens over the button", popup, false},
                        {"a toast opens over it", toast, false},
                        {"a toast that passes touch opens over it", passingToast, true}};
  // Every case presses first and opens the layer while the finger is down, so the button already
  // holds the press when it gets covered.
  for (const auto& [what, opens, taps] : cases) {
    SCOPED_TRACE(what);
    stage.root().removeChildren();
    auto& button =
        stage.root().insertWithTag("button", cUI::newButton({.default_ = {"b.png", {}, 300, 120}})).as<ui::Button>();
    button.x = 375;
    button.y = 700;
    bool tapped = false;
    button.onTap = [&] { tapped = true; };
    press({375, 700});
    if (opens == popup) {  // as a countdown or a server's answer opens one
      ui::Prefab box = catalog::create("common.commonBox1166", "createCommonBox946");
      box.at(375, 100);
      std::move(box).insertInto(stage.root(), "popup");
    } else if (opens != nothing) {
      ui::Prefab note = catalog::create("gamelib.gNewUIFabs", "createToast");
      note.at(375, 700);
      // Set before the toast goes onto the stage; apart from this flag the two toast cases are the
      // same.
      note.root().passesTouch = opens == passingToast;
      std::move(note).insertInto(stage.root(), "toast");
    }
    stage.frame(1 / 60.0F);
    // A move of 4 stays within the slop, so a missing tap can only come from the layer that
    // opened.
    move({4, 0});
    lift();
    EXPECT_EQ(tapped, taps);
    // Holds in all four cases: a press that ends without a tap must not leave the button looking
    // held down.
    EXPECT_FALSE(button.isPressed());
  }
}

TEST_F(Touches, ATreasureFollowsTheFingerThatDragsItWhileThePoolScrollsBesideIt) {
  ui::Prefab view = catalog::create("active.treasureTombView.treasureTombFabs", "createSearchView");
  auto& pool = view.field<ScrollView>("_cs_cusScrollViewTop");
  auto& finds = view.field<Group>("_g_pool");
  for (int i = 0; i < 10; ++i) {  // the finds, in a row wider than the screen
    Object& find = finds.insertWithTag("find", cUI::newRect({120, 120}));
    find.x = 150.0F * i;
    find.y = 60;
  }
  std::move(view).insertInto(stage.root(), "view");
  stage.frame();

  Object& treasure = *finds.children()[1];
  // The drag handler adds the movement to this fixed start. Adding it to the current position
  // would count earlier movement again on every step.
  const Vec home{treasure.x, treasure.y};
  int taps = 0;
  std::vector<Vec> pressedAt, droppedAt;
  treasure.onTap = [&] { ++taps; };
  treasure.gestures().onPress = [&](Vec at) { pressedAt.push_back(at); };
  // The movement is the total since the press. The way of about 405 is sent in 81 steps, so a
  // movement per step would leave the treasure less than 1 to the right of home instead of 37.
  treasure.gestures().onDrag = [&](const Drag& drag) {
    treasure.x = home.x + drag.moved.x;
    treasure.y = home.y + drag.moved.y;
  };
  treasure.gestures().onDragEnd = [&](const Drag& drag) { droppedAt.push_back(drag.at); };

  const Vec grip = centreOf(treasure);
  press(grip);
  move({37, 403}, 5);  // slowly down to the bag
  EXPECT_NEAR(treasure.x, home.x + 37, 0.01);
  EXPECT_NEAR(treasure.y, home.y + 403, 0.01);
  lift();
  EXPECT_EQ(taps, 0);
  // The treasure lies inside the scroll view, so an offset of 0 shows that its own drag handler
  // kept the whole gesture from the pool.
  EXPECT_EQ(pool.scrollOffset(kX), 0);
  ASSERT_EQ(pressedAt.size(), 1U);
  ASSERT_EQ(droppedAt.size(), 1U);
  // The press and the end of the drag are reported in the same coordinates, and their difference
  // is the finger's full way, with nothing lost to the slop.
  EXPECT_NEAR(droppedAt[0].x - pressedAt[0].x, 37, 0.01);
  EXPECT_NEAR(droppedAt[0].y - pressedAt[0].y, 403, 0.01);

  press(centreOf(*finds.children()[3]));  // a find without handlers leaves the drag to the pool
  move({-200, 10}, 5);
  // Moving the finger 200 to the left raises the offset by the full 200; the 10 downwards don't
  // disturb the sideways scroll.
  EXPECT_NEAR(pool.scrollOffset(kX), 200, 0.01);
  lift();
  // Scrolling shifts what the pool shows, not the treasure's own position within its group.
  EXPECT_NEAR(treasure.x, home.x + 37, 0.01);
}

TEST_F(Touches, ALockCoverIsDraggedToTheMiddleOfTheScreenExactlyBySmallSteps) {
  ui::PrefabRoot& cover =
      catalog::create("active.qySpringView.qySpringViewFab1", "createLock2").insertInto(stage.root(), "lock");
  Object& ground = cover.child("img_1");
  cover.x = -400;
  cover.y = -300;
  const Vec start{cover.x, cover.y};
  // The dragged element moves along with its cover, so the movement has to be measured against
  // something that stays still; otherwise each step would shift the measure itself.
  ground.gestures().onDrag = [&](const Drag& drag) {  // the controller moves the whole cover, and the land with it
    cover.x = start.x + drag.moved.x;
    cover.y = start.y + drag.moved.y;
  };
  // Worked out after the cover has been placed, as it depends on where the ground's centre now
  // lies. The finger may press elsewhere on the ground, since only its displacement moves the
  // cover.
  const Vec way = Vec{375, 667} - centreOf(ground);
  press({300, 600});
  move(way, 4);
  lift();
  EXPECT_NEAR(centreOf(ground).x, 375, 0.01);
  EXPECT_NEAR(centreOf(ground).y, 667, 0.01);
}

/// The treasure tomb's packing screen with its bag filled, and its guide over it on the stage.
TEST_F(Touches, TheGuideOnTheStageLetsTheBagBeneathItsFingerTakeTapsAndDragsWhenItPassesTouch) {
  for (bool passes : {false, true}) {
    SCOPED_TRACE(passes ? "passing touch" : "stopping it");
    stage.root().removeChildren();
    ui::Prefab view = catalog::create("active.treasureTombView.treasureTombFabs", "createSearchView");
    auto& bag = view.field<ScrollView>("_cs_cusScrollViewBottom");
    std::vector<int> tapped;
    for (int i = 0; i < 30; ++i) {
      Object& item = view.field<Group>("_g_bag").insertWithTag("item", cUI::newRect({90, 90}));
      // Three columns and ten rows, 110 apart: item 29 lies at (270, 1040). The height leaves the
      // bag enough to scroll for the drag below.
      item.x = 110.0F * static_cast<float>(i % 3) + 50;
      item.y = 110.0F * static_cast<float>(i / 3) + 50;
      item.onTap = [&tapped, i] { tapped.push_back(i); };
    }
    std::move(view).insertInto(stage.root(), "view");
    ui::PrefabRoot& guide = catalog::create("active.treasureTombView.treasureTombFabs", "createGuideView")
                                .insertInto(stage.root(), "guide");
    guide.passesTouch = passes;
    bool skipped = false;
    Object& skip = guide.insertWithTag("skip", cUI::newRect({120, 60}));  // the controller's own button in the guide
    skip.x = 650;
    skip.y = 60;
    skip.onTap = [&] { skipped = true; };
    stage.frame();
    // Tried in both rounds: an element in the guide with a tap handler of its own takes its tap
    // even when the guide passes touch.
    tap({650, 60});
    EXPECT_TRUE(skipped);

    const Vec pointedAt = centreOf(guide.child("_img_finger1"));
    // The finger picture can be touched at this point in both rounds, so what changes the outcome
    // below is the guide's flag and not a gap in the picture.
    ASSERT_TRUE(isTouchable(guide.child("_img_finger1"), pointedAt));
    Object* beneath = touchedAt(stage.root(), pointedAt);
    ASSERT_TRUE(beneath);
    EXPECT_EQ(beneath->isWithin(bag), passes);

    tap(pointedAt);
    EXPECT_EQ(tapped.size(), passes ? 1U : 0U);
    press(pointedAt);
    move({0, -120}, 6);
    // An upward drag of 120 scrolls the bag by the same 120, or by nothing when the guide stops
    // touch.
    EXPECT_NEAR(bag.scrollOffset(kY), passes ? 120 : 0, 0.01);
    lift();
  }
}

TEST_F(Touches, AToastThatPassesTouchLetsTheRowsBeneathTakeTapsAndAPopupBeneathItStillStopsThem) {
  constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";
  ui::Prefab screen = catalog::create(kRoute, "createRoute");
  screen.at(375, 667);
  screen.field("_gPreCreate").isVisible = false;
  std::vector<std::size_t> chosen;
  screen.field<ui::List>("_cusList2").setRows({40, [&](std::size_t index) {
                                                 ui::Prefab row = catalog::create(kRoute, "createRouteItem2");
                                                 row.root().onTap = [&chosen, index] { chosen.push_back(index); };
                                                 return row;
                                               }});
  // Fetched while the prefab still holds its fields; the next line gives it away.
  auto& servers = screen.field<ui::List>("_cusList2");
  std::move(screen).insertInto(stage.root(), "route");
  stage.frame();
  const Vec onARow = centreOf(servers.children()[2]->asGroup()->child("_btn1"));

  ui::PrefabRoot& toast = catalog::create("gamelib.gNewUIFabs", "createToast").insertInto(stage.root(), "toast");
  toast.x = 375;
  toast.y = onARow.y;
  stage.frame();
  tap(onARow);
  EXPECT_TRUE(chosen.empty()) << "a toast that doesn't pass touch";

  toast.passesTouch = true;
  tap(onARow);
  EXPECT_EQ(chosen.size(), 1U);

  ui::Prefab box = catalog::create("common.commonBox1166", "createCommonBox946");
  box.at(375, 100);
  bool closed = false;
  box.root().child("btnClose").onTap = [&] { closed = true; };
  Object& closer = box.root().child("btnClose");
  std::move(box).insertInto(stage.root(), "popup");
  // The popup was inserted after the toast and so lies above it. Detaching the toast and inserting
  // it again makes it the newest child, with the popup between it and the rows.
  stage.root().insertWithTag("toast", toast.detach());  // back on top
  stage.frame();
  tap(onARow);
  // Still the one choice from before: the touch goes through the toast but ends at the popup and
  // doesn't fall further to the row.
  EXPECT_EQ(chosen.size(), 1U) << "the popup's panel beneath the toast";
  toast.y = centreOf(closer).y;
  tap(centreOf(closer));
  EXPECT_TRUE(closed) << "the popup's button beneath the toast";
}

/// A spotlight: a dimming plate masked with a hole over a tab, on the stage over the tab's screen. Touch goes where the
/// tab is drawn as it is.
TEST(MaskedTouch, ATapInAMasksHoleReachesWhatShowsThroughAndTheRestGoesToTheMaskedPlate) {
  // The symbol is declared weak, so its address is null when no leak checker is linked in, and it
  // has to be tested before the call.
  if (__lsan_disable) __lsan_disable();  // the GPU driver keeps memory until the process ends
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time from writing into, or removing,
  // each other's folder.
  const fs::path folder = testing::TempDir() + "fabs-mask-holes-" + std::to_string(getpid());
  fs::create_directories(folder);
  constexpr Rgba kOpaque{0, 0, 0, 255}, kClear{0, 0, 0, 0}, kWhite{255, 255, 255, 255};
  auto holed = [](Rgba around, Rgba hole) {
    Bitmap mask(40, 40, around);
    for (int y = 10; y < 20; ++y) {
      for (int x = 10; x < 20; ++x) mask.at(x, y) = hole;
    }
    return mask;
  };
  // The first mask marks its hole by alpha alone, both colours being black; the second by
  // brightness alone, both being opaque. Opaque black is thus the surround in one and the hole in
  // the other.
  sdl::writePng(holed(kOpaque, kClear), folder / "alpha.png");
  sdl::writePng(holed(kWhite, kOpaque), folder / "bright.png");
  {
    // The inner block ends the assets' life before the folder they were given is removed.
    sdl::Assets assets(folder);
    for (const char* mask : {"alpha.png", "bright.png"}) {
      SCOPED_TRACE(mask);
      Stage stage({400, 400});
      std::string taken;
      // Covers 80 to 220 both ways, 20 more on each side than the hole at 100 to 200, so a tap can
      // hit the tab's area and still miss the hole.
      Object& tab = stage.root().insertWithTag("tab", cUI::newRect({140, 140, {200, 40, 40}}));
      tab.x = tab.y = 150;
      tab.onTap = [&] { taken += "tab "; };
      Object& spotlight = stage.root().insertWithTag("guide", cui::newGroup());
      spotlight.x = spotlight.y = 200;
      spotlight.xScale = spotlight.yScale = 10;  // the 40-pixel mask over the whole screen, its hole at (100, 100)
      spotlight.as<MaskedGroup>().mask = mask;
      Object& plate = spotlight.asGroup()->insertWithTag("plate", cUI::newRect({40, 40, {0, 0, 0}}));
      plate.alpha = 0.6F;
      plate.onTap = [&] { taken += "plate "; };
      const Bitmap picture = sdl::Camera().shoot(stage);
      const Rgba tabShows = picture.at(150, 150);
      // The hole's middle, a point near its corner, a point over the tab but 5 outside the hole,
      // and one far from both.
      for (Vec at : {Vec{150, 150}, Vec{105, 195}, Vec{95, 150}, Vec{300, 300}}) {
        stage.touch(Touch::began, at);
        stage.touch(Touch::ended, at);
        const Rgba seen = picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
        // The plate's alpha of 0.6 lets about 0.4 of the tab's red through, well under the limit
        // of 0.8.
        const bool isTabDrawn = seen.r > 0.8F * tabShows.r;  // the mask's pixels are smoothed as they are drawn
        EXPECT_EQ(taken.ends_with("tab "), isTabDrawn) << "at " << at.x << ", " << at.y;
      }
      // The whole record also shows that each tap called exactly one handler, which the check of
      // its ending can't tell.
      EXPECT_EQ(taken, "tab tab plate plate ");
    }
  }
  fs::remove_all(folder);
}

/// A spotlight shaped like a strip or a column, its hole off the diagonal, under a parent that is plain, mirrored,
/// turned or both: a tap in the hole reaches what lies beneath, one in the rest of the mask the masked plate, as drawn.
TEST(MaskedTouch, AHoleInAWideOrTallMaskTakesTapsWhereItIsDrawnUnderAMirroredOrTurnedParent) {
  if (__lsan_disable) __lsan_disable();  // the GPU driver keeps memory until the process ends
  namespace fs = std::filesystem;
  const fs::path folder = testing::TempDir() + "fabs-mask-shapes-" + std::to_string(getpid());
  fs::create_directories(folder);
  struct Shape {
    const char* file;
    int width, height;
    Box hole;  ///< in the mask's pixels
  };
  // The holes' centres are (60, 7) and (7, 60), off both middle lines of their masks, so a mask
  // read mirrored or with its axes swapped would put the hole elsewhere.
  const Shape shapes[] = {{"wide.png", 80, 20, {56, 4, 64, 10}}, {"tall.png", 20, 80, {4, 56, 10, 64}}};
  for (const Shape& shape : shapes) {
    Bitmap mask(shape.width, shape.height, {0, 0, 0, 255});
    for (int y = static_cast<int>(shape.hole.top); y < static_cast<int>(shape.hole.bottom); ++y) {
      for (int x = static_cast<int>(shape.hole.left); x < static_cast<int>(shape.hole.right); ++x) mask.at(x, y) = {};
    }
    sdl::writePng(mask, folder / shape.file);
  }
  struct Parent {
    const char* what;
    float xScale, rotation;
  };
  const Parent parents[] = {{"plain", 1, 0}, {"mirrored", -1, 0}, {"turned", 1, 90}, {"mirrored and turned", -1, -30}};
  {
    sdl::Assets assets(folder);
    for (const Shape& shape : shapes) {
      const Vec size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
      // Where each tap goes in the mask's pixels: the hole's middle, then its mirror images across the mask and the
      // mask's middle.
      const Vec inHole = shape.hole.centre();
      // For the wide mask these are (60, 7), (20, 7), (60, 13) and (40, 10); only the first lies
      // in the hole.
      const Vec taps[] = {inHole, {size.x - inHole.x, inHole.y}, {inHole.x, size.y - inHole.y}, size * 0.5F};
      for (const Parent& parent : parents) {
        SCOPED_TRACE(std::string(shape.file) + ", " + parent.what);
        Stage stage({400, 400});
        std::string taken;
        // Fills the whole stage, so any tap that the spotlight lets through is taken here.
        Object& beneath = stage.root().insertWithTag("beneath", cUI::newRect({400, 400, {200, 40, 40}}));
        beneath.x = beneath.y = 200;
        beneath.onTap = [&] { taken = "beneath"; };
        Object& holder = stage.root().insertWithTag("holder", cui::newGroup());
        holder.x = holder.y = 200;
        holder.xScale = parent.xScale;
        holder.rotation = parent.rotation;
        Object& spotlight = holder.asGroup()->insertWithTag("guide", cui::newGroup());
        spotlight.xScale = spotlight.yScale = 4;
        spotlight.as<MaskedGroup>().mask = shape.file;
        Object& plate = spotlight.asGroup()->insertWithTag("plate", cUI::newRect({size.x, size.y, {40, 40, 200}}));
        plate.onTap = [&] { taken = "plate"; };
        const Bitmap picture = sdl::Camera().shoot(stage);
        const Transform toScreen = toStage(spotlight);
        for (Vec inMask : taps) {
          // The spotlight's origin is the mask's middle, so half the size comes off first. In the
          // wide mask (60, 7) becomes (20, -3), which at scale 4 under the plain parent is (280,
          // 188) on the stage, and (120, 188) under the mirrored one.
          const Vec at = toScreen(inMask - size * 0.5F);
          // Without this, a tap that reached nobody would pass on the answer of the tap before.
          taken.clear();
          stage.touch(Touch::began, at);
          stage.touch(Touch::ended, at);
          const bool isInHole = shape.hole.contains(inMask);
          EXPECT_EQ(taken, isInHole ? "beneath" : "plate") << "at " << inMask.x << ", " << inMask.y << " of the mask";
          const Rgba seen = picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
          // What lies beneath is red and the plate blue, so comparing the two channels tells which
          // of them was drawn at the tapped point.
          EXPECT_EQ(seen.r > seen.b, isInHole) << "as drawn at " << at.x << ", " << at.y;
        }
      }
    }
  }
  fs::remove_all(folder);
}

}  // namespace
