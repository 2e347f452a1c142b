#include "display/elementMemory.hpp"

#include <new>

#include "display/object.hpp"

namespace display {
namespace keptBlocks {

constinit thread_local Lists lists{};
bool isOn = true;

namespace {

/// Gives a thread's kept blocks back as it ends; a block freed after that goes to `delete`.
struct GiveBackAtTheEnd {
  GiveBackAtTheEnd() = default;
  GiveBackAtTheEnd(const GiveBackAtTheEnd&) = delete;
  GiveBackAtTheEnd& operator=(const GiveBackAtTheEnd&) = delete;
  ~GiveBackAtTheEnd() {
    lists.state = Lists::kEnded;
    for (std::size_t size = 0; size < kSizes; ++size) {
      while (FreeBlock* block = lists.first[size]) {
        lists.first[size] = block->next;
        ::operator delete(block);
      }
      lists.kept[size] = 0;
    }
  }
};

}  // namespace

void* allocate(std::size_t bytes) {
  const std::size_t size = sizeIndex(bytes);
  // The whole of its size, so that the block may serve any element of that size when it is freed.
  return ::operator new(size < kSizes ? blockBytes(size) : bytes);
}

void free(void* memory, std::size_t bytes) noexcept {
  const std::size_t size = sizeIndex(bytes);
  if (size < kSizes && lists.state == Lists::kUnused && isKeeping()) {
    lists.state = Lists::kKeeping;
    thread_local GiveBackAtTheEnd giveBack;
    lists.first[size] = new (memory) FreeBlock{lists.first[size]};
    lists.kept[size] = static_cast<std::uint16_t>(blockBytes(size) / kCounted);
    return;
  }
  ::operator delete(memory);
}

}  // namespace keptBlocks

void keepFreedElements(bool keep) { __atomic_store_n(&keptBlocks::isOn, keep, __ATOMIC_RELAXED); }
bool keepsFreedElements() { return keptBlocks::isKeeping(); }

}  // namespace display
