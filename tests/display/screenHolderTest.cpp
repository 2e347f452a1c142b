// Trees built on a worker thread while the main thread shows a stage, and stages that outlive their thread's storage.
#include <future>
#include <memory>
#include <thread>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

namespace {

/// Where the notice strip's foot stands: on the bottom edge of the screen it was built for.
float noticeBottom() { return catalog::create("common.commonNoticeView", "createNoticeView").root().child("img_1").y; }

/// A stage with a plate that a finger came down on and still holds.
std::unique_ptr<display::Stage> stageHeldByAFinger() {
  auto stage = std::make_unique<display::Stage>(display::Vec{750, 1334});
  auto& plate = stage->root().insertWithTag("plate", cUI::newRect({.width = 200, .height = 200}));
  plate.x = 300, plate.y = 600;
  EXPECT_TRUE(stage->touch(display::Touch::began, display::toStage(plate)(plate.box().centre())));
  return stage;
}

TEST(ScreenHolder, EachThreadBuildsForItsOwnScreen) {
  display::Stage stage({750, 1624});
  std::promise<void> opened, mainHasBuilt;
  std::vector<float> workerBuilt;
  std::thread worker([&] {
    layout::ScopedScreen screen({750, 1500});
    opened.set_value();
    for (int i = 0; i < 20; ++i) workerBuilt.push_back(noticeBottom());
    mainHasBuilt.get_future().wait();  // the scope stays open while the main thread builds
  });
  opened.get_future().wait();
  std::vector<float> mainBuilt;
  mainBuilt.reserve(20);
  for (int i = 0; i < 20; ++i) mainBuilt.push_back(noticeBottom());
  mainHasBuilt.set_value();
  worker.join();
  EXPECT_THAT(mainBuilt, testing::Each(1624)) << "the stage's, while a worker's scope was open";
  EXPECT_THAT(workerBuilt, testing::Each(1500));

  // A thread with no screen of its own builds for what setScreen set, never for another thread's stage.
  EXPECT_EQ(std::async(std::launch::async, noticeBottom).get(), 1334);
  EXPECT_EQ(noticeBottom(), 1624);
}

TEST(ScreenHolder, AStageFreedAfterItsThreadsStorageOrOnAnotherThreadReachesNothingThatWent) {
  // Freed as its thread ends, after the thread's own storage of the library has gone, as a stage in a static is on the
  // main thread: what the thread keeps is made first, so that it goes last.
  std::thread([] {
    thread_local std::unique_ptr<display::Stage> kept;
    std::unique_ptr<display::Stage>& stage = kept;
    stage = stageHeldByAFinger();
  }).join();
  // Made on a thread that has ended, with its finger held, and freed on this one.
  std::unique_ptr<display::Stage> handedOn;
  std::thread([&] { handedOn = stageHeldByAFinger(); }).join();
  handedOn.reset();
  // This thread's own stages give their screens and take touches as before.
  const std::unique_ptr<display::Stage> stage = stageHeldByAFinger();
  display::Stage taller({750, 1624});
  EXPECT_EQ(noticeBottom(), 1624);
}

}  // namespace
