// A list in a window, flung by pushed SDL events: once it has come to rest, the window draws nothing more. On SDL's
// offscreen driver, unless SDL_VIDEODRIVER names another (x11 under Xvfb).
#include <cstdlib>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

constexpr std::string_view kModule = "assets.fabs.common.commonTeamFabs";

TEST(AListInAWindow, DrawsNoFramesOnceAFlingHasComeToRest) {
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::Prefab popup = catalog::create(kModule, "createApplyList");
  popup.at(375, 100);
  auto& list = popup.field<ui::List>("_delayTableView");
  list.setRows({400, [](std::size_t) { return catalog::create(kModule, "createApplyItem"); },
                [](ui::PrefabRoot& row, std::size_t index) {
                  row.field<ui::RichText>("_rtxtName").setText("玩家" + std::to_string(index + 1));
                }});
  std::move(popup).insertInto(stage.root(), "applications");
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  int windowWidth, windowHeight;
  SDL_GetWindowSize(window.sdlWindow(), &windowWidth, &windowHeight);
  auto toWindow = [&](float y) { return static_cast<int>(y * windowHeight / 1334); };
  auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
  const int x = windowWidth / 2;

  // Flings of several lengths, so that the list comes to rest at offsets that lie off whole units.
  for (int fling = 0; fling < 4; ++fling) {
    SCOPED_TRACE(fling);
    const int from = toWindow(1050), step = toWindow(20 + 7 * fling);
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .windowID = id,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = x,
                     .y = from}});
    for (int y = from - step; y > toWindow(300); y -= step) {
      window.step();
      SDL_Delay(16);
      push({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .state = SDL_BUTTON_LMASK, .x = x, .y = y}});
    }
    push(
        {.button = {.type = SDL_MOUSEBUTTONUP, .windowID = id, .button = SDL_BUTTON_LEFT, .x = x, .y = toWindow(300)}});
    const double before = list.scrollOffset(display::kY);
    for (double last = -1; list.scrollOffset(display::kY) != last;) {  // until the offset stays as it is
      last = list.scrollOffset(display::kY);
      window.step();
      SDL_Delay(5);
    }
    EXPECT_GT(list.scrollOffset(display::kY), before + 100) << "it was flung";
    window.step();
    const std::uint64_t drawn = window.framesDrawn();
    for (int frame = 0; frame < 30; ++frame) window.step();
    EXPECT_EQ(window.framesDrawn(), drawn) << "at rest at " << list.scrollOffset(display::kY);
  }
}

}  // namespace
