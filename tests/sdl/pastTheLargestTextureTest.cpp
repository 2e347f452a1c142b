// A window made larger than the GPU's largest texture, over what is masked: it draws what it can and goes on.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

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

/// A window opened on a stage of 800 x 690 design units, a pixel to a unit: SDL's offscreen driver draws on a surface
/// of the size that the window opens at, which holds from then on what the window draws at its bottom-left corner.
constexpr SDL_Point kOpening{800, 690};

/// A shape past the largest texture, and what is masked on it: a plate of the stage's size, red, through a mask that
/// hides only a square of 20 design units near the bottom-left corner.
struct Shape {
  const char* what;
  display::Vec stage;
  bool isTall;
  /// The window's size, `side` pixels long.
  SDL_Point window(int side) const { return isTall ? SDL_Point{side / 25, side} : SDL_Point{side, side / 25}; }
};
constexpr Shape kShapes[] = {{"wide", {1000, 40}, false}, {"tall", {40, 1000}, true}};

void addMasked(display::Stage& stage, const Shape& shape) {
  ui::Prefab tree;
  auto masked = tree.insertWithTag("masked", cui::newGroup()).mask(shape.isTall ? "column.png" : "strip.png");
  masked.at(shape.stage.x / 2, shape.stage.y / 2);
  masked.insertWithTag("plate", cUI::newRect({shape.stage.x, shape.stage.y, {255, 0, 0}}));
  std::move(tree).insertInto(stage.root(), "tree");
}

/// A window 20,480 pixels wide or high, 20 pixels to a unit, draws the mask on a layer longer than the GPU's largest
/// texture: it draws it coarser, but where it should, says so once, and at its old size draws as a fresh window does.
/// At the largest texture's length, it draws the layer whole and says nothing.
TEST(PastTheLargestTexture, AWindowDrawsWhatIsMaskedCoarserSaysSoOnceAndAtItsOldSizeDrawsAsBefore) {
  if (__lsan_disable) __lsan_disable();
  // On SDL's offscreen driver, unless the test is run on a display's (tests/CMakeLists.txt does so under Xvfb).
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
  const fs::path folder = testing::TempDir() + "fabs-largest-texture-" + std::to_string(getpid());
  fs::create_directories(folder);
  for (const Shape& shape : kShapes) {
    const int width = static_cast<int>(shape.stage.x), height = static_cast<int>(shape.stage.y);
    display::Bitmap mask(width, height, {255, 255, 255, 255});
    for (int y = height - 30; y < height - 10; ++y) {
      for (int x = 10; x < 30; ++x) mask.pixels[y * width + x] = {0, 0, 0, 0};
    }
    sdl::writePng(mask, folder / (shape.isTall ? "column.png" : "strip.png"));
  }
  sdl::Assets assets(folder);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    display::Bitmap fresh;
    {
      display::Stage stage{{kOpening.x, kOpening.y}};
      sdl::Window window(stage);
      stage.resize(shape.stage);
      addMasked(stage, shape);
      ASSERT_TRUE(window.step());
      fresh = pictureOf(window);
    }

    display::Stage stage{{kOpening.x, kOpening.y}};
    support::CapturedLog log;
    sdl::Window window(stage);
    stage.resize(shape.stage);
    addMasked(stage, shape);
    ASSERT_TRUE(window.step());
    SDL_Point opened;
    SDL_GetWindowSize(window.sdlWindow(), &opened.x, &opened.y);
    ASSERT_EQ(opened.x, kOpening.x);
    ASSERT_EQ(opened.y, kOpening.y);
    SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    const int largest = shape.isTall ? info.max_texture_height : info.max_texture_width;
    const int past = std::max(20000, largest * 5 / 4);
    // At the largest texture, then past it, then a little less past it: said once.
    for (int side : {largest, past, past - 1000}) {
      SCOPED_TRACE(side);
      const SDL_Point wanted = shape.window(side);
      SDL_SetWindowSize(window.sdlWindow(), wanted.x, wanted.y);
      ASSERT_NO_THROW(settle(window));
      SDL_Point size;
      SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
      ASSERT_EQ(size.x, wanted.x) << "the window wasn't made so large";
      ASSERT_EQ(size.y, wanted.y) << "the window wasn't made so large";
      EXPECT_EQ(log.lines.size(), side == largest ? 0U : 1U) << "said once, and only past the largest texture";
      // The offscreen driver keeps what lies within the size it opened at, from the bottom-left corner; a display
      // keeps only what lies on its screen.
      SDL_Rect screen;
      if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" &&
          (SDL_GetDisplayBounds(0, &screen) != 0 || screen.w < size.x || screen.h < size.y)) {
        continue;
      }
      const float scale = std::min(size.x / shape.stage.x, size.y / shape.stage.y);
      const display::Vec margin{(size.x - shape.stage.x * scale) / 2, (size.y - shape.stage.y * scale) / 2};
      const float bottom = shape.stage.y;
      auto at = [&](float x, float y) {
        const int px = static_cast<int>(margin.x + x * scale), py = static_cast<int>(margin.y + y * scale);
        EXPECT_LT(px, opened.x) << "beyond what the offscreen driver keeps";
        EXPECT_GE(py, size.y - opened.y) << "beyond what the offscreen driver keeps";
        return pixelAt(window, px, py);
      };
      EXPECT_EQ(at(20, bottom - 20), sdl::Renderer::kBackground) << "what the mask hides";
      for (auto [x, y] :
           {std::pair{5.0F, bottom - 20}, {35.0F, bottom - 20}, {20.0F, bottom - 32}, {20.0F, bottom - 5}}) {
        EXPECT_EQ(at(x, y), (display::Rgba{255, 0, 0, 255})) << "what the mask lets through, at " << x << ", " << y;
      }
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
