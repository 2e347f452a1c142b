// The ends that a patched frame kept: keeping each, whether they hold, and finding one among them.
#include "display/keptEnds.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "display/epoch.hpp"

namespace display {

void KeptEnds::keep(const Object& element, const CanvasRecord& canvas, std::size_t start) {
  if (ends.size() == kMost) {
    // Entries already held stay, but the flag stays false until `start` runs again, so both
    // `areCanvasesKept` and `areInTree` answer no for the whole set.
    isWhole = false;
  } else {
    ends.emplace_back(element, canvas, start);
  }
  stamp = epoch::now();
}

bool KeptEnds::areCanvasesKept() const { return isWhole && epoch::holds(stamp, epoch::dependsOn::kCanvasesDrawn); }

bool KeptEnds::areInTree() const { return isWhole && epoch::holds(stamp, epoch::dependsOn::kElementsKept); }

std::size_t KeptEnds::nearest(std::size_t near, const Object* element, const Object* orElse,
                              std::uint64_t& looked) const {
  const std::size_t size = ends.size();
  near = std::min(near, size);
  // A null `orElse` matches nothing, since each `End` takes its element from a reference.
  auto isOne = [&](std::size_t at) { return ends[at].element == element || ends[at].element == orElse; };
  for (std::size_t step = 0; step <= size; ++step) {
    // Adding `size` before taking `step` off keeps the unsigned value from wrapping below zero.
    // With 5 ends and `near` 1, the places looked at are 1, 2, 0, 3, 4.
    const std::size_t after = near + step, before = near + size - step;
    // With no ends this comparison is false, which also keeps `% size` from dividing by zero.
    if (after < size + near && isOne(after % size)) {
      looked += 2 * step + 1;
      return after % size;
    }
    if (step > 0 && isOne(before % size)) {
      looked += 2 * step + 2;
      return before % size;
    }
  }
  looked += 2 * size;
  return size;
}

}  // namespace display
