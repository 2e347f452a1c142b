// What a frame's draw list costs. The bounds: 1 ms for 1,000 elements; for a million rows, 1.2 times a hundred; no
// allocation while nothing changes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "countElements.hpp"
#include "display/elementMemory.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/label.hpp"

static std::size_t allocations = 0, bytesInUse = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) {
    bytesInUse += malloc_usable_size(memory);
    return memory;
  }
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (memory) bytesInUse -= malloc_usable_size(memory);
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }

namespace {

ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newImage("plate.png")).sized(600, 80);
  row.insertWithTag("name", cUI::newStrokeText());
  row.insertWithTag("score", cUI::newText());
  return row;
}

void FrameOf1000Elements(benchmark::State& state) {
  display::Stage stage({750, 1334});
  for (int i = 0; i < 250; ++i) makeRow(i).insertInto(stage.root(), "row").y = 5 * i;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame().data());
}
BENCHMARK(FrameOf1000Elements);

void FrameOfTheLargestScreen(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  const catalog::Entry& largest = *std::ranges::max_element(
      catalog::all(), {}, [](const catalog::Entry& entry) { return countElements(entry.create().root()); });
  display::setLogSink(previous);
  display::Stage stage({750, 1334});
  state.counters["elements"] = countElements(largest.create().insertInto(stage.root(), "screen"));
  state.SetLabel(std::string(largest.module) + " " + std::string(largest.factory));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame().data());
}
BENCHMARK(FrameOfTheLargestScreen);

void FrameOfTheWholeCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  for (const catalog::Entry& entry : catalog::all()) entry.create().insertInto(stage.root(), entry.factory);
  display::setLogSink(previous);
  stage.frame();
  std::size_t allocated = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::size_t before = allocations;
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    allocated += allocations - before;
  }
  state.counters["allocations"] = allocated;
}
BENCHMARK(FrameOfTheWholeCatalog);

void FrameOfAScrollingList(benchmark::State& state) {
  display::Stage stage({750, 1334});
  auto& list =
      stage.root()
          .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667, .virtual_ = true}))
          .as<ui::CusList>();
  list.setRows({static_cast<std::size_t>(state.range()), makeRow, [](ui::PrefabRoot&, std::size_t) {}});
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    list.scrollTo(display::kY, list.scrollRange(display::kY) / 2 + ++frame % 200 * 15);
    benchmark::DoNotOptimize(stage.frame().data());
  }
  state.counters["rows alive"] = list.children().size();
}
BENCHMARK(FrameOfAScrollingList)->Arg(100)->Arg(1'000'000);

/// 500 texts of a few words, as a screen of rows shows them: a frame while none changes, and one after each has
/// changed. A text's frame should cost as what it draws, whatever keeps its layout sound.
struct FiveHundredTexts {
  FiveHundredTexts() {
    for (int i = 0; i < 500; ++i) {
      texts.push_back(&stage.root()
                           .insertWithTag("text", cUI::newText({.text = "Rank " + std::to_string(i), .size = 20}))
                           .as<ui::Text>());
      texts.back()->x = 20 + 150 * (i % 5);
      texts.back()->y = 10 + 13 * (i / 5);
    }
    stage.frame();
  }

  display::Stage stage{{750, 1334}};
  std::vector<ui::Text*> texts;
};

void FrameOf500Texts(benchmark::State& state) {
  FiveHundredTexts screen;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(screen.stage.frame(1 / 60.0F).data());
}
BENCHMARK(FrameOf500Texts)->Unit(benchmark::kMicrosecond);

void FrameOf500ChangedTexts(benchmark::State& state) {
  FiveHundredTexts screen;
  int round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::string score = std::to_string(++round % 1000);
    for (ui::Text* text : screen.texts) text->setText(score);
    benchmark::DoNotOptimize(screen.stage.frame(1 / 60.0F).data());
  }
}
BENCHMARK(FrameOf500ChangedTexts)->Unit(benchmark::kMicrosecond);

