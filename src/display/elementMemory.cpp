#include "display/elementMemory.hpp"

#include <atomic>
#include <cstdint>
#include <new>

#include "display/object.hpp"

namespace display {
namespace {

/// Sizes are kept in steps of 16, the alignment that `new` gives.
constexpr std::size_t kStep = 16, kSizes = kLargestKeptElement / kStep;

struct FreeBlock {
  FreeBlock* next;
};

/// A thread's kept blocks, a list of each size. Zeroed and without a destructor, so that reaching it costs no check of
/// whether it is made yet, and it stays usable while the thread's other objects are freed as it ends.
struct Kept {
  FreeBlock* first[kSizes];
  std::uint32_t bytes[kSizes];
  enum State : unsigned char { kUnused, kKeeping, kEnded } state;
};
constinit thread_local Kept kept{};

std::atomic<bool> keeping{true};

/// Gives a thread's kept blocks back as it ends; a block freed after that goes to `delete`.
struct GiveBackAtTheEnd {
  GiveBackAtTheEnd() = default;
  GiveBackAtTheEnd(const GiveBackAtTheEnd&) = delete;
  GiveBackAtTheEnd& operator=(const GiveBackAtTheEnd&) = delete;
  ~GiveBackAtTheEnd() {
    kept.state = Kept::kEnded;
    for (std::size_t size = 0; size < kSizes; ++size) {
      while (FreeBlock* block = kept.first[size]) {
        kept.first[size] = block->next;
        ::operator delete(block);
      }
      kept.bytes[size] = 0;
    }
  }
};

constexpr std::size_t sizeIndex(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

}  // namespace

void keepFreedElements(bool keep) { keeping.store(keep, std::memory_order_relaxed); }
bool keepsFreedElements() { return keeping.load(std::memory_order_relaxed); }

void* Object::operator new(std::size_t bytes) {
  const std::size_t size = sizeIndex(bytes);
  if (size >= kSizes) return ::operator new(bytes);
  if (FreeBlock* block = kept.first[size]; block && keeping.load(std::memory_order_relaxed)) {
    kept.first[size] = block->next;
    kept.bytes[size] -= (size + 1) * kStep;
    return block;
  }
  // The whole of its size, so that the block may serve any element of that size when it is freed.
  return ::operator new((size + 1) * kStep);
}

void Object::operator delete(void* memory, std::size_t bytes) noexcept {
  const std::size_t size = sizeIndex(bytes);
  if (size >= kSizes) return ::operator delete(memory);
  const std::size_t blockBytes = (size + 1) * kStep;
  if (keeping.load(std::memory_order_relaxed) && kept.bytes[size] + blockBytes <= kElementBytesKept &&
      kept.state != Kept::kEnded) {
    if (kept.state == Kept::kUnused) {
      kept.state = Kept::kKeeping;
      thread_local GiveBackAtTheEnd giveBack;
    }
    kept.first[size] = new (memory) FreeBlock{kept.first[size]};
    kept.bytes[size] += blockBytes;
    return;
  }
  ::operator delete(memory);
}

}  // namespace display
