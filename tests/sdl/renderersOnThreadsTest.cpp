// Renderers and cameras made on several threads at once, as a game's worker takes pictures of screens while the main
// thread draws its own. Run under ThreadSanitizer (`make test-threads`) these find races; in a build with checks, art
// asked for on a thread that doesn't hold it aborts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "display/resources.hpp"
#include "display/stage.hpp"
#include "sdl/camera.hpp"
#include "support/trees.hpp"
#include "ui/cUI.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

/// A stage with a text on it, which shows only in the system font of the Assets that a renderer makes without art.
struct TextStage {
  TextStage() { stage.root().insertWithTag("text", cUI::newText({.size = 40})).as<display::Object>().x = 100; }
  display::Stage stage{{200, 80}};
};

TEST(RenderersOnThreads, CamerasMadeAndUsedOnSeveralThreadsAtOnceEachDrawTheirText) {
  if (__lsan_disable) __lsan_disable();
  // The software driver's threads of its own sync in ways that ThreadSanitizer doesn't see: it draws on the caller's.
  const char* driverThreads = std::getenv("LP_NUM_THREADS");
  const std::string wereThreads = driverThreads ? driverThreads : "";
  setenv("LP_NUM_THREADS", "0", 1);
  support::CapturedLog log;
  TextStage here;
  sdl::Camera mainCamera;
  const display::Bitmap expected = mainCamera.shoot(here.stage);
  ASSERT_GT(
      std::ranges::count_if(expected.pixels, [](display::Rgba pixel) { return pixel != sdl::Renderer::kBackground; }),
      100)
      << "the text shows";
  constexpr int kWorkers = 3, kRounds = 4;
  std::atomic<int> same = 0, own = 0;
  std::vector<std::thread> workers;
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&] {
      if (__lsan_disable) __lsan_disable();  // SDL keeps what it holds for a thread that it did not start
      for (int round = 0; round < kRounds; ++round) {
        TextStage there;
        sdl::Camera camera;
        same += camera.shoot(there.stage).pixels == expected.pixels;
        own += display::hasOwnResources() && display::isResourcesThread();
      }
    });
  }
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(mainCamera.shoot(here.stage).pixels, expected.pixels);
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(same, kWorkers * kRounds);
  EXPECT_EQ(own, kWorkers * kRounds) << "each worker's renderers share Assets of its own";
  if (driverThreads) {
    setenv("LP_NUM_THREADS", wereThreads.c_str(), 1);
  } else {
    unsetenv("LP_NUM_THREADS");
  }
}

}  // namespace
