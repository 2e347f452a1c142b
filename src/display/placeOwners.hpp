// The table that finds the element that holds a place written in a few probes, whatever the size of the tree: the
// elements that the search of writes walked, by where each begins.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/elementMemory.hpp"

namespace display {

/// Of a table of slots, a power of two of them: where `key`, a multiple of 16 or a number of 16 bytes, is looked for
/// first; the bits of the key spread by a constant of mixed bits, its highest bits the slot.
inline std::size_t firstSlotOf(std::uintptr_t key, int shift) {
  return static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ULL >> shift);
}

namespace heldPlaces {

/// The elements that one walk offered, each kept by the 16 bytes it begins in, for places that the walk was not given:
/// of those elements, the one that begins nearest before a place (the rule of display/writtenPlaces.hpp) is the one
/// that begins in the place's own 16 bytes, at or before it, or else in the nearest 16 before them that hold the
/// beginning of one. No two begin in the same 16 bytes, as every element is larger. The search goes back as far as
/// the largest element that the library makes may reach (kLargestKeptElement), a probe of the table for each 16 bytes,
/// so a place costs a few dozen probes at most, however many elements the tree has; where none begins as near, the
/// place lies in no element of the library's sizes, and the caller walks the tree as the rule's walk does.
class Owners {
 public:
  static constexpr std::size_t kGrain = 16, kReach = kLargestKeptElement;

  /// Empties it for a walk that begins: the slots of the walks before stand for nothing from now on.
  void restart() {
    count_ = 0;
    if (++walk_ == 0) [[unlikely]] {
      std::fill(slots_.begin(), slots_.end(), Slot{});
      walk_ = 1;
    }
  }
  /// Keeps `element`, as the walk reaches it.
  void offer(const void* element) {
    if (2 * (count_ + 1) > slots_.size()) [[unlikely]]
      grow();
    put(element);
  }
  /// Lets go of `element`, where it keeps it, as the walk would no longer reach it: each kept after it in the run of
  /// slots it lay in, that its own first slot doesn't put after the one freed, moves back into it, so that every slot
  /// stays reached from its first by slots in use.
  void forget(const void* element) {
    if (count_ == 0) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t freed = firstSlotOf(address(element) / kGrain, shift_);
    for (; slots_[freed].element != element; freed = (freed + 1) & mask) {
      if (slots_[freed].walk != walk_) return;
    }
    if (slots_[freed].walk != walk_) return;
    --count_;
    for (std::size_t next = (freed + 1) & mask; slots_[next].walk == walk_; next = (next + 1) & mask) {
      const std::size_t first = firstSlotOf(address(slots_[next].element) / kGrain, shift_);
      if (((next - first) & mask) >= ((next - freed) & mask)) {
        slots_[freed] = slots_[next];
        freed = next;
      }
    }
    slots_[freed] = Slot{};
  }
  /// How many elements it keeps, and whether `element` is one of them: what a check compares with a walk.
  std::size_t size() const { return count_; }
  bool keeps(const void* element) const { return count_ != 0 && beginningIn(address(element) / kGrain) == element; }
  /// Whether an element offered begins as near before `place` as an element may reach: then the one that begins
  /// nearest before it is in `nearest`. Each 16 bytes looked up is counted in `looked`.
  bool nearest(const void* place, const void*& nearest, std::uint64_t& looked) const {
    if (count_ == 0) return false;
    const auto at = reinterpret_cast<std::uintptr_t>(place);
    const std::uintptr_t last = at / kGrain, first = at < kReach ? 0 : (at - kReach + 1) / kGrain;
    for (std::uintptr_t grain = last;; --grain) {
      ++looked;
      if (const void* begins = beginningIn(grain); begins && address(begins) <= at) {
        nearest = begins;
        return true;
      }
      if (grain == first) return false;
    }
  }

 private:
  /// An element's address, kept in the walk `walk`; a slot of an earlier walk is empty.
  struct Slot {
    const void* element = nullptr;
    std::uint32_t walk = 0;
  };

  static std::uintptr_t address(const void* element) { return reinterpret_cast<std::uintptr_t>(element); }
  /// The element that begins in the 16 bytes `grain`, or null.
  const void* beginningIn(std::uintptr_t grain) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = firstSlotOf(grain, shift_);; slot = (slot + 1) & mask) {
      const Slot& kept = slots_[slot];
      if (kept.walk != walk_) return nullptr;
      if (address(kept.element) / kGrain == grain) return kept.element;
    }
  }
  void put(const void* element) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = firstSlotOf(address(element) / kGrain, shift_);
    while (slots_[slot].walk == walk_ && slots_[slot].element != element) slot = (slot + 1) & mask;
    if (slots_[slot].walk != walk_) ++count_;
    slots_[slot] = {element, walk_};
  }
  [[gnu::noinline]] void grow() {
    std::vector<Slot> kept(std::max(std::size_t{64}, 2 * slots_.size()));
    kept.swap(slots_);
    shift_ = 64 - std::countr_zero(slots_.size());
    count_ = 0;
    for (const Slot& slot : kept) {
      if (slot.walk == walk_) put(slot.element);
    }
  }

  /// A half of them at most of this walk's.
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  std::uint32_t walk_ = 1;
  int shift_ = 64;
};

}  // namespace heldPlaces

}  // namespace display
