// Changes that a controller makes between frames, in its handlers and in its list's row fillers, read from bytes, on
// one to three catalog screens at once and on a few elements of every kind, the game's own among them: every frame
// must be what the same trees draw when they are drawn anew. A run that finds a frame that differs is cut down to the
// fewest steps that still show a difference, whose changes it prints before it stops.
#include <cstdio>
#include <random>
#include <vector>

#include "display/elementMemory.hpp"
#include "support/frameChanges.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

constexpr std::size_t kMostSteps = 1000, kMostBuilt = 4, kLength = 4096;

/// The input, then bytes of a generator seeded by it, to some 800 steps in all: long runs of changes find what short
/// ones don't, and the fuzzer's own inputs start short.
std::vector<unsigned char> lengthened(const unsigned char* data, std::size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  std::seed_seq seed(bytes.begin(), bytes.end());
  std::mt19937 generator(seed);
  while (bytes.size() < kLength) bytes.push_back(static_cast<unsigned char>(generator() >> 24U));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  namespace changes = support::frameChanges;
  std::optional<changes::Found> found = changes::attackWith(lengthened(data, size), kMostSteps, kMostBuilt);
  if (found) {
    const std::size_t stepsFound = found->steps;
    found = changes::shrunk(std::move(*found), kMostSteps, kMostBuilt);
    std::fprintf(stderr, "%s\nafter step %zu (of %zu before it was cut down); what was done:\n%s",
                 found->difference.c_str(), found->steps, stepsFound, found->history.c_str());
    __builtin_trap();
  }
  return 0;
}
