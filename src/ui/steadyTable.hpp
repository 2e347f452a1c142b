// A table whose entries never move once made: blocks taken from those that the thread keeps for elements
// (display/elementMemory.hpp), each linked to the one before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "display/elementMemory.hpp"

namespace ui {

/// Entries in the order they were added, in blocks of 8, 8, 16 and then 24 that are never moved: adding one costs its
/// construction alone, and where a table grows, nothing in it is moved, as a table grown by doubling moves each entry
/// about once. Entries are read newest first (`findNewest`) or in their order (`forEachInOrder`), and are taken out
/// only by `eraseIf`, which keeps the order of the rest.
template <class T>
class SteadyTable {
 public:
  SteadyTable() = default;
  SteadyTable(const SteadyTable&) = delete;
  SteadyTable& operator=(const SteadyTable&) = delete;
  ~SteadyTable() {
    std::size_t ordinal = blocks_;
    for (Block* block = last_; block;) {
      Block* const earlier = block->earlier;
      const std::size_t count = countIn(--ordinal);
      for (T* entry = entries(block); entry != entries(block) + count; ++entry) entry->~T();
      display::keptBlocks::give(block, bytesOf(roomOf(ordinal)));
      block = earlier;
    }
  }

  /// How many entries there are.
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// Whether the next entry added takes a new block.
  bool isFull() const { return next_ == limit_; }

  /// Adds an entry made of `args` at the end.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (isFull()) [[unlikely]]
      grow();
    return emplaceInRoom(std::forward<Args>(args)...);
  }
  /// The same, in a table that is not full.
  template <class... Args>
  T& emplaceInRoom(Args&&... args) {
    T* made = new (next_) T(std::forward<Args>(args)...);
    ++next_;
    ++size_;
    return *made;
  }
  /// Takes a block of room for the next entries.
  /// Of a table that has never held a block, as a tree's before its first field: takes the first, and gives true;
  /// false, having taken nothing, for any other. Apart from `grow`, so that the usual table's one block is taken with
  /// no call on the way.
  bool takeFirstBlock() {
    if (last_) [[unlikely]]
      return false;
    auto* block = static_cast<Block*>(display::keptBlocks::take(bytesOf(roomOf(0))));
    block->earlier = nullptr;
    last_ = block;
    next_ = entries(block);
    limit_ = next_ + roomOf(0);
    blocks_ = 1;
    return true;
  }
  [[gnu::noinline]] void grow() {
    const std::size_t room = roomOf(blocks_);
    auto* block = static_cast<Block*>(display::keptBlocks::take(bytesOf(room)));
    block->earlier = last_;
    last_ = block;
    next_ = entries(block);
    limit_ = next_ + room;
    ++blocks_;
  }

  /// The newest entry for which `matches(entry)` is true, or null.
  template <class Matches>
  T* findNewest(Matches matches) const {
    std::size_t ordinal = blocks_;
    for (Block* block = last_; block; block = block->earlier) {
      for (T* entry = entries(block) + countIn(--ordinal); entry-- != entries(block);) {
        if (matches(*entry)) return entry;
      }
    }
    return nullptr;
  }

  /// Calls `each(entry)` for each entry in their order.
  template <class Each>
  void forEachInOrder(Each each) const {
    const InOrder blocks(*this);
    for (std::size_t ordinal = 0; ordinal < blocks.size(); ++ordinal) {
      T* const first = entries(blocks[ordinal]);
      for (T* entry = first; entry != first + countIn(ordinal); ++entry) each(*entry);
    }
  }

  /// Takes out the entries for which `erases(entry)` is true, keeping the others in their order, and gives back the
  /// blocks that are then empty, but for the first.
  template <class Erases>
  void eraseIf(Erases erases) {
    const InOrder blocks(*this);
    // Those kept are moved down to the place that `kept` points to, in the blocks that they are read from or before.
    std::size_t keptBlock = 0, keptAt = 0, kept = 0;
    for (std::size_t ordinal = 0; ordinal < blocks.size(); ++ordinal) {
      T* const first = entries(blocks[ordinal]);
      for (T* entry = first; entry != first + countIn(ordinal); ++entry) {
        if (erases(*entry)) {
          entry->~T();
          continue;
        }
        if (keptAt == roomOf(keptBlock)) {
          ++keptBlock;
          keptAt = 0;
        }
        T* const to = entries(blocks[keptBlock]) + keptAt;
        if (to != entry) {
          new (to) T(std::move(*entry));
          entry->~T();
        }
        ++keptAt;
        ++kept;
      }
    }
    if (blocks.empty()) return;
    for (std::size_t ordinal = blocks.size(); ordinal-- > keptBlock + 1;) {
      display::keptBlocks::give(blocks[ordinal], bytesOf(roomOf(ordinal)));
    }
    last_ = blocks[keptBlock];
    blocks_ = static_cast<std::uint32_t>(keptBlock + 1);
    size_ = static_cast<std::uint32_t>(kept);
    next_ = entries(last_) + keptAt;
    limit_ = entries(last_) + roomOf(keptBlock);
  }

 private:
  struct Block {
    Block* earlier;
  };
  static_assert(alignof(T) <= alignof(Block) && sizeof(Block) % alignof(T) == 0);
  /// The entries of a block, which follow its link.
  static T* entries(Block* block) { return std::launder(reinterpret_cast<T*>(block + 1)); }
  /// The room of the block of `ordinal`, the first 0: of 24-byte entries, blocks of 200, 200, 392 and then 584 bytes,
  /// sizes that the thread keeps. Most tables hold a few entries, and a second block as large as the first leaves them
  /// in as little memory as doubling does.
  static constexpr std::size_t roomOf(std::size_t ordinal) { return ordinal < 2 ? 8 : ordinal == 2 ? 16 : 24; }
  static constexpr std::size_t bytesOf(std::size_t room) { return sizeof(Block) + room * sizeof(T); }
  static_assert(bytesOf(roomOf(2)) <= display::kLargestKeptElement, "every block is one of the sizes kept");
  /// How many entries the block of `ordinal` holds: all it has room for, but for the last.
  std::size_t countIn(std::size_t ordinal) const {
    return ordinal + 1 == blocks_ ? static_cast<std::size_t>(next_ - entries(last_)) : roomOf(ordinal);
  }

  /// The blocks from the first on, for the walks that go in the entries' order: those of a table of up to 16 blocks,
  /// as nearly every one is, on the stack, so that reading a table allocates nothing.
  class InOrder {
   public:
    explicit InOrder(const SteadyTable& table) : count_(table.blocks_) {
      if (count_ > kOnStack) onHeap_.resize(count_);
      Block** const blocks = count_ > kOnStack ? onHeap_.data() : onStack_;
      std::size_t ordinal = count_;
      for (Block* block = table.last_; block; block = block->earlier) blocks[--ordinal] = block;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Block* operator[](std::size_t ordinal) const { return count_ > kOnStack ? onHeap_[ordinal] : onStack_[ordinal]; }

   private:
    static constexpr std::size_t kOnStack = 16;
    std::size_t count_;
    Block* onStack_[kOnStack];  // filled from the last on, as far as the table has blocks
    std::vector<Block*> onHeap_;
  };

  /// The newest block, where in it the next entry goes and where its room ends.
  Block* last_ = nullptr;
  T* next_ = nullptr;
  T* limit_ = nullptr;
  std::uint32_t size_ = 0, blocks_ = 0;
};

}  // namespace ui
