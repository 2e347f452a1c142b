// Trees built on a worker thread while the main thread shows a stage.
#include <future>
#include <thread>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

/// Where the notice strip's foot stands: on the bottom edge of the screen it was built for.
float noticeBottom() { return catalog::create("common.commonNoticeView", "createNoticeView").root().child("img_1").y; }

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
  for (int i = 0; i < 20; ++i) mainBuilt.push_back(noticeBottom());
  mainHasBuilt.set_value();
  worker.join();
  EXPECT_THAT(mainBuilt, testing::Each(1624)) << "the stage's, while a worker's scope was open";
  EXPECT_THAT(workerBuilt, testing::Each(1500));

  // A thread with no screen of its own builds for what setScreen set, never for another thread's stage.
  EXPECT_EQ(std::async(std::launch::async, noticeBottom).get(), 1334);
  EXPECT_EQ(noticeBottom(), 1624);
}

}  // namespace
