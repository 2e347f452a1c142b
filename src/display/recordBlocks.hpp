#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

namespace display {

/// Memory for records that stay as long as their owner does: taken from blocks of its own, which are given back only
/// with it. The allocator carves a small piece from the smallest hole that fits, and a program that loads and frees
/// art leaves holes the size of pictures; a record that lasts, carved from one, keeps the next picture out of the rest
/// of it for good. Records taken from blocks sit only beside each other.
class RecordBlocks {
 public:
  /// A piece larger than this is the heap's, and goes back to it when freed: a table's index that is made anew as
  /// it grows, say.
  static constexpr std::size_t kLargestPiece = 1024;
  static bool isLarge(std::size_t bytes) { return bytes > kLargestPiece; }

  RecordBlocks() = default;
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;
  ~RecordBlocks();

  /// A piece of at most kLargestPiece bytes, aligned to `alignment` (at most that of std::max_align_t). Throws
  /// std::bad_alloc if there is no memory for another block.
  void* take(std::size_t bytes, std::size_t alignment);

 private:
  /// Each block begins with the one taken before it.
  struct Block {
    Block* previous;
  };
  static constexpr std::size_t kFirstBlock = 4096, kLargestBlock = 256 << 10;

  Block* last_ = nullptr;
  std::byte *next_ = nullptr, *end_ = nullptr;
  std::size_t nextBlock_ = kFirstBlock;
};

/// Allocates from RecordBlocks, or, given none, as std::allocator does. A copy of a container that uses it allocates
/// as std::allocator does, so that it may outlive the blocks.
template <class T>
struct RecordAllocator {
  using value_type = T;

  RecordAllocator() = default;
  explicit RecordAllocator(RecordBlocks* from) : blocks(from) {}
  template <class U>
  RecordAllocator(const RecordAllocator<U>& other) : blocks(other.blocks) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) {
    if (count > SIZE_MAX / kBytes) throw std::bad_array_new_length();
    if (!blocks || RecordBlocks::isLarge(count * kBytes)) return std::allocator<T>().allocate(count);
    return static_cast<T*>(blocks->take(count * kBytes, alignof(T)));
  }
  /// A piece of the blocks stays until they go.
  void deallocate(T* piece, std::size_t count) {
    if (!blocks || RecordBlocks::isLarge(count * kBytes)) std::allocator<T>().deallocate(piece, count);
  }
  RecordAllocator select_on_container_copy_construction() const { return {}; }
  template <class U>
  bool operator==(const RecordAllocator<U>& other) const {
    return blocks == other.blocks;
  }

  RecordBlocks* blocks = nullptr;

 private:
  /// T is a pointer in a table's index, whose size is meant.
  static constexpr std::size_t kBytes = sizeof(T);  // NOLINT(bugprone-sizeof-expression)
};

/// A name that a record keeps.
using RecordString = std::basic_string<char, std::char_traits<char>, RecordAllocator<char>>;

}  // namespace display
