// A window made larger than the GPU's largest texture, over what is masked: it draws what it can and goes on.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

display::Bitmap pictureOf(const sdl::Window& window) {
  SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
  int width, height;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  display::Bitmap picture(width, height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 4 * width);
  return picture;
}

display::Rgba pixelAt(const sdl::Window& window, int x, int y) {
  display::Rgba pixel;
  SDL_Rect one{x, y, 1, 1};
  EXPECT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window.sdlWindow()), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0);
  return pixel;
}

/// Steps until a display's window has taken the size it was given, which comes a while later, and draws once more.
void settle(sdl::Window& window) {
  for (int i = 0; i < 10; ++i) {
    window.step();
    SDL_Delay(20);
  }
  SDL_Event exposed{.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(window.sdlWindow()), SDL_WINDOWEVENT_EXPOSED}};
  SDL_PushEvent(&exposed);
  window.step();
}

/// A strip of a stage, 1,000 x 40 design units, whose red plate shows through a mask that lets through only its left
/// half.
void addStrip(display::Stage& stage) {
  ui::Prefab strip;
  auto masked = strip.insertWithTag("masked", cui::newGroup()).mask("half.png").at(500, 20);
  masked.insertWithTag("plate", cUI::newRect({1000, 40, {255, 0, 0}}));
  std::move(strip).insertInto(stage.root(), "strip");
}

/// A window 20,000 pixels wide, 20 pixels to a unit, draws the strip's mask on a layer wider than the GPU's largest
/// texture: it draws it coarser, says so once, and at its old size draws as a fresh window does.
TEST(PastTheLargestTexture, AWindowDrawsWhatIsMaskedCoarserSaysSoOnceAndAtItsOldSizeDrawsAsBefore) {
  if (__lsan_disable) __lsan_disable();
  // On SDL's offscreen driver, unless the test is run on a display's (tests/CMakeLists.txt does so under Xvfb).
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
  const fs::path folder = testing::TempDir() + "fabs-largest-texture-" + std::to_string(getpid());
  fs::create_directories(folder);
  display::Bitmap mask(1000, 40, {0, 0, 0, 0});
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 500; ++x) mask.pixels[y * 1000 + x] = {255, 255, 255, 255};
  }
  sdl::writePng(mask, folder / "half.png");
  {
    sdl::Assets assets(folder);
    display::Bitmap fresh;
    {
      display::Stage stage{{1000, 40}};
      addStrip(stage);
      sdl::Window window(stage);
      ASSERT_TRUE(window.step());
      fresh = pictureOf(window);
    }

    display::Stage stage{{1000, 40}};
    addStrip(stage);
    support::CapturedLog log;
    sdl::Window window(stage);
    ASSERT_TRUE(window.step());
    SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    const int wide = std::max(20000, info.max_texture_width * 5 / 4);
    for (int width : {wide, wide - 1000}) {  // drawn again, a little narrower, it says nothing more
      SCOPED_TRACE(width);
      SDL_SetWindowSize(window.sdlWindow(), width, 800);
      ASSERT_NO_THROW(settle(window));
      SDL_Point size;
      SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
      ASSERT_EQ(size.x, width) << "the window wasn't made so wide";
      // The offscreen driver draws on a surface of the size that the window had as it opened, and a display keeps
      // only what lies on its screen.
      SDL_Rect screen;
      if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || SDL_GetDisplayBounds(0, &screen) != 0 ||
          screen.w < size.x) {
        continue;
      }
      const float scale = std::min(size.x / 1000.0F, size.y / 40.0F), left = (size.x - 1000 * scale) / 2;
      auto at = [&](float x) { return pixelAt(window, static_cast<int>(left + x * scale), size.y / 2); };
      EXPECT_EQ(at(250), (display::Rgba{255, 0, 0, 255})) << "what the mask lets through";
      EXPECT_EQ(at(750), sdl::Renderer::kBackground) << "what it hides";
    }
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("shows coarser")));

    SDL_SetWindowSize(window.sdlWindow(), fresh.width, fresh.height);
    settle(window);
    EXPECT_TRUE(pictureOf(window).pixels == fresh.pixels) << "not as a fresh window draws, at the window's old size";
  }
  fs::remove_all(folder);
}

/// Masked groups side by side, each larger than the one before, grow the layer that they take in turn, the last one
/// half beyond the screen's edge: each shows through its own mask, as far as the screen goes.
TEST(PastTheLargestTexture, MaskedGroupsInTurnEachShowThroughTheirMaskAsTheirLayerGrows) {
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const fs::path folder = testing::TempDir() + "fabs-layers-grow-" + std::to_string(getpid());
  fs::create_directories(folder);
  const struct {
    const char* mask;
    int side;
    float x, shows;  ///< its middle, and where it shows
    float plate;     ///< the width of what it masks
    display::Rgba color;
  } groups[] = {{"small.png", 20, 30, 30, 100, {255, 0, 0, 255}},
                {"middle.png", 50, 100, 100, 100, {0, 255, 0, 255}},
                {"large.png", 80, 180, 180, 100, {0, 0, 255, 255}},
                {"beyond.png", 90, 300, 290, 40, {255, 255, 0, 255}}};
  display::Stage stage{{300, 100}};
  ui::Prefab row;
  for (const auto& group : groups) {
    sdl::writePng(display::Bitmap(group.side, group.side, {255, 255, 255, 255}), folder / group.mask);
    auto masked = row.insertWithTag(group.mask, cui::newGroup()).mask(group.mask).at(group.x, 50);
    masked.insertWithTag("plate", cUI::newRect({group.plate, 100, {group.color.r, group.color.g, group.color.b}}));
  }
  std::move(row).insertInto(stage.root(), "row");
  {
    sdl::Assets assets(folder);
    sdl::Camera camera;
    const display::Bitmap& picture = camera.shoot(stage);
    for (const auto& group : groups) {
      SCOPED_TRACE(group.mask);
      auto at = [&](float x, float y) {
        return picture.pixels[static_cast<int>(y) * picture.width + static_cast<int>(x)];
      };
      EXPECT_EQ(at(group.shows, 50), group.color) << "what its mask lets through";
      EXPECT_EQ(at(group.shows, 50 - group.side / 2.0F - 3), sdl::Renderer::kBackground) << "what it hides";
    }
    // The part within the screen, as it shows on a wider screen.
    const display::Bitmap narrow = picture;
    stage.resize({400, 100});
    const display::Bitmap& wide = camera.shoot(stage);
    int differ = 0;
    for (int y = 0; y < narrow.height; ++y) {
      for (int x = 0; x < narrow.width; ++x) differ += narrow.pixels[y * narrow.width + x] != wide.pixels[y * 400 + x];
    }
    EXPECT_EQ(differ, 0) << "pixels that differ from the wider screen's";
  }
  fs::remove_all(folder);
}

}  // namespace
