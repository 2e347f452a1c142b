// A game that opens and closes windows one after another, a dialog, a second view, each drawing a screen.
#include <pthread.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

/// How many more thread-local keys the C library would give the process, which has a fixed number of them.
int freeThreadKeys() {
  std::vector<pthread_key_t> taken;
  for (pthread_key_t key; pthread_key_create(&key, nullptr) == 0;) taken.push_back(key);
  for (pthread_key_t key : taken) pthread_key_delete(key);
  return static_cast<int>(taken.size());
}

TEST(WindowsInTurn, ManyOpenAndCloseEachDrawingAScreenOfTheCatalogAndSdlQuitLetsTheNextStartAgain) {
  if (__lsan_disable) __lsan_disable();
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
  // With SDL's video stopped after each and started for the next, SDL's X11 driver now and then found no display: in
  // three runs of this test under Xvfb (tests/CMakeLists.txt), after 60, 87 and about 390 windows. With SDL's GL
  // library loaded anew for each window, the offscreen driver's libEGL took a thread-local key each time and gave none
  // back: here they ran out at about the 1,020th window, from which libEGL wrote into the thread's state under key 0,
  // SDL's in a game, which then crashed.
  const int windows = driver && std::string_view(driver) == "x11" ? 400 : 1100;
  int keysLeft = 0;
  sdl::Assets assets;
  support::CapturedLog log;
  for (int i = 0; i < windows; ++i) {
    display::Stage stage({750, 1334});
    const catalog::Entry& entry = catalog::all()[i * 7 % catalog::all().size()];
    catalog::create(entry.module, entry.factory).insertInto(stage.root(), "screen");
    sdl::Window window(stage);
    ASSERT_TRUE(window.step()) << i;
    ASSERT_EQ(window.framesDrawn(), 1U) << i;
    if (i == 9) keysLeft = freeThreadKeys();  // once the first windows have loaded what stays
    if (i == 59) {
      ASSERT_EQ(freeThreadKeys(), keysLeft) << "windows in turn use up the C library's thread-local keys";
    }
  }
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0U) << "kept for the next window";
  EXPECT_NE(SDL_GL_GetProcAddress("glFinish"), nullptr) << "SDL's GL library, kept loaded for the next window";
  // The game quits SDL: the next window starts its video anew, and keeps it.
  SDL_Quit();
  for (int i = 0; i < 2; ++i) {
    display::Stage stage({400, 200});
    sdl::Window window(stage);
    EXPECT_TRUE(window.step());
  }
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0U);
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("warning"))));
}

TEST(WindowsInTurn, CamerasInTurnEachStartingSdlsVideoAndStoppingItLeaveTheProcessItsThreadKeys) {
  if (__lsan_disable) __lsan_disable();
  // Each camera here starts SDL's video, on its offscreen driver, and stops it as it goes, which unloads the GL
  // library: while libEGL was loaded anew with it, each took a key, and the 500th camera or so in turn crashed. The
  // keys say it after 50, in a few seconds.
  sdl::Assets assets;
  display::Stage stage({300, 300});
  int keysLeft = 0;
  for (int i = 0; i < 60; ++i) {
    sdl::Camera camera;
    ASSERT_EQ(camera.shoot(stage).at(150, 150), sdl::Renderer::kBackground) << i;
    if (i == 9) keysLeft = freeThreadKeys();
  }
  EXPECT_EQ(freeThreadKeys(), keysLeft) << "cameras in turn use up the C library's thread-local keys";
}

}  // namespace
