// A flick of the route popup's servers in a window, by finger events that the game hands on with their timestamps: it
// comes to rest at the same place whether the game's loop steps between the events or not, and where the 32-bit
// milliseconds wrap during it. On SDL's offscreen driver, unless FABS_TEST_VIDEO_DRIVER names another.
#include <cstdlib>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// Where the servers came to rest after a flick whose first event is stamped `start` ms, with `stepsBetween` steps of
/// the window between each two events, `pause` ms apart.
double restAfterFlick(Uint32 start, int stepsBetween, Uint32 pause) {
  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::Prefab popup = catalog::create(kRoute, "createRoute");
  popup.at(375, 667);
  popup.field("_gPreCreate").isVisible = false;
  auto& list = popup.field<ui::List>("_cusList2");
  list.setRows({40, [](std::size_t) { return catalog::create(kRoute, "createRouteItem2"); }});
  std::move(popup).insertInto(stage.root(), "route");
  sdl::Window window(stage);
  window.step();
  const display::Vec centre = display::toStage(list)(list.box().centre());
  auto finger = [&](Uint32 type, float up, Uint32 at) {
    SDL_Event event{.tfinger = {.type = type, .timestamp = at, .touchId = 3, .fingerId = 0}};
    event.tfinger.x = centre.x / 750;
    event.tfinger.y = (centre.y - up) / 1334;
    window.handle(event);
    for (int step = 0; step < stepsBetween; ++step) {
      SDL_Delay(pause);
      window.step();
    }
  };
  // Touches 17 ms apart, two of one time among them, and a lift 9 ms after the last.
  const Uint32 times[] = {0, 17, 34, 34, 51, 68, 85, 102};
  finger(SDL_FINGERDOWN, 0, start);
  for (int each = 1; each < 8; ++each) finger(SDL_FINGERMOTION, 22.3F * each, start + times[each]);
  finger(SDL_FINGERUP, 22.3F * 7, start + 111);
  for (double last = -1; list.scrollOffset(display::kY) != last;) {  // until the offset stays as it is
    last = list.scrollOffset(display::kY);
    SDL_Delay(5);
    window.step();
  }
  return list.scrollOffset(display::kY);
}

TEST(AFlickInAWindow, RestsAtTheSamePlaceByItsEventsTimesHoweverTheLoopStepsBetweenThem) {
  if (__lsan_disable) __lsan_disable();
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const double rest = restAfterFlick(40'000, 0, 0);
  EXPECT_GT(rest, 7 * 22.3 + 100) << "it was flung";
  struct Loop {
    Uint32 start;
    int stepsBetween;
    Uint32 pause;
  };
  for (const Loop loop : {Loop{40'000, 1, 0}, Loop{40'000, 2, 7}, Loop{0xFFFF'FFC0, 1, 3}, Loop{0xFFFF'FFC0, 0, 0}}) {
    SCOPED_TRACE("from " + std::to_string(loop.start) + " ms, " + std::to_string(loop.stepsBetween) + " steps between");
    // Past the wrap the clock reads 4.3 million seconds, whose differences round to some 1e-9 s: 1e-4 units here.
    EXPECT_NEAR(restAfterFlick(loop.start, loop.stepsBetween, loop.pause), rest, loop.start > 40'000 ? 1e-4 : 1e-6);
  }
}

}  // namespace
