// What a frame's draw list costs. The bounds: 1 ms for 1,000 elements; for a million rows, 1.2 times a hundred.
#include <benchmark/benchmark.h>

#include "display/stage.hpp"
#include "ui/elements.hpp"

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

}  // namespace
