// What it costs to build and free an element. The bound is four bare allocations.
#include <benchmark/benchmark.h>

#include "catalog/catalog.hpp"
#include "countElements.hpp"
#include "display/log.hpp"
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

void BuildAndFreeTheCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) elements += countElements(entry.create().root());

  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry& entry : catalog::all()) benchmark::DoNotOptimize(entry.create().element());
  }
  state.counters["elements"] = elements;
  state.counters["per element"] = timeForEach(elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeTheCatalog);

/// Each factory many times running, as a list builds its rows: the cost without that of fetching the code.
void BuildAndFreeEachFactoryRepeatedly(benchmark::State& state) {
  constexpr int kRepeats = 50;
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  double elements = 0;
  for (const catalog::Entry& entry : catalog::all()) elements += countElements(entry.create().root());

  for ([[maybe_unused]] auto iteration : state) {
    for (const catalog::Entry& entry : catalog::all()) {
      for (int i = 0; i < kRepeats; ++i) benchmark::DoNotOptimize(entry.create().element());
    }
  }
  state.counters["per element"] = timeForEach(kRepeats * elements);
  display::setLogSink(previous);
}
BENCHMARK(BuildAndFreeEachFactoryRepeatedly);

}  // namespace
