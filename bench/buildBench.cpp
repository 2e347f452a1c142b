// What it costs to build and free an element, with the blocks of freed elements kept for the next and without, over
// the catalog and over its largest screens. The bound is three bare allocations, five for the whole catalog built
// once. And what placing the pieces that holders hold costs beside building them, with the screen's shape changing in
// turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "countElements.hpp"
#include "display/elementMemory.hpp"
#include "display/log.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

benchmark::Counter timeForEach(double count) {
  return {count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void BareAllocationOf200Bytes(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    char* block = new char[200];
    benchmark::DoNotOptimize(block);
    delete[] block;
  }
}
BENCHMARK(BareAllocationOf200Bytes);

/// With the argument 0, each element's block goes to `delete` as it is freed, rather than being kept for the next.
void BuildAndFreeTheCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::keepFreedElements(state.range() != 0);
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) elements += countElements(entry.create().root());

  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry& entry : catalog::all()) benchmark::DoNotOptimize(entry.create().element());
  }
  state.counters["elements"] = elements;
  state.counters["per element"] = timeForEach(elements);
  display::keepFreedElements(true);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeTheCatalog)->Arg(1)->Arg(0);

/// The whole catalog built once in another order: with the argument 0, in the order of the factories' code in the
/// program, so that each factory's code follows the last one's; with 1, shuffled (the same shuffle in every run).
void BuildAndFreeTheCatalogReordered(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::vector<const catalog::Entry*> entries;
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    entries.push_back(&entry);
    elements += countElements(entry.create().root());
  }
  if (state.range() == 0) {
    std::ranges::sort(entries, {},
                      [](const catalog::Entry* entry) { return reinterpret_cast<std::uintptr_t>(entry->create); });
  } else {
    std::ranges::shuffle(entries, std::mt19937(20270104));
  }
  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry* entry : entries) benchmark::DoNotOptimize(entry->create().element());
  }
  state.counters["per element"] = timeForEach(elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeTheCatalogReordered)->Arg(0)->Arg(1);

/// The catalog in runs of as many factories as the argument, in its order, each run built twice over: the second time
/// costs little more than a factory built repeatedly while the run's code is small, and as much as the first when the
/// run holds more code than the processor keeps near. The time is for one build of each element.
void BuildAndFreeTheCatalogInRunsTwice(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::span<const catalog::Entry> entries = catalog::all();
  const auto run = static_cast<std::size_t>(state.range());
  double elements = 0;
  for (const catalog::Entry& entry : entries) elements += countElements(entry.create().root());
  for ([[maybe_unused]] auto iteration : state) {
    for (std::size_t first = 0; first < entries.size(); first += run) {
      std::span<const catalog::Entry> factories = entries.subspan(first, std::min(run, entries.size() - first));
      for (int time = 0; time < 2; ++time) {
        for (const catalog::Entry& entry : factories) benchmark::DoNotOptimize(entry.create().element());
      }
    }
  }
  state.counters["per element"] = timeForEach(2 * elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeTheCatalogInRunsTwice)->RangeMultiplier(4)->Range(1, 4096);

/// Each factory many times running, as a list builds its rows: the cost without that of fetching the code.
void BuildAndFreeEachFactoryRepeatedly(benchmark::State& state) {
  constexpr int kRepeats = 50;
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::keepFreedElements(state.range() != 0);
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) elements += countElements(entry.create().root());

  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry& entry : catalog::all()) {
      for (int i = 0; i < kRepeats; ++i) benchmark::DoNotOptimize(entry.create().element());
    }
  }
  state.counters["per element"] = timeForEach(kRepeats * elements);
  display::keepFreedElements(true);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeEachFactoryRepeatedly)->Arg(1)->Arg(0);

/// The screens of 100 to 140 elements, each built and freed many times over, as a game opens a real screen again.
void BuildAndFreeScreensOf100To140Elements(benchmark::State& state) {
  constexpr int kRepeats = 20;
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::vector<const catalog::Entry*> screens;
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    const double count = countElements(entry.create().root());
    if (count < 100 || count > 140) continue;
    screens.push_back(&entry);
    elements += count;
  }
  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry* screen : screens) {
      for (int i = 0; i < kRepeats; ++i) benchmark::DoNotOptimize(screen->create().element());
    }
  }
  state.counters["screens"] = static_cast<double>(screens.size());
  state.counters["per element"] = timeForEach(kRepeats * elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeScreensOf100To140Elements);

/// The screens of 100 to 140 elements, in the catalog's order.
std::vector<const catalog::Entry*> screensOf100To140Elements() {
  std::vector<const catalog::Entry*> screens;
  for (const catalog::Entry& entry : catalog::all()) {
    const double count = countElements(entry.create().root());
    if (count >= 100 && count <= 140) screens.push_back(&entry);
  }
  return screens;
}

