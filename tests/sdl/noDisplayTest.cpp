// A window opened where there is no display says why it can't open, naming what started SDL's video. Each case runs
// in a process of its own, where SDL's video has not run yet and no display is named.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "display/stage.hpp"
#include "sdl/camera.hpp"
#include "sdl/window.hpp"

namespace {

/// Opens a window with no display named, after `before`, and writes what it throws to standard error. Exits 0 where it
/// throws std::runtime_error, 1 where the window opens. SDL's drivers may say more there before it.
[[noreturn]] void openWithoutADisplay(const std::function<void()>& before) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  before();
  display::Stage stage({750, 1334});
  try {
    sdl::Window window(stage);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
    std::_Exit(0);  // with no leak check at exit: the GPU driver keeps memory until the process ends
  }
  std::fprintf(stderr, "the window opened\n");
  std::fflush(stderr);
  std::_Exit(1);
}

TEST(NoDisplay, AWindowSaysThatSdlFoundNoneOrWhatStartedItsVideoBefore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // SDL falls back on its offscreen driver by itself: no camera was made, and none is named.
  EXPECT_EXIT(openWithoutADisplay([] {}), testing::ExitedWithCode(0),
              "no display to open a window on: SDL's video runs on its offscreen driver, which SDL fell back on, as it "
              "found no display\n");
  // A camera that lives started the video on that driver, where none ran.
  EXPECT_EXIT(openWithoutADisplay([] {
                static sdl::Camera camera;
                display::Stage small({2, 2});
                camera.shoot(small);
              }),
              testing::ExitedWithCode(0),
              "no display to open a window on: SDL's video runs on its offscreen driver, on which a Camera or the "
              "game started it before this window\n");
}

}  // namespace
