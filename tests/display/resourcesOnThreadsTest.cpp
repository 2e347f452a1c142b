// Resources made on one thread and used on another, as a game's loader thread hands its art to the main thread, and
// Resources of a worker's own beside the main thread's. Run under ThreadSanitizer (`make test-threads`) these find
// races; in a build with checks, art asked for on a thread that doesn't hold it aborts.
#include <csignal>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using display::Bitmap;
using display::Rgba;

constexpr Rgba kGreen{0, 200, 0, 255}, kRed{230, 0, 0, 255};
constexpr std::string_view kScreen = "common.topView7";

/// A folder of art that holds real PNG files: a 60 x 40 green picture and a 30 x 30 red one.
struct ArtFolder {
  ArtFolder() {
    std::filesystem::create_directories(path / "assets");
    sdl::writePng(Bitmap(60, 40, kGreen), path / "assets/green.png");
    sdl::writePng(Bitmap(30, 30, kRed), path / "assets/red.png");
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;
  ~ArtFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path = testing::TempDir() + "fabs-threads-" + std::to_string(getpid());
};

/// A screen from the catalog and a picture of the folder, built for a stage 750 x 1334.
ui::Prefab screenWithArt() {
  layout::ScopedScreen screen({750, 1334});
  ui::Prefab tree = catalog::create(kScreen, "createTopView");
  tree.insertWithTag("green", cUI::newImage("assets/green.png")).at(375, 667);
  return tree;
}

struct ResourcesOnThreads : testing::Test {
  ResourcesOnThreads() {
    if (__lsan_disable) __lsan_disable();
  }
  ArtFolder art;
  support::CapturedLog log;  // the catalog's art is missing
};

TEST_F(ResourcesOnThreads, ALoaderThreadsArtAndTreesAreTheMainThreadsOnceItHasEnded) {
  for (bool hasItsOwn : {false, true}) {
    SCOPED_TRACE(hasItsOwn ? "the main thread shows a screen with art of its own meanwhile" : "it has none");
    std::optional<sdl::Assets> waiting;
    if (hasItsOwn) waiting.emplace();
    display::Stage stage({750, 1334});
    for (int round = 0; round < 3; ++round) {  // a later loader may have the id and the place of the one before
      struct Loaded {
        std::unique_ptr<sdl::Assets> art;
        ui::Prefab tree;
        display::Vec size;
        Bitmap pixels;
      };
      std::promise<Loaded> promise;
      std::future<Loaded> loaded = promise.get_future();
      std::thread loader([&] {
        Loaded made{std::make_unique<sdl::Assets>(art.path), screenWithArt(), {}, {}};
        made.size = made.tree.root().child("green").extent();  // read by the loader's own art
        made.pixels = display::resources().pixelsOf(display::resources().picture("assets/red.png"));
        made.tree.root().update(0);
        promise.set_value(std::move(made));
      });
      loader.join();
      Loaded got = loaded.get();
      EXPECT_EQ(got.size.x, 60);
      EXPECT_EQ(got.pixels.width, 30);

      // The main thread takes them with no call, and draws with them.
      EXPECT_EQ(&display::resources(), got.art.get());
      EXPECT_TRUE(display::isResourcesThread());
      stage.root().removeChildren();
      std::move(got.tree).insertInto(stage.root(), "loaded");
      sdl::Camera camera;
      EXPECT_EQ(camera.shoot(stage).at(375, 667), kGreen);
      EXPECT_EQ(display::resources().picture("assets/green.png").size.x, 60);
    }
    // The loader's have gone with the last screen.
    if (waiting) {
      EXPECT_EQ(&display::resources(), &*waiting);
    } else {
      EXPECT_FALSE(display::hasOwnResources());
    }
  }
}

TEST_F(ResourcesOnThreads, ALaterThreadIsNotTheOneThatEndedThoughItMayHaveItsIdAndItsPlace) {
  std::unique_ptr<display::Resources> loaded;
  std::thread::id loaderId;
  std::thread([&] {
    loaded = std::make_unique<sdl::Assets>(art.path);
    loaderId = std::this_thread::get_id();
    (void)display::resources().picture("assets/green.png");
  }).join();

  // A thread that sets texts (asking whether it holds the art) leaves what the loader left to the main thread.
  bool laterHolds = true;
  std::thread::id laterId;
  std::thread([&] {
    laterId = std::this_thread::get_id();
    laterHolds = display::isResourcesThread();
  }).join();
  EXPECT_FALSE(laterHolds) << (laterId == loaderId ? "with the loader's id" : "with an id of its own");
  EXPECT_TRUE(display::isResourcesThread());
  EXPECT_EQ(&display::resources(), loaded.get());

  bool otherHolds = true;
  std::thread([&] { otherHolds = display::isResourcesThread(); }).join();
  EXPECT_FALSE(otherHolds) << "they are the main thread's now";
}

TEST_F(ResourcesOnThreads, AWorkerWithResourcesOfItsOwnMeasuresAndReadsBesideTheMainThread) {
  sdl::Assets mainArt(art.path);
  display::Stage stage({750, 1334});
  screenWithArt().insertInto(stage.root(), "shown");
  auto& text = stage.root().insertWithTag("text", cUI::newText({.size = 30, .width = 300})).as<ui::Text>();

  auto measure = [](ui::Prefab& tree) {
    tree.root().update(0);
    return std::pair(tree.root().child("green").extent().x, tree.root().extent().y);
  };
  ui::Prefab here = screenWithArt();
  const auto expected = measure(here);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::thread> workers;
    std::vector<std::pair<float, float>> measured(2);
    std::vector<int> redWidth(2), ownResources(2);
    for (std::size_t worker = 0; worker < 2; ++worker) {
      workers.emplace_back([&, worker] {
        sdl::Assets own(art.path);
        ui::Prefab tree = screenWithArt();
        measured[worker] = measure(tree);
        redWidth[worker] = display::resources().pixelsOf(display::resources().picture("assets/red.png")).width;
        ownResources[worker] = &display::resources() == &own;
      });
    }
    // Meanwhile the main thread lays its stage out and draws it, with its own art.
    for (int frame = 0; frame < 5; ++frame) {
      text.setText("第" + std::to_string(frame) + "帧");
      stage.frame(0.016F);
      EXPECT_EQ(display::resources().pixelsOf(display::resources().picture("assets/green.png")).width, 60);
    }
    for (std::thread& worker : workers) worker.join();
    ASSERT_EQ(&display::resources(), &mainArt);
    for (std::size_t worker = 0; worker < 2; ++worker) {
      ASSERT_EQ(measured[worker], expected) << "round " << round;
      ASSERT_EQ(redWidth[worker], 30);
      ASSERT_TRUE(ownResources[worker]);
    }
  }
}