/// One of those screens, built and freed again and again, to see which of them the row's cost comes from.
void BuildAndFreeOneScreenOf100To140Elements(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  const catalog::Entry& entry = *screensOf100To140Elements().at(static_cast<std::size_t>(state.range()));
  const double elements = countElements(entry.create().root());
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(entry.create().element());
  state.SetLabel(std::string(entry.module) + " " + std::string(entry.factory));
  state.counters["per element"] = timeForEach(elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeOneScreenOf100To140Elements)->DenseRange(0, 11);

/// A screen of 121 elements opened again and again by its names, as a controller opens it.
void BuildAndFreeAScreenByItsNames(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  constexpr std::string_view kModule = "active.fjBailiqiView.mainViewFabs", kFactory = "createMainView";
  const double elements = countElements(catalog::create(kModule, kFactory).root());
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(catalog::create(kModule, kFactory).element());
  state.counters["per element"] = timeForEach(elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeAScreenByItsNames);

/// Screens built and freed again and again, one a time, to set one beside another: a plain screen, the map whose eight
/// routes curve, and the road of straight legs.
constexpr std::pair<std::string_view, std::string_view> kNamedScreens[] = {
    {"active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView"},
    {"active.whiteReligionView.MapViewFabs", "createMapView"},
    {"active.buildMuseumView.mainViewFabs", "createMapRoad"},
};

void BuildAndFreeANamedScreen(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  const auto& [module, factory] = kNamedScreens[state.range()];
  const catalog::Entry& entry = catalog::entry(module, factory);
  const double elements = countElements(entry.create().root());
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(entry.create().element());
  state.SetLabel(std::string(module) + " " + std::string(factory));
  state.counters["elements"] = elements;
  state.counters["per element"] = timeForEach(elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeANamedScreen)->DenseRange(0, std::size(kNamedScreens) - 1);

/// Builds the tree, and only that: the one function whose instructions a count of building takes, with valgrind's
/// callgrind collecting only while it runs (`--collect-atstart=no --toggle-collect='*builtForACount*'`). Freeing the
/// tree is left out, as is the cost of the benchmark's loop.
[[gnu::noinline]] ui::Prefab builtForACount(const catalog::Entry& entry) { return entry.create(); }
/// The same, and frees the tree: building as a game pays for it, counted as `--toggle-collect='*builtAndFreed*'`.
[[gnu::noinline]] void builtAndFreedForACount(const catalog::Entry& entry) {
  benchmark::DoNotOptimize(builtForACount(entry).element());
}

/// The search map built and freed 1,000 times, and every factory of the catalog in 3 rounds: runs of a fixed length,
/// so that a count of instructions under callgrind is the same count of builds in every run and on every revision.
void CountedBuildsOfTheSearchMap(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  const catalog::Entry& entry = catalog::entry(kNamedScreens[0].first, kNamedScreens[0].second);
  for ([[maybe_unused]] auto iteration : state) builtAndFreedForACount(entry);
  display::setLogSink(previous);
}
BENCHMARK(CountedBuildsOfTheSearchMap)->Iterations(1000);

void CountedRoundsOfTheCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry& entry : catalog::all()) builtAndFreedForACount(entry);
  }
  display::setLogSink(previous);
}
BENCHMARK(CountedRoundsOfTheCatalog)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Each screen of 100 to 140 elements built and freed 100 times, by its index among them (-1: all of them in turn), for
/// a count of a screen's instructions.
void CountedBuildsOfScreensOf100To140Elements(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::vector<const catalog::Entry*> screens = screensOf100To140Elements();
  if (state.range() >= 0) screens = {screens.at(static_cast<std::size_t>(state.range()))};
  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry* screen : screens) builtAndFreedForACount(*screen);
  }
  display::setLogSink(previous);
}
BENCHMARK(CountedBuildsOfScreensOf100To140Elements)->DenseRange(-1, 11)->Iterations(100);

/// Shapes of a phone's screen, which a game may meet in turn (turned, split, unfolded): the first six; and those of a
/// window that is resized, the first twelve, or forty; past those, 750 wide and from 1345 high by steps of 10, so that
/// a hundred are more than the holdings kept can hold.
std::vector<layout::Screen> shapesInTurn(std::int64_t count) {
  constexpr layout::Screen kFirst[] = {
      {750, 1334}, {750, 1624}, {750, 1500}, {750, 1400}, {750, 1700}, {750, 1800}, {750, 1350}, {750, 1460},
      {750, 1550}, {750, 1600}, {750, 1650}, {750, 1750}, {750, 1360}, {750, 1370}, {750, 1380}, {750, 1390},
      {750, 1410}, {750, 1420}, {750, 1430}, {750, 1440}, {750, 1450}, {750, 1470}, {750, 1480}, {750, 1490},
      {750, 1510}, {750, 1520}, {750, 1530}, {750, 1540}, {750, 1560}, {750, 1570}, {750, 1580}, {750, 1590},
      {750, 1610}, {750, 1620}, {750, 1630}, {750, 1640}, {750, 1660}, {750, 1670}, {750, 1680}, {750, 1690}};
  std::vector<layout::Screen> shapes;
  for (std::int64_t shape = 0; shape < count; ++shape) {
    shapes.push_back(shape < std::ssize(kFirst) ? kFirst[shape]
                                                : layout::Screen{750, 1345 + 10 * static_cast<double>(shape - 40)});
  }
  return shapes;
}

