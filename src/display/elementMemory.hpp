// Where elements are allocated: each thread keeps the elements that it frees, a bounded number of each size, for the
// next that it builds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace display {

/// Whether a thread keeps the blocks of the elements that it frees for those that it builds next (on at first). A tree
/// frees many elements of one size at once, more than the C library's cache for a thread holds, so that most of them
/// would take its slow path. Each thread keeps at most kElementBytesKept of each size that an element of at most
/// kLargestKeptElement bytes may have, whichever thread allocated them, and gives them all back as it ends; a block
/// of a larger element, or past the bound, goes to `delete` at once. Off, every element is allocated with `new` and
/// freed with `delete` one by one, for a program that watches freed memory (a sanitizer does so anyway); the blocks
/// kept till then stay kept, and are given out again only once it is on.
void keepFreedElements(bool keep);
bool keepsFreedElements();

inline constexpr std::size_t kElementBytesKept = std::size_t{64} << 10;
inline constexpr std::size_t kLargestKeptElement = 512;

/// What Object's `new` and `delete` reach without a call; the rest is in elementMemory.cpp.
namespace keptBlocks {

/// Sizes are kept in steps of 16, the alignment that `new` gives.
inline constexpr std::size_t kStep = 16, kSizes = kLargestKeptElement / kStep;

struct FreeBlock {
  FreeBlock* next;
};

/// A thread's kept blocks, a list of each size. Zeroed and without a destructor, so that reaching it costs no check of
/// whether it is made yet, and it stays usable while the thread's other objects are freed as it ends.
struct Lists {
  FreeBlock* first[kSizes];
  std::uint32_t bytes[kSizes];
  enum State : unsigned char { kUnused, kKeeping, kEnded } state;
};
extern constinit thread_local Lists lists;
/// Read and written as an atomic, without the header.
extern bool isOn;

constexpr std::size_t sizeIndex(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }
constexpr std::size_t blockBytes(std::size_t size) { return (size + 1) * kStep; }
inline bool isKeeping() { return __atomic_load_n(&isOn, __ATOMIC_RELAXED); }

void* allocate(std::size_t bytes);
void free(void* memory, std::size_t bytes) noexcept;

}  // namespace keptBlocks
}  // namespace display
