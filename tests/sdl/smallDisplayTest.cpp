// A window on a display smaller than its stage, as a phone's 750 x 1334 stage is on a laptop's screen: it opens at the
// stage's shape within nine tenths of the display's usable area, and takes the mouse and the fingers in its own
// points, which it maps onto the stage. On SDL's offscreen driver, whose display is 1024 x 768, and on X11 under an
// 800 x 600 Xvfb (tests/CMakeLists.txt).
#include <cstdlib>
#include <string>

#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using display::Vec;

struct OnASmallDisplay : testing::Test {
  OnASmallDisplay() {
    if (__lsan_disable) __lsan_disable();
    const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
    button.x = 600, button.y = 1250;
    button.onTap = [this] { ++taps; };
  }

  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  display::Object& button = stage.root().insertWithTag("button", cUI::newRect({120, 80, {255, 0, 0}}));
  int taps = 0;
};

TEST_F(OnASmallDisplay, TheWindowTakesTheStagesShapeWithinNineTenthsOfItAndTouchesComeInTheWindowsPoints) {
  sdl::Window window(stage);
  SDL_Rect display;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
  ASSERT_TRUE(display.w < 750 / 0.9 || display.h < 1334 / 0.9) << "a display that holds the stage whole";
  int width = 0, height = 0;
  SDL_GetWindowSize(window.sdlWindow(), &width, &height);
  // Nine tenths of 768 is 691.2 points, of 600 is 540: the stage's shape at those heights is 388.6 and 303.6 wide.
  struct Known {
    int displayWidth, displayHeight, width, height;
  };
  for (const Known known : {Known{1024, 768, 388, 691}, Known{800, 600, 303, 540}}) {
    if (display.w == known.displayWidth && display.h == known.displayHeight) {
      EXPECT_EQ(width, known.width);
      EXPECT_EQ(height, known.height);
    }
  }
  // On any display: within nine tenths of it, at the stage's shape but for a point's rounding, and as large as that
  // lets it be along one side.
  EXPECT_LE(width, 0.9 * display.w);
  EXPECT_LE(height, 0.9 * display.h);
  EXPECT_NEAR(width, height * 750.0 / 1334, 1);
  EXPECT_TRUE(0.9 * display.w - width < 1 || 0.9 * display.h - height < 1) << width << " x " << height;
  EXPECT_EQ(stage.size(), (Vec{750, 1334})) << "the stage keeps its size, which the window scales";
  window.step();

  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  auto click = [&](Vec at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{.button = {.type = type, .windowID = id, .button = SDL_BUTTON_LEFT}};
      event.button.x = static_cast<Sint32>(at.x), event.button.y = static_cast<Sint32>(at.y);
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    window.step();
  };
  auto tap = [&](Vec fraction) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event event{};
      event.tfinger = {type, 0, 3, 0, fraction.x, fraction.y, 0, 0, 1, id};
      ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    window.step();
  };
  // The window fits the stage exactly but for rounding to whole points: the bars are under a point wide.
  const Vec onTheButton{600, 1250};
  const Vec inWindow{onTheButton.x * static_cast<float>(width) / 750,
                     onTheButton.y * static_cast<float>(height) / 1334};
  click(inWindow);
  EXPECT_EQ(taps, 1) << "the mouse at the button's point of the stage, in the window's points";
  tap({inWindow.x / static_cast<float>(width), inWindow.y / static_cast<float>(height)});
  EXPECT_EQ(taps, 2) << "a finger, in fractions of the window";
  click(onTheButton);
  EXPECT_EQ(taps, 2) << "the button's point of the stage, given in stage units, lies below the window";
  tap({onTheButton.x / 750, onTheButton.y / 1334});
  EXPECT_EQ(taps, 3) << "a finger's fractions are the stage's too";
}

}  // namespace
