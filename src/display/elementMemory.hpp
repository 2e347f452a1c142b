// Where elements are allocated: each thread keeps the elements that it frees, and the tables of children and fields
// that they had, a bounded number of each size, for the next that it builds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace display {

/// Whether a thread keeps the blocks of the elements that it frees for those that it builds next (on at first). A tree
/// frees many elements of one size at once, more than the C library's cache for a thread holds, so that most of them
/// would take its slow path. Each thread keeps at most kElementBytesKept of each size that an element or a table of
/// at most kLargestKeptElement bytes may have (the library's makers check that every kind fits; the largest, a list,
/// fills the largest block), whichever thread allocated them, and gives them all back as it ends; a larger block, or
/// one past the bound, goes to `delete` at once. Off, every element and table is allocated with `new` and freed with
/// `delete` one by one, for a program that watches freed memory (a sanitizer does so anyway); the blocks kept till then
/// stay kept, and are given out again only once it is on.
void keepFreedElements(bool keep);
bool keepsFreedElements();

inline constexpr std::size_t kElementBytesKept = std::size_t{64} << 10;
inline constexpr std::size_t kLargestKeptElement = 584;

/// What Object's `new` and `delete` reach without a call; the rest is in elementMemory.cpp.
namespace keptBlocks {

/// Sizes are kept in steps of 16, the alignment that `new` gives, each 8 bytes short of a step: the C library puts a
/// word before each block and rounds the two up to a step, so that a block of 16 n + 8 bytes takes no more memory than
/// one of 16 n.
inline constexpr std::size_t kStep = 16;
constexpr std::size_t sizeIndex(std::size_t bytes) { return (bytes + kStep / 2 - 1) / kStep; }
constexpr std::size_t blockBytes(std::size_t size) { return size * kStep + kStep / 2; }
inline constexpr std::size_t kSizes = sizeIndex(kLargestKeptElement) + 1;
static_assert(blockBytes(kSizes - 1) == kLargestKeptElement, "the largest element fills a block kept");

/// How many of T the block that `take` gives for `count` of them holds: the whole of its size, which a table may as
/// well have room for, as it takes no more memory.
template <class T>
constexpr std::size_t roomInBlock(std::size_t count) {
  const std::size_t size = sizeIndex(count * sizeof(T));
  return size < kSizes ? blockBytes(size) / sizeof(T) : count;
}

struct FreeBlock {
  FreeBlock* next;
};

/// What a list of kept blocks counts, in units of 8 bytes, of which every block size is a whole number: at most
/// kElementBytesKept, in two bytes. Each thread's storage of the library stays small so, as a game loaded as a shared
/// library, and its GPU driver, find room for theirs only in what the C library keeps over.
inline constexpr std::size_t kCounted = 8;
static_assert(kElementBytesKept / kCounted <= 0xFFFF && blockBytes(0) % kCounted == 0 && kStep % kCounted == 0);

/// A thread's kept blocks, a list of each size. Zeroed and without a destructor, so that reaching it costs no check of
/// whether it is made yet, and it stays usable while the thread's other objects are freed as it ends.
struct Lists {
  FreeBlock* first[kSizes];
  std::uint16_t kept[kSizes];  ///< the bytes of each list, in kCounted
  enum State : unsigned char { kUnused, kKeeping, kEnded } state;
};
extern constinit thread_local Lists lists;
/// Read and written as an atomic, without the header.
extern bool isOn;

inline bool isKeeping() { return __atomic_load_n(&isOn, __ATOMIC_RELAXED); }

void* allocate(std::size_t bytes);
void free(void* memory, std::size_t bytes) noexcept;

/// A block of `bytes`: one kept of its size if there is one, else a new one of the whole size.
inline void* take(std::size_t bytes) {
  const std::size_t size = sizeIndex(bytes);
  if (size < kSizes) {
    if (FreeBlock* block = lists.first[size]; block && isKeeping()) {
      lists.first[size] = block->next;
      lists.kept[size] -= static_cast<std::uint16_t>(blockBytes(size) / kCounted);
      return block;
    }
  }
  return allocate(bytes);
}

/// Keeps a block that `take` gave, of the `bytes` asked for then, or gives it back if its list is full.
inline void give(void* memory, std::size_t bytes) noexcept {
  const std::size_t size = sizeIndex(bytes);
  if (size < kSizes && lists.state == Lists::kKeeping &&
      lists.kept[size] + blockBytes(size) / kCounted <= kElementBytesKept / kCounted && isKeeping()) {
    lists.first[size] = new (memory) FreeBlock{lists.first[size]};
    lists.kept[size] += static_cast<std::uint16_t>(blockBytes(size) / kCounted);
    return;
  }
  free(memory, bytes);
}

}  // namespace keptBlocks

/// Allocates from the blocks kept for elements: for the tables that every tree has, a group's children and a
/// prefab's fields, which are built and freed with its elements.
template <class T>
struct KeptAllocator {
  using value_type = T;

  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t count) {
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(keptBlocks::take(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept { keptBlocks::give(memory, count * sizeof(T)); }

  template <class U>
  bool operator==(const KeptAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

}  // namespace display
