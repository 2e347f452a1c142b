// What a step of the window costs a game's loop: while nothing changes, and when its hook changes a text, which the
// same step draws; and what a window costs a game that opens many in turn. On SDL's offscreen driver, so it needs no
// display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"

namespace {

[[maybe_unused]] const int kOffscreen = setenv("SDL_VIDEODRIVER", "offscreen", 1);

constexpr std::string_view kModule = "assets.fabs.active.slotsMasterView.slotsMasterFabs";

/// A rank popup of 100,000 players on a phone's screen, in a window.
struct RankPopup {
  RankPopup() {
    ui::Prefab popup = catalog::create(kModule, "createPlayerRank");
    popup.at(375, 667);
    popup.field<ui::Text>("_txtTopRank").setText("排名");
    auto makeRow = [](std::size_t /*index*/) { return catalog::create(kModule, "createPlayerItem"); };
    auto fillRow = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1));
    };
    popup.field<ui::List>("_tableView").setRows({100'000, makeRow, fillRow});
    ranking = &std::move(popup).insertInto(stage.root(), "ranking");
  }

  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::PrefabRoot* ranking;
  sdl::Window window{stage};
};

void StillStep(benchmark::State& state) {
  RankPopup popup;
  popup.window.step();
  for ([[maybe_unused]] auto iteration : state) popup.window.step();
  state.counters["frames"] = static_cast<double>(popup.window.framesDrawn());
}
BENCHMARK(StillStep)->Unit(benchmark::kMillisecond);

void StepWithATextChangedByTheHook(benchmark::State& state) {
  RankPopup popup;
  auto& rank = popup.ranking->field<ui::Text>("_txtTopRank");
  int count = 0;
  popup.window.onFrame = [&](float) { rank.setText(std::to_string(++count)); };
  for ([[maybe_unused]] auto iteration : state) popup.window.step();
  state.counters["frames"] = static_cast<double>(popup.window.framesDrawn());
}
BENCHMARK(StepWithATextChangedByTheHook)->Unit(benchmark::kMillisecond);

/// A game that opens windows one after another, 1,500 in turn, each drawing a screen of the catalog and closing.
void WindowsInTurn(benchmark::State& state) {
  sdl::Assets assets;
  std::size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    display::Stage stage({750, 1334});
    const catalog::Entry& entry = catalog::all()[next++ * 7 % catalog::all().size()];
    catalog::create(entry.module, entry.factory).insertInto(stage.root(), "screen");
    sdl::Window window(stage);
    if (!window.step() || window.framesDrawn() != 1) state.SkipWithError("a window in turn didn't draw");
  }
}
BENCHMARK(WindowsInTurn)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