/// A frame of a screen of 120 elements against a bare allocation of 200 bytes, measured in one process in rounds that
/// take turns, so that a machine's load falls on all alike: a still frame, and one where a text changes, as a countdown
/// does. The least of 15 rounds of each counts. The bounds: 100 allocations for a still frame, 400 for one text.
void FramesAgainstAnAllocation(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
      .create()
      .insertInto(stage.root(), "screen");
  display::setLogSink(previous);
  // The first text that shows, from the front.
  ui::Label* counted = nullptr;
  auto findText = [&](auto& self, display::Object& object) -> void {
    if (!object.isPresent()) return;
    if (auto* label = dynamic_cast<ui::Label*>(&object); label && !counted) counted = label;
    if (display::Group* group = object.asGroup()) {
      for (const display::Owned& child : group->children()) self(self, *child);
    }
  };
  findText(findText, stage.root());
  stage.frame();
  constexpr int kRounds = 15, kFrames = 20'000, kAllocations = 200'000;
  auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
  double allocation = 1e9, still = 1e9, oneText = 1e9;
  for ([[maybe_unused]] auto iteration : state) {
    for (int round = 0; round < kRounds; ++round) {
      Clock::time_point start = Clock::now();
      for (int i = 0; i < kAllocations; ++i) {
        void* memory = std::malloc(200);
        benchmark::DoNotOptimize(memory);
        std::free(memory);
      }
      allocation = std::min(allocation, seconds(start) / kAllocations);
      start = Clock::now();
      for (int i = 0; i < kFrames; ++i) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
      still = std::min(still, seconds(start) / kFrames);
      start = Clock::now();
      for (int i = 0; i < kFrames; ++i) {
        counted->setText(i % 2 == 0 ? "12" : "13");
        benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
      }
      oneText = std::min(oneText, seconds(start) / kFrames);
    }
  }
  state.counters["allocation ns"] = allocation * 1e9;
  state.counters["still frame us"] = still * 1e6;
  state.counters["one text us"] = oneText * 1e6;
  state.counters["still frame in allocations"] = still / allocation;
  state.counters["one text in allocations"] = oneText / allocation;
  state.counters["commands"] = static_cast<double>(stage.frame().size());
}
BENCHMARK(FramesAgainstAnAllocation)->Iterations(1)->Unit(benchmark::kMicrosecond);

/// The memory that the trees of the whole catalog keep, for each element, as built: each tree is built alone and
/// nothing is drawn. The bound is 313 bytes.
void BytesOfTheCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  // Each tree's elements allocated anew, not from the blocks of those freed before it, so that `new` sees them.
  display::keepFreedElements(false);
  double elements = 0, bytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    elements = bytes = 0;
    for (const catalog::Entry& entry : catalog::all()) {
      std::size_t before = bytesInUse;
      ui::Prefab tree = entry.create();
      bytes += static_cast<double>(bytesInUse - before);
      elements += countElements(tree.root());
    }
  }
  display::keepFreedElements(true);
  display::setLogSink(previous);
  state.counters["elements"] = elements;
  state.counters["bytes per element"] = bytes / elements;
}
BENCHMARK(BytesOfTheCatalog)->Iterations(1);

}  // namespace

namespace {

/// A still frame of a catalog screen whose scroll view a controller has filled with 50 rank rows, at rest: as built
/// (0), after a finger scrolled it to the middle and let go (1), and scrolled to its end (2). The view measures
/// nothing at rest that it would not measure unscrolled.
void StillFrameOfAScrolledView(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen = catalog::entry("assets.fabs.common.activeMainViewFabs", "createMainView")
                               .create()
                               .insertInto(stage.root(), "screen");
  auto& view = screen.field<display::ScrollView>("_cusScrollView");
  const catalog::Entry& row = catalog::entry("assets.fabs.common.activeMainViewFabs", "createRankViewItem1");
  for (int i = 0; i < 50; ++i) row.create().insertInto(view, "row").y = 150 + 108 * i;
  display::setLogSink(previous);
  stage.frame();
  if (state.range() == 1) {
    stage.touch(display::Touch::began, {375, 1240});
    for (int step = 1; step <= 10; ++step) {
      stage.touch(display::Touch::moved, {375, 1240 - 15.0F * step});
      stage.frame(1 / 60.0F);
    }
    stage.touch(display::Touch::ended, {375, 1090});
  } else if (state.range() == 2) {
    view.scrollTo(display::kY, view.scrollRange(display::kY));
  }
  for (int i = 0; i < 600; ++i) stage.frame(1 / 60.0F);
  state.counters["offset"] = view.scrollOffset(display::kY);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfAScrolledView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// A still frame of the building-map search of 120 elements, whose map is one group in its scroll view: as built (0),
/// and scrolled sideways to the middle (1).
void StillFrameOfTheSearchMap(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                               .create()
                               .insertInto(stage.root(), "screen");
  display::setLogSink(previous);
  auto& view = screen.field<display::ScrollView>("_cusScrollView");
  stage.frame();
  if (state.range() == 1) view.scrollTo(display::kX, view.scrollRange(display::kX) / 2);
  for (int i = 0; i < 10; ++i) stage.frame(1 / 60.0F);
  state.counters["offset"] = view.scrollOffset(display::kX);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfTheSearchMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A still frame of the feedback form, whose message box is a text field: the field without the keyboard (0), and
/// with it (1), its caret blinking twice a second.
void StillFrameOfTheFeedbackForm(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen =
      catalog::entry("active.gameQAView.gameQAFabs", "createFeedBack").create().insertInto(stage.root(), "screen");
  display::setLogSink(previous);
  screen.x = 375;
  auto& field = screen.field<ui::InputField>("_inputFeedBack");
  field.setText("The reward of the third stage never came, though the mail said it was sent.");
  if (state.range() == 1) stage.focusOn(field);
  for (int i = 0; i < 10; ++i) stage.frame(1 / 60.0F);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfTheFeedbackForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
