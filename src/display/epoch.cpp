#include "display/epoch.hpp"

#include <atomic>

#include "display/artStamps.hpp"

namespace display::epoch {

constinit thread_local Clock clock;

void beginRange() {
  if (clock.begins != 0) return;
  // 2^40 epochs a thread: more events than a thread can see, and ranges for more threads than a program can run.
  static std::atomic<std::uint64_t> ranges{0};
  clock.begins = clock.now = (ranges.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
}

}  // namespace display::epoch
