// Windows on a desktop: two at once, and one made full screen and back. On SDL's offscreen driver, or on a display's
// (tests/CMakeLists.txt runs them under Xvfb too).
#include <cstdlib>

#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

struct OnADesktop : testing::Test {
  OnADesktop() {
    if (__lsan_disable) __lsan_disable();
    const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
  }
  ~OnADesktop() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  /// Steps the window until `done` holds, for up to `milliseconds`: a display's window manager answers in its own
  /// time, which on a loaded machine may be long.
  template <class Done>
  static void stepUntil(sdl::Window& window, Done done, Uint64 milliseconds = 30000) {
    for (Uint64 end = SDL_GetTicks64() + milliseconds; !done() && SDL_GetTicks64() < end;) {
      window.step();
      SDL_Delay(5);
    }
  }

  sdl::Assets assets;
  display::Stage stage{{750, 1500}}, other{{750, 1334}};
};

TEST_F(OnADesktop, TheHintsThatWindowsSetStayWhileAnyOfThemLivesAndTheGamesStayAsItSetThem) {
  // The game's value of SDL_HINT_IME_SHOW_UI before the windows open, and one it sets while they live: the window's
  // own value, which SDL can't tell from it but by who set it. (Other values are said in the log, once in a run.)
  const struct {
    const char* before;
    const char* meanwhile;
  } cases[] = {{nullptr, nullptr}, {"1", nullptr}, {nullptr, "1"}};
  for (auto [before, meanwhile] : cases) {
    SCOPED_TRACE(std::string(before ? before : "unset") + ", then " + (meanwhile ? meanwhile : "left"));
    support::CapturedLog quiet;
    if (before) SDL_SetHint(SDL_HINT_IME_SHOW_UI, before);
    const char* game = meanwhile ? meanwhile : before;
    {
      auto first = std::make_unique<sdl::Window>(stage);
      sdl::Window second(other);
      if (meanwhile) SDL_SetHint(SDL_HINT_IME_SHOW_UI, meanwhile);
      first.reset();
      EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), "1") << "while the second window lives";
      EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SHOW_UI), game ? game : "1") << "while the second window lives";

      sdl::Window third(stage);  // opened as the first has gone and the second lives
      ASSERT_TRUE(second.step());
    }
    EXPECT_EQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), nullptr);
    if (game) {
      EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SHOW_UI), game) << "as the game set it";
    } else {
      EXPECT_EQ(SDL_GetHint(SDL_HINT_IME_SHOW_UI), nullptr);
    }
    SDL_ResetHint(SDL_HINT_IME_SHOW_UI);
  }
}

TEST_F(OnADesktop, LeavingFullScreenGivesTheStageBackItsShapeInTheWindowAndSaysSo) {
  sdl::Window window(stage);
  std::vector<display::Vec> sizes;
  window.onResize = [&](display::Vec size) { sizes.push_back(size); };
  window.step();
  ASSERT_EQ(stage.size(), (display::Vec{750, 1500}));

  ASSERT_EQ(SDL_SetWindowFullscreen(window.sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
  stepUntil(window, [&] { return !sizes.empty(); });
  int width = 0, height = 0;
  SDL_GetWindowSize(window.sdlWindow(), &width, &height);
  const display::Vec full = display::Stage::fitting({static_cast<float>(width), static_cast<float>(height)});
  ASSERT_NE(full, (display::Vec{750, 1500})) << "the screen's shape is the window's";
  EXPECT_EQ(stage.size(), full);
  ASSERT_THAT(sizes, testing::ElementsAre(full));
  // Another size event while it fills the screen (a phone's bars come and go) keeps the shape it had in the window.
  SDL_Event again{.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(window.sdlWindow()), SDL_WINDOWEVENT_SIZE_CHANGED}};
  again.window.data1 = width, again.window.data2 = height;
  ASSERT_EQ(SDL_PushEvent(&again), 1) << SDL_GetError();
  window.step();
  EXPECT_EQ(stage.size(), full);

  ASSERT_EQ(SDL_SetWindowFullscreen(window.sdlWindow(), 0), 0) << SDL_GetError();
  stepUntil(window, [&] { return sizes.size() > 1; });
  EXPECT_EQ(stage.size(), (display::Vec{750, 1500}));
  EXPECT_THAT(sizes, testing::ElementsAre(full, display::Vec{750, 1500}));

  // A window resized on the desktop keeps its stage, and full screen again fits it anew.
  SDL_SetWindowSize(window.sdlWindow(), 300, 500);
  stepUntil(
      window, [] { return false; }, 1000);  // for a size event that should not come
  EXPECT_EQ(stage.size(), (display::Vec{750, 1500}));
  ASSERT_EQ(SDL_SetWindowFullscreen(window.sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
  stepUntil(window, [&] { return sizes.size() > 2; });
  EXPECT_EQ(stage.size(), full);
  EXPECT_EQ(sizes.size(), 3U);
}

}  // namespace
