// What it costs to build and free an element. The bound is four bare allocations.
#include <benchmark/benchmark.h>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "ui/prefabRoot.hpp"

namespace {

double countElements(const display::Object& element) {
  double count = 1;
  if (const display::Group* group = element.asGroup()) {
    for (const display::Owned& child : group->children()) count += countElements(*child);
  }
  return count;
}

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

}  // namespace
