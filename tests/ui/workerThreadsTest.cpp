// Trees built and filled on worker threads while the main thread draws with real fonts. Run under ThreadSanitizer
// (FABS_SANITIZE_THREAD) these find races; in a build with checks, whatever asks for art or fonts on a worker aborts.
#include <optional>
#include <thread>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "support/trees.hpp"
#include "ui/label.hpp"

namespace {

constexpr std::string_view kWords = "大人大人大人大人大人大人大人\n大人 fill";

/// What a controller does to a tree on no stage: it sets every text.
void fill(ui::Prefab& tree) {
  for (const ui::Object* element : support::allElements(tree.root())) {
    auto* found = const_cast<ui::Object*>(element);
    if (auto* label = dynamic_cast<ui::Label*>(found)) label->setText(kWords);
    if (auto* button = dynamic_cast<ui::Button*>(found)) button->setText(kWords);
  }
}

/// The tree as the main thread sees it once it is shown: every element, hidden ones too, updated as a frame does.
std::string shown(ui::Prefab& tree) {
  for (const ui::Object* element : support::allElements(tree.root()))
    const_cast<ui::Object*>(element)->isVisible = true;
  tree.root().update(0);
  return cli::toJson(tree.root());
}

TEST(WorkerThreads, FillTreesWhileTheMainThreadDrawsAndHandThemOverAsIfFilledThere) {
  support::CapturedLog quiet;
  display::Stage stage({750, support::kTallHeight});
  auto& text = stage.root().insertWithTag("text", cUI::newText({.size = 30, .width = 300})).as<ui::Text>();
  std::span<const catalog::Entry> all = catalog::all();

  for (std::size_t workers : {1, 2}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    sdl::Assets fonts;  // none of the art nor the fonts has been looked up yet
    struct Built {
      ui::Prefab tree;
      std::string asBuilt;
    };
    std::vector<std::optional<Built>> built(all.size());
    std::vector<std::thread> threads;
    for (std::size_t worker = 0; worker < workers; ++worker) {
      threads.emplace_back([&, worker] {
        layout::ScopedScreen screen({750, support::kTallHeight});
        for (std::size_t i = worker; i < all.size(); i += workers) {
          Built& made = built[i].emplace(Built{all[i].create()});
          made.asBuilt = cli::toJson(made.tree.root());
          fill(made.tree);
        }
      });
    }
    // Meanwhile the main thread fills the same trees itself, lays them out and draws, with the same art and fonts.
    std::vector<std::string> expectedAsBuilt, expected;
    for (const catalog::Entry& entry : all) {
      ui::Prefab here = catalog::create(entry.module, entry.factory);
      expectedAsBuilt.push_back(cli::toJson(here.root()));
      fill(here);
      expected.push_back(shown(here));
      text.setText(expected.back().substr(0, 12));
      stage.frame(0.016F);
    }
    for (std::thread& thread : threads) thread.join();

    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_EQ(built[i]->asBuilt, expectedAsBuilt[i]) << all[i].module << " " << all[i].factory;
      ASSERT_EQ(shown(built[i]->tree), expected[i]) << all[i].module << " " << all[i].factory << ", filled";
    }
  }
}

TEST(WorkerThreads, WhatFactoriesOnWorkersLogComesToTheGamesSinkLineByLine) {
  support::CapturedLog log;  // appends to a vector, as a game's sink would, without a lock of its own
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 2; ++worker) {
    workers.emplace_back([] {
      for (int i = 0; i < 300; ++i) (void)catalog::create("active.tradeView.tradeViewFabs", "createArrowView");
    });
  }
  for (int i = 0; i < 300; ++i) display::log("on the main thread");
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(log.lines.size(), 900U);
  EXPECT_THAT(log.lines, testing::Each(testing::AnyOf("on the main thread", "ArrowView里面无内容")));
}

#ifndef NDEBUG
/// A worker that measures a tree or gets it ready to draw is stopped, and told what asked.
TEST(WorkerThreadsDeathTest, WhatAsksForArtOrFontsOnAWorkerAbortsSayingWhat) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    void (*ask)(ui::Prefab& tree);
    const char* says;
  } cases[] = {
      {"a text's size", [](ui::Prefab& tree) { (void)tree.field<ui::Text>("_text").naturalSize(); },
       "of\\(\\), at display/resources.hpp"},
      {"an image's size", [](ui::Prefab& tree) { (void)tree.root().child("imgBg").extent(); },
       "of\\(\\), at display/resources.hpp"},
      {"a frame's update", [](ui::Prefab& tree) { tree.root().update(0); }, "refresh\\(\\), at display/resources.hpp"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    auto onAWorker = [ask = row.ask] {
      sdl::Assets fonts;
      std::thread([ask] {
        ui::Prefab tree;
        tree.insertWithTag("imgBg", cUI::newImage("assets/newImage/common/bg.png"));
        tree.insertWithTag("_text", cUI::newText({}));
        tree.field<ui::Text>("_text").setText("filled");
        ask(tree);
      }).join();
    };
    EXPECT_DEATH(onAWorker(), std::string(row.says) +
                                  ":[0-9]+\\) on thread [0-9]+, but the Resources it asked of belong to "
                                  "thread [0-9]+ \\(the main thread\\), which still runs");
  }
}
#endif

}  // namespace
