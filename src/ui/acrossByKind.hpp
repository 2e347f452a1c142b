// What a grid whose rows differ by kind knows of its kinds' sizes across, within a bound however many kinds its source
// gives: those of the kinds used least recently are forgotten first, and measured again when a line comes to them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace ui {

/// Each kind's size across the list, as the first row made of it measured, for kMostKept kinds at most. A kind noted
/// past the bound takes over the entry of the one looked up or noted least recently, so a source that gives every
/// index a kind of its own keeps as much after a million rows laid as after twenty thousand, and allocates no more once
/// it is full; a kind forgotten is met again as a kind not met yet is. Whether every kind met stands alike across, and
/// how wide, holds for all the kinds noted since it was emptied, those forgotten included.
class AcrossByKind {
 public:
  /// Far more kinds than a view's rows, or the kinds that most sources give in all; about 1.3 MB of entries.
  static constexpr std::size_t kMostKept = std::size_t{1} << 14U;
  /// Once as many kinds are met that all stand alike, as where a source gives each item a kind of its own and one
  /// factory builds them all, a kind not met yet is taken to stand so too (`acrossOfUnmet`): laying the lines to a far
  /// row, as a jump does, then makes no row of the kinds it passes.
  static constexpr std::size_t kKindsTrusted = 32;
  static_assert(kMostKept >= kKindsTrusted, "kinds forgotten never make the kinds met fewer than are trusted");

  AcrossByKind() = default;
  /// Its entries stay where they are, in the order of use: the one moved from is left empty.
  AcrossByKind(AcrossByKind&& other) noexcept
      : kept_(std::move(other.kept_)),
        mostUsed_(std::exchange(other.mostUsed_, nullptr)),
        isAlike_(other.isAlike_),
        alike_(other.alike_) {
    other.clear();
  }
  AcrossByKind& operator=(AcrossByKind&&) = delete;

  /// The size across of `kind`, if it is kept; looked up, it counts as the kind used last.
  std::optional<float> find(std::size_t kind) {
    auto found = kept_.find(kind);
    if (found == kept_.end()) return std::nullopt;
    used(found->second);
    return found->second.across;
  }
  /// Keeps the size across of `kind`, as the kind used last, forgetting the least recently used past the bound.
  void note(std::size_t kind, float across) {
    if (kept_.empty()) isAlike_ = true, alike_ = across;
    isAlike_ = isAlike_ && across == alike_;
    auto at = kept_.lower_bound(kind);
    if (at != kept_.end() && at->first == kind) {
      at->second.across = across;
      return used(at->second);
    }
    if (kept_.size() < kMostKept) {
      Entry& entry = kept_.emplace_hint(at, kind, Entry{across, kind})->second;
      return link(entry);
    }
    Entry& oldest = *mostUsed_->usedAfter;
    unlink(oldest);
    auto node = kept_.extract(oldest.kind);
    node.key() = kind;
    node.mapped() = Entry{across, kind};
    link(kept_.insert(std::move(node)).position->second);
  }
  /// The size across that a kind not met yet is taken to have, if any.
  std::optional<float> acrossOfUnmet() const {
    if (!isAlike_ || kept_.size() < kKindsTrusted) return std::nullopt;
    return alike_;
  }
  void clear() {
    kept_.clear();
    mostUsed_ = nullptr;
  }

 private:
  /// A kind kept, in a ring in the order of use: after the kind used last comes the one used least recently.
  struct Entry {
    float across = 0;
    std::size_t kind = 0;
    Entry *usedBefore = nullptr, *usedAfter = nullptr;
  };
  /// Takes `entry` out of the ring, which holds others too.
  void unlink(Entry& entry) {
    entry.usedBefore->usedAfter = entry.usedAfter;
    entry.usedAfter->usedBefore = entry.usedBefore;
    if (mostUsed_ == &entry) mostUsed_ = entry.usedBefore;
  }
  /// Puts `entry`, alone, into the ring as the kind used last.
  void link(Entry& entry) {
    if (mostUsed_) {
      entry.usedBefore = mostUsed_, entry.usedAfter = mostUsed_->usedAfter;
      entry.usedAfter->usedBefore = &entry, mostUsed_->usedAfter = &entry;
    } else {
      entry.usedBefore = entry.usedAfter = &entry;
    }
    mostUsed_ = &entry;
  }
  void used(Entry& entry) {
    if (&entry != mostUsed_) unlink(entry), link(entry);
  }

  std::map<std::size_t, Entry> kept_;
  Entry* mostUsed_ = nullptr;
  bool isAlike_ = true;
  float alike_ = 0;
};

}  // namespace ui