/// What a phone's game does on its own thread, where the thread that loaded it and ran static initialisation asks for
/// no art: it places a popup and draws a loading screen in the stand-ins, draws it on while a loader reads the art, and
/// takes the loader's art as it ends. What went wrong, or "".
std::string playOnAThreadOfItsOwn(const std::filesystem::path& folder) {
  std::string wrong;
  auto expect = [&](bool holds, const char* what) {
    if (!holds) wrong += std::string("not so: ") + what + "\n";
  };
  std::thread([&] {
    display::Stage stage({750, 1334});
    auto& card = stage.root().insertWithTag("card", cUI::newImage("assets/green.png")).as<display::Object>();
    ui::insertPlaced(stage.root(), {"common.ResultBoxView", "createResultBoxView"}, stage.size());
    stage.frame(0.016F);
    expect(display::isResourcesThread(), "the game's thread holds the stand-ins once it has drawn in them");
    std::promise<void> made, letGo;
    std::unique_ptr<display::Resources> loaded;
    std::thread loader([&] {
      loaded = std::make_unique<sdl::Assets>(folder);
      (void)display::resources().picture("assets/green.png");
      made.set_value();
      letGo.get_future().wait();
    });
    made.get_future().wait();
    stage.frame(0.016F);
    expect(card.extent().x != 60, "the loading screen is drawn in the stand-ins while the loader runs");
    letGo.set_value();
    loader.join();
    // A text set once the loader has ended takes its art, as the main thread does.
    auto& text = stage.root().insertWithTag("text", cUI::newText({.size = 30})).as<ui::Label>();
    text.setText("载入完毕");
    expect(&display::resources() == loaded.get(), "the game's thread takes the art that the loader left");
    stage.frame(0.016F);
    expect(card.extent().x == 60, "the screen is drawn with the loader's art");
    stage.root().removeChildren();
    loaded.reset();
  }).join();
  return wrong;
}

