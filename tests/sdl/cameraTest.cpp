#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

TEST(Camera, DrawsThroughATurnedMaskAndWarnsOnceOfBadArt) {
  if (__lsan_disable) __lsan_disable();
  std::filesystem::path folder = testing::TempDir() + "fabs-art-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  display::Bitmap leftHalf(40, 40, {0, 0, 0, 255});
  for (int i = 0; i < 800; ++i) leftHalf.at(i % 20, i / 20) = {255, 255, 255, 255};
  sdl::writePng(leftHalf, folder / "mask.png");
  sdl::Assets assets(folder);
  support::CapturedLog log;

  ui::Prefab tree;
  tree.insertWithTag("masked", cui::newGroup())
      .mask("mask.png")
      .at(50, 50)
      .rotated(90)
      .insertWithTag("red", cUI::newRect({90, 90, {255, 0, 0}}));
  tree.insertWithTag("escape", cUI::newImage("../x.png")).sized(4, 4);
  tree.insertWithTag("text", cUI::newText({.text = "大", .font = ""}));
  display::Stage stage({100, 100});
  std::move(tree).insertInto(stage.root(), "tree");
  sdl::Camera camera;
  camera.shoot(stage);
  const display::Bitmap& picture = camera.shoot(stage);

  EXPECT_EQ(picture.at(60, 40), (display::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(picture.at(40, 60), sdl::Renderer::kBackground);
  EXPECT_EQ(picture.at(50, 20), sdl::Renderer::kBackground);
  EXPECT_EQ(camera.renderer().glyphs().rasterised(), 1U);
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("../x.png: lies outside")));
  std::filesystem::remove_all(folder);
}

}  // namespace
