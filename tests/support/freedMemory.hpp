// For tests of handlers that free what they run in: a freed block that is touched faults at once, in any build.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace support {

/// While one lives, what this thread allocates with `new` is never given out again once freed. A block larger than 64
/// bytes, as every element, stage and window is, lies on pages of its own, which are shut as it is freed: whatever
/// reads or writes it then faults at once, with a line on standard error that names the case, where otherwise it would
/// read what the allocator left there and go on as if nothing were amiss. A smaller block is filled as it is freed
/// with bytes that make no pointer one may follow. Blocks keep working however long they live, after the trap too.
///
/// Under a sanitizer, which sees freed memory itself, it shuts nothing. Under a limit of address space (`ulimit -v`) it
/// takes half the limit at most, and where that runs out, or none can be had, what is allocated is not trapped: a test
/// that relies on it says so through `unchecked()`.
class FreedMemoryTrap {
 public:
  /// `what` names the case in the line that a fault writes.
  explicit FreedMemoryTrap(std::string_view what);
  FreedMemoryTrap(const FreedMemoryTrap&) = delete;
  FreedMemoryTrap& operator=(const FreedMemoryTrap&) = delete;
  ~FreedMemoryTrap();

  /// Whether freed blocks are shut: false under a sanitizer, or if the pages could not be reserved.
  static bool isArmed();
  /// Why freed memory may have gone unseen in this process: the trap could reserve no address space, or a block
  /// allocated under a trap found what it reserved used up. Null while every such block was trapped, and under a
  /// sanitizer.
  static const char* unchecked();
};

/// How many blocks this thread has allocated with `new` so far, for a test that something allocates nothing; none
/// under a sanitizer, whose `new` the suite doesn't see.
std::optional<std::size_t> allocationsOnThisThread();
/// How many more blocks this thread has allocated with `new` than it has freed with `delete`, for a test of what stays
/// of work done on one thread; none under a sanitizer.
std::optional<std::ptrdiff_t> blocksKeptOnThisThread();

}  // namespace support
