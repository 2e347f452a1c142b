#include "display/recordBlocks.hpp"

#include <algorithm>
#include <cstdint>
#include <new>

namespace display {

RecordBlocks::~RecordBlocks() {
  while (last_) {
    Block* previous = last_->previous;
    ::operator delete(last_);
    last_ = previous;
  }
}

void* RecordBlocks::take(std::size_t bytes, std::size_t alignment) {
  auto alignedUp = [alignment](std::byte* place) {
    const auto address = reinterpret_cast<std::uintptr_t>(place);
    return place + ((alignment - address % alignment) % alignment);
  };
  std::byte* piece = next_ ? alignedUp(next_) : nullptr;
  if (!piece || piece + bytes > end_) {
    // Each block twice the one before, up to the largest: a few blocks for a few records, few for many.
    const std::size_t size = std::max(nextBlock_, sizeof(Block) + alignof(std::max_align_t) + bytes);
    auto* block = static_cast<Block*>(::operator new(size));
    block->previous = last_;
    last_ = block;
    next_ = reinterpret_cast<std::byte*>(block) + sizeof(Block);
    end_ = reinterpret_cast<std::byte*>(block) + size;
    nextBlock_ = std::min(2 * nextBlock_, kLargestBlock);
    piece = alignedUp(next_);
  }
  next_ = piece + bytes;
  return piece;
}

}  // namespace display