/// Every factory that its module puts into a holder (`in`).
std::vector<const catalog::Entry*> heldPieces() {
  std::vector<const catalog::Entry*> pieces;
  for (const catalog::Entry& entry : catalog::all()) {
    if (ui::placementOf(entry.module, entry.create).kind == ui::Placement::kIn) pieces.push_back(&entry);
  }
  return pieces;
}

/// Builds every held piece at each of the first shapes, as many as the argument, in turn, as a controller does, and
/// frees it.
void BuildEveryHeldPieceAtShapes(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::vector<const catalog::Entry*> pieces = heldPieces();
  std::vector<layout::Screen> shapes = shapesInTurn(state.range(0));
  for ([[maybe_unused]] auto iteration : state) {
    for (layout::Screen shape : shapes) {
      layout::ScopedScreen screen(shape);
      for (const catalog::Entry* piece : pieces) {
        display::Group parent;
        benchmark::DoNotOptimize(&catalog::create(piece->module, piece->factory).insertInto(parent, piece->factory));
      }
    }
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
  state.counters["per piece"] = timeForEach(static_cast<double>(pieces.size() * shapes.size()));
  display::setLogSink(previous);
}
BENCHMARK(BuildEveryHeldPieceAtShapes)
    ->Arg(2)
    ->Arg(6)
    ->Arg(12)
    ->Arg(16)
    ->Arg(40)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

/// Places every held piece, built for its shape, at each of the first shapes, as many as the argument, in turn: at
/// twelve, sixteen or forty, a window resized through that many sizes, over and over; from sixteen on three rounds
/// over, beside BuildEveryHeldPieceAtShapes. Each round after the first should find the holders as it left them, as
/// many shapes as the holdings kept hold (65 and 66 about their bound), and a share of them at a hundred: "holder
/// trees" counts those built again in a round.
void PlaceEveryHeldPieceAtShapes(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  std::vector<const catalog::Entry*> pieces = heldPieces();
  std::vector<layout::Screen> shapes = shapesInTurn(state.range(0));
  std::vector<display::Group> parents(shapes.size());
  std::vector<std::vector<ui::PrefabRoot*>> trees(shapes.size());
  for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
    layout::ScopedScreen screen(shapes[shape]);
    for (const catalog::Entry* piece : pieces) {
      ui::PrefabRoot& tree = catalog::create(piece->module, piece->factory).insertInto(parents[shape], piece->factory);
      tree.update(0);
      trees[shape].push_back(&tree);
    }
  }
  auto placeAll = [&] {
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
      display::Vec size{static_cast<float>(shapes[shape].width), static_cast<float>(shapes[shape].height)};
      for (ui::PrefabRoot* tree : trees[shape]) ui::place(*tree, size);
    }
  };
  placeAll();  // the first round builds the holders
  std::size_t built = ui::holderTreesBuilt();
  for ([[maybe_unused]] auto iteration : state) placeAll();
  state.counters["pieces"] = static_cast<double>(pieces.size());
  state.counters["per piece"] = timeForEach(static_cast<double>(pieces.size() * shapes.size()));
  state.counters["holder trees"] =
      benchmark::Counter(static_cast<double>(ui::holderTreesBuilt() - built), benchmark::Counter::kAvgIterations);
  state.counters["holdings kept"] = static_cast<double>(ui::holdingsKept());
  display::setLogSink(previous);
}
BENCHMARK(PlaceEveryHeldPieceAtShapes)->Arg(2)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaceEveryHeldPieceAtShapes)
    ->Name("PlaceEveryHeldPieceAtShapesThreeRounds")
    ->Arg(16)
    ->Arg(40)
    ->Arg(65)
    ->Arg(66)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// What a list pays for each row that it measures to find the box that the row's module states: a row from the
/// catalog whose module states one, and one whose module doesn't.
void LookUpARowsStatedBox(benchmark::State& state) {
  ui::Prefab row = state.range(0) != 0 ? catalog::create("common.commonNoticeView", "createItemView")
                                       : catalog::create("active.singleGroupFightView.mainViewFabs", "createPop1Item");
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ui::statedBoxOf(row.root()));
}
BENCHMARK(LookUpARowsStatedBox)->Arg(1)->Arg(0);

}  // namespace