// Each runs in a process of its own, where nothing has asked for art yet.
TEST_F(ResourcesOnThreads, AGameOnAThreadOfItsOwnTakesTheStandInsWhereTheThreadThatStartedAsksForNone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::string wrong = playOnAThreadOfItsOwn(art.path);
        std::fprintf(stderr, "%s", wrong.c_str());
        std::exit(wrong.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

/// How wide a text stands, as the calling thread measures it in a tree of its own.
float widthOfAText() {
  ui::Prefab tree;
  tree.insertWithTag("_text", cUI::newText({.size = 30}));
  auto& text = tree.field<ui::Label>("_text");
  text.setText("载入完毕 loading");
  return text.extent().x;
}

/// A thread that asks for art where neither the Resources nor the stand-ins are its own, while the main thread that
/// holds them runs: as the main thread set it up, what the asker measured, and whether each holds the art after.
struct Asked {
  float mainWidth = 0, askerWidth = -1;
  bool mainHolds = false, askerHolds = true;
  bool mainUsesItsOwn = true;  ///< the main thread uses the Resources it made, if it made any
};

/// The main thread, set up by `setUp` on a thread of the test's choice, waits while a worker with no art of its own
/// measures the same text.
template <class SetUp>
Asked askWhileTheMainThreadRuns(SetUp setUp) {
  Asked asked;
  std::optional<sdl::Assets> art;
  setUp(art);
  asked.mainWidth = widthOfAText();
  std::promise<void> measured, letGo;
  std::thread worker([&] {
    asked.askerWidth = widthOfAText();
    asked.askerHolds = display::isResourcesThread();
    measured.set_value();
    letGo.get_future().wait();
  });
  measured.get_future().wait();
  asked.mainHolds = display::isResourcesThread();  // while the worker still runs
  if (art) asked.mainUsesItsOwn = &display::resources() == &*art;
  letGo.set_value();
  worker.join();
  return asked;
}

/// Whichever thread is the main thread as far as art goes, by making Resources or by asking for art first, keeps its
/// art and the stand-ins while a worker with none of its own asks later: the worker measures with the main thread's,
/// or, in a build with checks, is stopped. Each case runs in a process of its own, where nothing has asked for art.
TEST_F(ResourcesOnThreads, AWorkerThatAsksLaterGetsTheMainThreadsArtOrIsStopped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    bool onAThreadOfItsOwn;  ///< the game runs on a thread of its own, the one that started it asking for nothing
    bool makesAssets;
    const char* stopped;  ///< what a build with checks says as it stops the worker
  } cases[] = {
      {"the game's thread, as on a phone, makes Assets and measures a text", true, true,
       "but the Resources it asked of belong to thread [0-9]+ \\(the main thread\\), which still runs"},
      {"the thread that ran static initialisation measures in the stand-ins", false, false,
       "but the stand-ins in use while there are no Resources belong to thread [0-9]+ \\(the main thread: it ran "
       "static initialisation and asked for art first\\), which still runs"},
      {"the game's thread, as on a phone, measures in the stand-ins", true, false,
       "but the stand-ins in use while there are no Resources belong to thread [0-9]+ \\(the main thread: the first "
       "that made Resources or asked for art, as the thread that ran static initialisation had done neither\\)"},
      {"the thread that ran static initialisation makes Assets", false, true,
       "but the Resources it asked of belong to thread [0-9]+ \\(the main thread\\), which still runs"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    auto play = [&row] {
      Asked asked;
      auto setUp = [&row](std::optional<sdl::Assets>& art) {
        if (row.makesAssets) art.emplace();
      };
      if (row.onAThreadOfItsOwn) {
        std::thread([&] { asked = askWhileTheMainThreadRuns(setUp); }).join();
      } else {
        asked = askWhileTheMainThreadRuns(setUp);
      }
      std::string wrong;
      if (asked.askerWidth != asked.mainWidth) {
        wrong += "the worker measured " + std::to_string(asked.askerWidth) + " wide, not " +
                 std::to_string(asked.mainWidth) + " as the main thread did\n";
      }
      if (asked.askerHolds) wrong += "the worker took the art\n";
      if (!asked.mainHolds) wrong += "the main thread lost its art to the worker\n";
      if (!asked.mainUsesItsOwn) wrong += "the main thread does not use the Assets it made\n";
      std::fprintf(stderr, "%s", wrong.c_str());
      std::exit(wrong.empty() ? 0 : 1);
    };
#ifdef NDEBUG
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
#else
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGABRT), row.stopped);
#endif
  }
}

