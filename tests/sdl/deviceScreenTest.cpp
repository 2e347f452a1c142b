#include <cstdlib>

#include "catalog/catalog.hpp"
#include "sdl/deviceScreen.hpp"
#include "sdl/handles.hpp"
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

}  // namespace
