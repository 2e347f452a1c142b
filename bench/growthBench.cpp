// How the cost of a frame grows with what exists, against what shows: each at sizes ten times apart. The bound is
// growth with what shows alone: a list asked for its rows again grows with its rows, no faster; a frame of a text with
// the rows and glyphs that can show; a frame of a list at rest with the rows that changed, and of one that scrolls with
// the rows near its view.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

ui::Prefab makeRow(std::size_t index) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newImage("plate.png")).sized(600, 80);
  row.insertWithTag("name", cUI::newText({.text = "row"}));
  std::string score = std::to_string(index);
  row.insertWithTag("score", cUI::newText({.text = score}));
  return row;
}

/// A row of the catalog whose module states both sides of its box, 618 by 55.
ui::Prefab makeStatedRow(std::size_t /*index*/) {
  return catalog::create("active.sectBattleView.sectBattleFabs", "createDemageItem");
}

ui::CusList& addList(display::Stage& stage, std::size_t rows, ui::Prefab (*make)(std::size_t) = makeRow) {
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667}))
                   .as<ui::CusList>();
  list.setRows({rows, make, [](ui::PrefabRoot&, std::size_t) {}});
  stage.frame();
  return list;
}

/// A list that holds all its rows, of 1,000, 10,000 and 100,000, asked for them again, and the frame that makes them:
/// the bound is 10 times for 10 times the rows, in instructions. Each row is reached once, but 100,000 of them outgrow
/// the caches, so that each costs a little more time. A frame reads no part of a row that does nothing in `update`.
void RowsAskedForAgain(benchmark::State& state) {
  display::Stage stage({750, 1334});
  const auto rows = static_cast<std::size_t>(state.range());
  ui::CusList& list = addList(stage, rows);
  for ([[maybe_unused]] auto iteration : state) {
    list.setRowCount(rows);
    benchmark::DoNotOptimize(stage.frame().data());
  }
  state.counters["rows"] = static_cast<double>(list.children().size());
}
BENCHMARK(RowsAskedForAgain)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void FrameOfAListAtRest(benchmark::State& state) {
  display::Stage stage({750, 1334});
  addList(stage, static_cast<std::size_t>(state.range()));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  state.counters["commands"] = static_cast<double>(stage.frame().size());
}
BENCHMARK(FrameOfAListAtRest)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// A frame of a list that is not virtual, of 1,000, 10,000 and 100,000 rows, whose row maker throws on its row 500
/// every time, as one given a record it can never read does; the game takes the error each frame.
void FrameOfAListWhoseRowMakerThrows(benchmark::State& state) {
  display::Stage stage({750, 1334});
  auto& list = stage.root()
                   .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667}))
                   .as<ui::CusList>();
  list.setRows({static_cast<std::size_t>(state.range()),
                [](std::size_t index) {
                  if (index == 500) throw std::runtime_error("a record it can't read");
                  return makeRow(index);
                },
                [](ui::PrefabRoot&, std::size_t) {}});
  std::size_t thrown = 0;
  for ([[maybe_unused]] auto iteration : state) {
    try {
      benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    } catch (const std::runtime_error&) {
      ++thrown;
    }
  }
  state.counters["thrown"] = benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
  state.counters["rows"] = static_cast<double>(list.children().size());
}
BENCHMARK(FrameOfAListWhoseRowMakerThrows)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// Scrolled 7.25 a frame over the first 5,000, and from there back to the start.
void FrameOfAScrollingListThatIsNotVirtual(benchmark::State& state) {
  display::Stage stage({750, 1334});
  ui::CusList& list = addList(stage, static_cast<std::size_t>(state.range()));
  double offset = 0;
  for ([[maybe_unused]] auto iteration : state) {
    offset = std::fmod(offset + 7.25, 5000);
    list.scrollTo(display::kY, offset);
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  state.counters["commands"] = static_cast<double>(stage.frame().size());
}
BENCHMARK(FrameOfAScrollingListThatIsNotVirtual)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// A controller's jump to a far row, as to the player's own rank or a search's result, and the frame after it: each
/// jump lands elsewhere in the list, most of them past a step of the offset that the rows are placed from.
void FrameAfterAJump(benchmark::State& state) {
  display::Stage stage({750, 1334});
  ui::CusList& list = addList(stage, static_cast<std::size_t>(state.range()));
  const double range = list.scrollRange(display::kY);
  int jump = 0;
  for ([[maybe_unused]] auto iteration : state) {
    list.scrollTo(display::kY, range * std::fmod(++jump * 0.6180339887, 1.0));
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  state.counters["commands"] = static_cast<double>(stage.frame().size());
}
BENCHMARK(FrameAfterAJump)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// Rows whose box their module states whole: a frame at rest, and the rows asked for again with the frame after.
void FrameOfAListOfStatedRowsAtRest(benchmark::State& state) {
  display::Stage stage({750, 1334});
  addList(stage, static_cast<std::size_t>(state.range()), makeStatedRow);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(FrameOfAListOfStatedRowsAtRest)->Arg(1'000)->Unit(benchmark::kMicrosecond);

/// The same of 1,000 and 100,000 rows whose box is stated whole, which the list measures without reading their parts:
/// the bound is 100 times for 100 times the rows.
void StatedRowsAskedForAgain(benchmark::State& state) {
  display::Stage stage({750, 1334});
  const auto rows = static_cast<std::size_t>(state.range());
  ui::CusList& list = addList(stage, rows, makeStatedRow);
  for ([[maybe_unused]] auto iteration : state) {
    list.setRowCount(rows);
    benchmark::DoNotOptimize(stage.frame().data());
  }
}
BENCHMARK(StatedRowsAskedForAgain)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// A text of `bytes`, wrapped at the screen's width or all on one line, at the middle of the screen, its colour written
/// in every frame, so that each draws the lines that show anew from the layout it keeps.
/// The resident memory of the process, in MB.
double residentMB() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096 / 1e6;
}

/// The shop's virtual list scrolled through 500 and 5,000 rows, each of a kind of its own, a few lines a frame: the
/// growth of the resident memory and the rows the list holds at the end, alive and aside, which stay flat.
void ScrollingThroughRowsOfTheirOwnKinds(benchmark::State& state) {
  const auto rows = static_cast<std::size_t>(state.range());
  static constexpr std::string_view kShop = "assets.fabs.home.shopView.shopViewFabs";
  for ([[maybe_unused]] auto iteration : state) {
    display::Stage stage({750, 1334});
    ui::Prefab shop = catalog::create(kShop, "createShopView");
    auto& list = shop.field<ui::CusList>("_list");
    std::move(shop).insertInto(stage.root(), "shop");
    std::size_t made = 0;
    list.setRows({rows,
                  [&made](std::size_t) {
                    ++made;
                    return catalog::create(kShop, "createOneGifItem");
                  },
                  [](ui::PrefabRoot&, std::size_t) {}, [](std::size_t index) { return index; }});
    stage.frame(1 / 60.0F);
    const double before = residentMB();
    for (double offset = 0; offset < list.scrollRange(display::kY); offset += 150) {
      list.scrollTo(display::kY, offset);
      stage.frame(1 / 60.0F);
    }
    state.counters["grownMB"] = residentMB() - before;
    state.counters["made"] = static_cast<double>(made);
  }
}
BENCHMARK(ScrollingThroughRowsOfTheirOwnKinds)->Arg(500)->Arg(5'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void frameOfText(benchmark::State& state, bool wraps) {
  display::Stage stage({750, 1334});
  std::string words;
  while (words.size() < static_cast<std::size_t>(state.range())) words += "a frame of text ";
  auto& text = stage.root()
                   .insertWithTag("text", wraps ? cUI::newText({.width = 700, .x = 375, .y = 667})
                                                : cUI::newText({.x = 375, .y = 667}))
                   .as<ui::Text>();
  text.setText(words);
  stage.frame();
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    text.color = ++frame % 2 == 0 ? display::Color{255, 255, 255} : display::Color{255, 240, 200};
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  state.counters["commands"] = static_cast<double>(stage.frame().size());
}
void FrameOfAWrappedText(benchmark::State& state) { frameOfText(state, true); }
void FrameOfALongLine(benchmark::State& state) { frameOfText(state, false); }
BENCHMARK(FrameOfAWrappedText)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfALongLine)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