#ifndef NDEBUG
std::string idOf(std::thread::id id) {
  std::ostringstream text;
  text << id;
  return text.str();
}

/// A thread that asks for art while the thread it belongs to runs is stopped, and told which two threads they are.
TEST_F(ResourcesOnThreads, ArtAskedForWhileItsThreadRunsAbortsNamingBothThreads) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto say = [](std::thread::id asker, std::thread::id holder) {
    std::fprintf(stderr, "asker %s, holder %s\n", idOf(asker).c_str(), idOf(holder).c_str());
  };
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> ask;
    const char* says;
  } cases[] = {
      {"a worker measures the main thread's",
       [&](const std::filesystem::path& folder) {
         sdl::Assets mainArt(folder);
         std::thread::id main = std::this_thread::get_id();
         std::thread([&] {
           say(std::this_thread::get_id(), main);
           ui::Prefab tree;
           tree.insertWithTag("green", cUI::newImage("assets/green.png"));
           (void)tree.root().child("green").extent();
         }).join();
       },
       "in of\\(\\), at display/resources.hpp:[0-9]+\\) on "
       "thread \\1, but the Resources it asked of belong to thread \\2 \\(the main thread\\), which still runs"},
      {"the main thread reads a loader's while the loader runs",
       [&](const std::filesystem::path& folder) {
         (void)display::isResourcesThread();  // the main thread has asked before the loader makes its own
         std::promise<sdl::Assets*> made;
         std::promise<void> done;
         std::thread::id loaderId;
         std::thread loader([&] {
           sdl::Assets loaderArt(folder);
           loaderId = std::this_thread::get_id();
           made.set_value(&loaderArt);
           done.get_future().wait();
         });
         display::Resources* loaderArt = made.get_future().get();
         say(std::this_thread::get_id(), loaderId);
         (void)loaderArt->picture("assets/green.png");
         done.set_value();
         loader.join();
       },
       "\\(in display::Resources::picture\\(\\)\\) on thread \\1 \\(the "
       "main thread\\), but the Resources it asked of belong to thread \\2, which still runs"},
      {"a worker with none of its own asks while a loader holds some: it is given the main thread's",
       [&](const std::filesystem::path& folder) {
         (void)display::isResourcesThread();  // the main thread has asked, and the stand-ins are its own
         std::thread::id main = std::this_thread::get_id();
         std::promise<void> made, done;
         std::thread loader([&] {
           sdl::Assets loaderArt(folder);
           made.set_value();
           done.get_future().wait();
         });
         made.get_future().wait();
         std::thread([&] {
           say(std::this_thread::get_id(), main);
           (void)display::resources().font("assets/font.ttf");
         }).join();
         done.set_value();
         loader.join();
       },
       "\\) on thread \\1, but the stand-ins in use while there are no Resources belong to thread \\2 \\(the main "
       "thread: it ran static initialisation and asked for art first\\), which still runs"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    // ECMAScript's regular expressions, which can say that a thread's id comes again.
    std::regex says(std::string("asker ([0-9]+), holder ([0-9]+)\n[\\s\\S]*") + row.says);
    EXPECT_DEATH(row.ask(art.path),
                 testing::Truly([&](const std::string& said) { return std::regex_search(said, says); }));
  }
}
/// The stand-ins belong to one thread too, the first that asks where the thread that ran static initialisation asks
/// none: another that asks is stopped, told which of the game's calls asked and what to do.
TEST_F(ResourcesOnThreads, TheStandInsOfTheFirstThreadThatAskedStopAnotherNamingTheGamesCall) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto say = [](std::thread::id asker, std::thread::id holder) {
    std::fprintf(stderr, "asker %s, holder %s\n", idOf(asker).c_str(), idOf(holder).c_str());
  };
  auto drawOnAThread = [](std::promise<std::thread::id>& drawn, std::shared_future<void> letGo) {
    return std::thread([&drawn, letGo] {
      display::Stage stage({750, 1334});
      stage.root().insertWithTag("card", cUI::newImage("assets/green.png"));
      stage.frame(0.016F);
      drawn.set_value(std::this_thread::get_id());
      letGo.wait();
    });
  };
  const struct {
    const char* what;
    std::function<void()> ask;
    const char* says;
  } cases[] = {
      {"a worker draws while the game's thread, which drew first, runs",
       [&] {
         std::promise<std::thread::id> drawn;
         std::promise<void> letGo;
         std::thread game = drawOnAThread(drawn, letGo.get_future().share());
         std::thread::id gameId = drawn.get_future().get();
         std::thread([&] {
           say(std::this_thread::get_id(), gameId);
           display::Stage stage({750, 1334});
           stage.root().insertWithTag("card", cUI::newImage("assets/green.png"));
           stage.frame(0.016F);
         }).join();
         letGo.set_value();
         game.join();
       },
       "fabs: display::Stage::frame, which the game called, asked for art or fonts \\(in [a-z]+\\(\\), at "
       "[a-z/]+\\.[ch]pp:[0-9]+\\) on thread \\1, but the stand-ins in use while there are no Resources belong to "
       "thread \\2 \\(the main thread: the first that made Resources or asked for art, as the thread that ran "
       "static initialisation had done neither\\), which still runs\\. Make Resources of this thread's own "
       "\\(sdl::Assets\\) before it "
       "measures or draws, or leave measuring, updating and drawing to the thread that the stand-ins belong to"},
      {"the game's thread places a popup after the thread that started drew",
       [&] {
         display::Stage first({750, 1334});
         first.root().insertWithTag("card", cUI::newImage("assets/green.png"));
         first.frame(0.016F);
         std::thread::id mainId = std::this_thread::get_id();
         std::thread([&] {
           say(std::this_thread::get_id(), mainId);
           display::Stage stage({750, 1334});
           ui::insertPlaced(stage.root(), {"common.ResultBoxView", "createResultBoxView"}, stage.size());
         }).join();
       },
       "fabs: ui::insertPlaced, which the game called, asked for art or fonts \\(in [A-Za-z:]+\\(\\), at "
       "[A-Za-z/]+\\.[ch]pp:[0-9]+\\) on thread \\1, but the stand-ins in use while there are no Resources belong "
       "to thread \\2 \\(the main thread: it ran static initialisation and asked for art first\\), which still "
       "runs\\. Make Resources of this thread's own"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    std::regex says(std::string("asker ([0-9]+), holder ([0-9]+)\n[\\s\\S]*") + row.says);
    EXPECT_DEATH(row.ask(), testing::Truly([&](const std::string& said) { return std::regex_search(said, says); }));
  }
}
#endif

}  // namespace
