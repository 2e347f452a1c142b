// Art as a game's threads hand it on: what a loader made while the main thread drew is the main thread's once the
// loader ends, a worker that asks for art leaves the main thread's its own, and Resources made anew where the old ones
// stood are new to every element that kept a picture of the old.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"
#include "support/freedMemory.hpp"
#include "ui/cUI.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using display::Bitmap;

/// A folder of art whose one picture, assets/card.png, is `width` x `height`.
struct ArtFolder {
  ArtFolder(const std::string& name, int width, int height)
      : path(testing::TempDir() + "fabs-" + name + "-" + std::to_string(getpid())) {
    std::filesystem::create_directories(path / "assets");
    sdl::writePng(Bitmap(width, height, {0, 200, 0, 255}), path / "assets/card.png");
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;
  ~ArtFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

struct ResourcesHandover : testing::Test {
  ResourcesHandover() {
    if (__lsan_disable) __lsan_disable();
  }
};

TEST_F(ResourcesHandover, ALoaderThatEndsAfterTheMainThreadDrewMeanwhileLeavesItItsArt) {
  ArtFolder art("handover-loader", 60, 40);
  display::Stage stage({750, 1334});
  auto& card = stage.root().insertWithTag("card", cUI::newImage("assets/card.png")).as<display::Object>();
  stage.frame(0.016F);  // the main thread draws first, and so is the main thread
  std::promise<void> made, letGo;
  std::unique_ptr<display::Resources> loaded;
  std::thread loader([&] {
    loaded = std::make_unique<sdl::Assets>(art.path);
    made.set_value();
    letGo.get_future().wait();
  });
  made.get_future().wait();
  // A loading screen is drawn while the loader still runs, with the stand-ins.
  stage.frame(0.016F);
  EXPECT_FALSE(display::hasOwnResources());
  letGo.set_value();
  loader.join();

  stage.frame(0.016F);
  EXPECT_EQ(&display::resources(), loaded.get());
  EXPECT_EQ(card.extent().x, 60);
  stage.root().removeChildren();
  loaded.reset();
}

#ifdef NDEBUG  // in a build with checks the worker is stopped, as ResourcesOnThreads shows
TEST_F(ResourcesHandover, AWorkerThatAsksForArtWhileTheMainThreadRunsLeavesTheMainThreadItsOwn) {
  ArtFolder art("handover-worker", 60, 40);
  sdl::Assets mainArt(art.path);
  std::promise<void> asked, letGo;
  std::thread worker([&] {
    (void)display::resources().picture("assets/card.png");
    asked.set_value();
    letGo.get_future().wait();
  });
  asked.get_future().wait();
  // The main thread, while the worker lives, still holds its art: a text it sets takes its size at once.
  EXPECT_TRUE(display::isResourcesThread());
  EXPECT_EQ(&display::resources(), &mainArt);
  display::Stage stage({750, 1334});
  auto& label = stage.root().insertWithTag("text", cUI::newText({.size = 30})).as<ui::Label>();
  label.setText("a longer text than the placeholder");
  const float width = label.extent().x;
  letGo.set_value();
  worker.join();
  label.update(0);
  EXPECT_EQ(label.extent().x, width);
}

/// Without art of its own, a worker measures with the newest Resources of the main thread, as the main thread does,
/// also while that holds two at once: new art loaded before the old is freed, the new with a bitmap font for the title.
TEST_F(ResourcesHandover, AWorkerMeasuresWithTheNewestOfTheMainThreadsArtWhileItHoldsTheOldToo) {
  ArtFolder oldArt("handover-old", 60, 40), newArt("handover-new", 90, 50);
  sdl::writePng(Bitmap(80, 20, {255, 255, 255, 255}), newArt.path / "assets/digits.png");
  std::ofstream(newArt.path / "assets/title.fnt")
      << "info size=20\ncommon lineHeight=20\npage id=0 file=\"digits.png\"\n"
         "char id=49 x=0 y=0 width=20 height=20 xadvance=40\nchar id=50 x=20 y=0 width=20 height=20 xadvance=40\n";
  // The title's width and height, and the card's.
  auto measure = [] {
    display::Group tree;
    auto& title = tree.insertWithTag("title", cUI::newBMText({.text = "1212", .size = 20, .font = "assets/title.fnt"}))
                      .as<display::Object>();
    auto& card = tree.insertWithTag("card", cUI::newImage("assets/card.png")).as<display::Object>();
    return std::array{title.extent().x, title.extent().y, card.extent().x, card.extent().y};
  };
  sdl::Assets old(oldArt.path);
  sdl::Assets loaded(newArt.path);
  const std::array<float, 4> onTheMainThread = measure();
  ASSERT_EQ(onTheMainThread[2], 90) << "the main thread measures with the new art";
  std::array<float, 4> onTheWorker{};
  std::thread([&] { onTheWorker = measure(); }).join();
  EXPECT_EQ(onTheWorker, onTheMainThread);
}
#endif

TEST_F(ResourcesHandover, ResourcesMadeAnewWhereTheOldStoodAreNewToWhatKeptTheOldsPictures) {
  ArtFolder small("handover-small", 60, 40), large("handover-large", 90, 10);
  std::optional<sdl::Assets> art;
  art.emplace(small.path);
  display::Stage stage({750, 1334});
  auto& card = stage.root().insertWithTag("card", cUI::newImage("assets/card.png")).as<display::Object>();
  stage.frame(0.016F);
  ASSERT_EQ(card.extent().x, 60);
  {
    support::FreedMemoryTrap trap("Resources made anew where the old stood");
    const std::uint64_t before = display::resourcesGeneration();
    const void* was = &*art;
    art.reset();
    art.emplace(large.path);  // in the same place, with nothing asked for between
    ASSERT_EQ(&*art, was);
    EXPECT_NE(display::resourcesGeneration(), before) << "what keeps pictures by the generation keeps the old";
    stage.frame(0.016F);
    EXPECT_EQ(card.extent().x, 90);
    EXPECT_EQ(card.extent().y, 10);
  }
  stage.root().removeChildren();
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
}

TEST_F(ResourcesHandover, WorkersThatMakeAndFreeTheirOwnAtOnceLeaveTheListSound) {
  constexpr int kWorkers = 4, kRounds = 3000;
  std::vector<std::thread> workers;
  std::atomic<int> notOwn = 0;
  (void)display::resources();  // the main thread asks first, and so is the main thread
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        display::Resources own;
        if (&display::resources() != &own) ++notOwn;
      }
    });
  }
  for (int round = 0; round < kRounds; ++round) (void)display::resources();
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(notOwn, 0);
  EXPECT_FALSE(display::hasOwnResources()) << "Resources freed are still listed";
}

}  // namespace
