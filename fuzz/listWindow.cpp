// A virtual list's window against the list held whole, on grids and steps read from bytes (support/listModel.hpp):
// every frame must show what the list that makes every row shows, and draw what its tree draws anew. A run that finds a
// difference prints it and the steps that led there before it stops.
#include <cstdio>

#include "display/elementMemory.hpp"
#include "support/listModel.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

constexpr std::size_t kMostSteps = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  support::listModel::Buffer bytes(data, size);
  support::listModel::Run run(bytes);
  const std::string found = run.run(kMostSteps, [&bytes] { return bytes.isSpent(); });
  if (!found.empty()) {
    std::fprintf(stderr, "%s\nwhat was done:\n%s", found.c_str(), run.history().c_str());
    __builtin_trap();
  }
  return 0;
}
