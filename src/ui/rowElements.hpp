// The elements of the rows that a list measured, by where each begins: the row that a place written as another row is
// filled lies in is found in a few probes, not in a walk of every row measured.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/placeOwners.hpp"

namespace ui {

/// Each element kept by the 16 bytes it begins in, with the row it was found in and the mark that row's measure was
/// kept under. Entries are only added: one whose row has since been forgotten, let go of, freed or measured again
/// stands for nothing, which its row's own record tells (the caller's `isKept`), and a newer entry for the same 16
/// bytes takes the place of an older, as no two elements alive begin in them. The caller starts it anew once the
/// entries that stand for nothing outnumber those that stand for something.
class RowElements {
 public:
  static constexpr std::size_t kGrain = display::heldPlaces::Owners::kGrain;
  struct Entry {
    const void* element = nullptr;
    const void* row = nullptr;
    std::uint64_t mark = 0;
    std::uint32_t walk = 0;
  };

  /// Empties it: the entries kept before stand for nothing from now on.
  void restart() {
    count_ = 0;
    if (++walk_ == 0) [[unlikely]] {
      for (Entry& entry : slots_) entry = Entry{};
      walk_ = 1;
    }
  }
  void add(const void* element, const void* row, std::uint64_t mark) {
    if (2 * (count_ + 1) > slots_.size()) [[unlikely]]
      grow();
    put({element, row, mark, walk_});
  }
  /// The entry of the element that begins in the 16 bytes `grain`, or null.
  const Entry* beginningIn(std::uintptr_t grain) const {
    if (count_ == 0) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = display::firstSlotOf(grain, shift_);; slot = (slot + 1) & mask) {
      const Entry& kept = slots_[slot];
      if (kept.walk != walk_) return nullptr;
      if (address(kept.element) / kGrain == grain) return &kept;
    }
  }
  /// The entries added since it was last started.
  std::size_t size() const { return count_; }
  /// Calls `visit` with each entry, in no order.
  template <class Visit>
  void forEach(const Visit& visit) const {
    for (const Entry& entry : slots_) {
      if (entry.walk == walk_) visit(entry);
    }
  }

 private:
  static std::uintptr_t address(const void* element) { return reinterpret_cast<std::uintptr_t>(element); }
  void put(const Entry& entry) {
    const std::size_t mask = slots_.size() - 1;
    const std::uintptr_t grain = address(entry.element) / kGrain;
    std::size_t slot = display::firstSlotOf(grain, shift_);
    while (slots_[slot].walk == walk_ && address(slots_[slot].element) / kGrain != grain) slot = (slot + 1) & mask;
    if (slots_[slot].walk != walk_) ++count_;
    slots_[slot] = entry;
  }
  [[gnu::noinline]] void grow() {
    std::vector<Entry> kept(std::max(std::size_t{64}, 2 * slots_.size()));
    kept.swap(slots_);
    shift_ = 64 - std::countr_zero(slots_.size());
    count_ = 0;
    for (const Entry& entry : kept) {
      if (entry.walk == walk_) put(entry);
    }
  }

  /// A half of them at most in use.
  std::vector<Entry> slots_;
  std::size_t count_ = 0;
  std::uint32_t walk_ = 1;
  int shift_ = 64;
};

}  // namespace ui
