#include <cstdlib>
#include <functional>

#include "catalog/catalog.hpp"
#include "sdl/deviceScreen.hpp"
#include "sdl/handles.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The system's libraries that SDL opens for a display keep memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

/// Run on a display as tall as a phone's (tests/CMakeLists.txt runs it so under Xvfb).
TEST(DeviceScreen, AWindowThatFillsTheScreenGivesTheStageItsShape) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no display";
  if (__lsan_disable) __lsan_disable();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  if (desktop.w != 1080 || desktop.h != 2400) GTEST_SKIP() << "the display is not 1080 x 2400";

  display::Stage stage({750, 1334});
  sdl::Owner<SDL_Window> window(SDL_CreateWindow("a desktop's", 0, 0, 375, 667, SDL_WINDOW_HIDDEN));
  sdl::fitToDevice(stage, window.get());
  EXPECT_EQ(stage.size().y, 1334);

  sdl::Owner<SDL_Window> phone(SDL_CreateWindow("a phone's", 0, 0, 375, 667, SDL_WINDOW_FULLSCREEN_DESKTOP));
  sdl::fitToDevice(stage, phone.get());
  EXPECT_EQ(stage.size().y, 1667);
  ui::Prefab notice = catalog::create("common.commonNoticeView", "createNoticeView");
  EXPECT_EQ(notice.root().child("img_1").y, 1667);

  phone.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Run so too: a window on the desktop that is made full screen, as a phone's screen turns or unfolds.
TEST(DeviceScreen, AWindowMadeFullScreenRefitsItsStageSaysSoAndTakesTapsWhereTheyLand) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no display";
  if (__lsan_disable) __lsan_disable();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  if (desktop.w != 1080 || desktop.h != 2400) GTEST_SKIP() << "the display is not 1080 x 2400";
  {
    display::Stage stage({750, 1334});
    sdl::Window window(stage);
    int taps = 0;
    std::vector<display::Vec> sizes;
    window.onResize = [&](display::Vec size) {
      sizes.push_back(size);
      // The notice's strip stands on the bottom edge of the screen it is built for.
      stage.root().removeChildren();
      ui::Prefab notice = catalog::create("common.commonNoticeView", "createNoticeView");
      auto& foot = notice.root().insertWithTag("foot", cUI::newRect({750, 40}));
      foot.x = 375;
      foot.y = static_cast<float>(layout::H()) - 20;
      foot.onTap = [&] { ++taps; };
      std::move(notice).insertInto(stage.root(), "notice");
    };
    // Steps for `milliseconds`, or until `done` holds, for up to 30 s: the window manager answers in its own time.
    auto stepFor = [&](int milliseconds, const std::function<bool()>& done = nullptr) {
      const Uint64 bound = static_cast<Uint64>(done ? 30000 : milliseconds);
      for (Uint64 end = SDL_GetTicks64() + bound; !(done && done()) && SDL_GetTicks64() < end;) {
        window.step();
        SDL_Delay(10);
      }
    };
    stepFor(200);
    EXPECT_EQ(stage.size().y, 1334) << "a desktop's window";
    ASSERT_EQ(SDL_SetWindowFullscreen(window.sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
    stepFor(0, [&] { return !sizes.empty(); });
    stepFor(200);  // for a size event more, which should not come
    EXPECT_EQ(stage.size().y, 1667);
    EXPECT_THAT(sizes, testing::ElementsAre(display::Vec{750, 1667}));
    ASSERT_NE(stage.root().findChild("notice"), nullptr);

    // A finger at the foot of the screen, in the window's normalised coordinates.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event event{};
      event.tfinger = {type, 0, 3, 1, 0.5F, 1 - 10.0F / 1667, 0, 0, 1, SDL_GetWindowID(window.sdlWindow())};
      SDL_PushEvent(&event);
    }
    window.step();
    EXPECT_EQ(taps, 1);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
