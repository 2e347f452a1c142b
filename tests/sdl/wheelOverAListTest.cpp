// The mouse's wheel over a catalog list in a window, by pushed SDL events: it acts where its event says the mouse was,
// whether the window takes it from SDL's queue or the game hands it on, and wherever the mouse stands by then. On
// SDL's offscreen driver, unless SDL_VIDEODRIVER names another (x11 under Xvfb).
#include <cstdlib>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using display::Vec;

constexpr std::string_view kModule = "assets.fabs.common.commonTeamFabs";

struct WheelOverAList : testing::Test {
  WheelOverAList() {
    ui::Prefab made = catalog::create(kModule, "createApplyList");
    made.at(375, 100);
    made.field<ui::List>("_delayTableView")
        .setRows({400, [](std::size_t) { return catalog::create(kModule, "createApplyItem"); },
                  [](ui::PrefabRoot& row, std::size_t index) {
                    row.field<ui::RichText>("_rtxtName").setText("玩家" + std::to_string(index + 1));
                  }});
    popup = &std::move(made).insertInto(stage.root(), "applications");
    window.step();
    // The mouse stands off the popup, over nothing of the stage, as it does once it has moved on.
    SDL_WarpMouseInWindow(window.sdlWindow(), 1, 1);
  }
  ~WheelOverAList() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  /// A point of the stage in the window's points, between the bars.
  SDL_Point inWindow(Vec point) const {
    int width, height;
    SDL_GetWindowSize(window.sdlWindow(), &width, &height);
    float scale = std::min(width / stage.size().x, height / stage.size().y);
    Vec at = Vec{(width - stage.size().x * scale) / 2, (height - stage.size().y * scale) / 2} + point * scale;
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
  }
  /// The wheel turned towards the user by `clicks` with the mouse at `point` of the stage, as SDL queues it.
  SDL_Event wheelAt(Vec point, float clicks = 3) const {
    SDL_Point at = inWindow(point);
    return {.wheel = {.type = SDL_MOUSEWHEEL,
                      .windowID = id,
                      .y = static_cast<Sint32>(-clicks),
                      .preciseY = -clicks,
                      .mouseX = at.x,
                      .mouseY = at.y}};
  }
  void mouse(Uint32 type, Vec point) {
    SDL_Point at = inWindow(point);
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
      event.motion = {.type = type, .windowID = id, .state = SDL_BUTTON_LMASK, .x = at.x, .y = at.y};
    } else {
      event.button = {.type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y};
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  double offset() const { return list().scrollOffset(display::kY); }
  ui::List& list() const { return popup->field<ui::List>("_delayTableView"); }
  /// The steps until the list's offset stays as it is.
  void stepUntilAtRest() {
    for (double last = -1; offset() != last;) {
      last = offset();
      window.step();
      SDL_Delay(5);
    }
  }

  /// Before the window opens.
  static bool onTheOffscreenDriver() {
    if (__lsan_disable) __lsan_disable();
    return setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
  }

  const bool isOffscreen = onTheOffscreenDriver();
  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::PrefabRoot* popup = nullptr;
  sdl::Window window{stage};
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  const Vec overTheList{375, 700};
};

TEST_F(WheelOverAList, ScrollsTheListWhereItsEventSaysTheMouseWasFromTheQueueOrHandedOnByTheGame) {
  for (const char* how : {"step()", "handle()"}) {
    SCOPED_TRACE(how);
    const double before = offset();
    SDL_Event event = wheelAt(overTheList);
    if (std::string_view(how) == "step()") {
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      window.step();
    } else {
      EXPECT_TRUE(window.handle(event)) << "used up";
    }
    EXPECT_GT(offset(), before + 100);
  }
  // Beside the popup the wheel is the game's, wherever the mouse stands now.
  SDL_WarpMouseInWindow(window.sdlWindow(), inWindow(overTheList).x, inWindow(overTheList).y);
  const double before = offset();
  EXPECT_FALSE(window.handle(wheelAt({2, 2})));
  EXPECT_EQ(offset(), before);
}

// The wheel turned while the mouse's button drags ends the drag where it stands, as a touch taken away does: the list
// flings no further, and a handler's drag ends with no swipe and takes no more moves.
TEST_F(WheelOverAList, TurnedMidDragEndsTheDragWithNoFlingAndNoSwipe) {
  int drags = 0, dragEnds = 0, swipes = 0;
  display::Gestures& gestures = popup->gestures();
  gestures.onDrag = [&](const display::Drag&) { ++drags; };
  gestures.onDragEnd = [&](const display::Drag&) { ++dragEnds; };
  gestures.onSwipe = [&](display::Swipe) { ++swipes; };
  struct Way {
    const char* what;
    Vec step;  // each move of the button, fast enough to fling
  };
  for (const auto& [what, step] :
       {Way{"up, scrolling the list", {0, -40}}, Way{"sideways, to the handler", {-25, 0}}}) {
    SCOPED_TRACE(what);
    drags = dragEnds = swipes = 0;
    const Vec from = overTheList + Vec{100, 200};
    Vec at = from;
    mouse(SDL_MOUSEBUTTONDOWN, at);
    for (int move = 0; move < 6; ++move) {
      window.step();
      SDL_Delay(16);
      mouse(SDL_MOUSEMOTION, at = at + step);
    }
    window.step();
    const int dragsBefore = drags;
    EXPECT_GT(offset() + drags, 0) << "it dragged";
    SDL_Event wheel = wheelAt(at, 1);
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    window.step();
    const double afterTheWheel = offset();
    for (int move = 0; move < 4; ++move) {
      SDL_Delay(16);
      mouse(SDL_MOUSEMOTION, at = at + step);
      window.step();
    }
    mouse(SDL_MOUSEBUTTONUP, at);
    stepUntilAtRest();
    EXPECT_EQ(offset(), afterTheWheel) << "moved on by the drag or a fling";
    EXPECT_EQ(drags, dragsBefore) << "drags after the wheel";
    EXPECT_EQ(dragEnds, drags > 0 ? 1 : 0);
    EXPECT_EQ(swipes, 0);
    list().scrollTo(display::kY, 0);
    stepUntilAtRest();
  }
}

}  // namespace
