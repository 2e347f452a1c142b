// The table of a group's children: what it owns, in drawing order, in one of the blocks that the thread keeps for
// elements (display/elementMemory.hpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

#include "display/elementMemory.hpp"
#include "display/object.hpp"
#include "display/owned.hpp"

namespace display {

/// Owned children in one block, the whole of which it uses. It does what a group asks of a table and nothing more, and
/// moves its children as the pointers they are: a group's first child, which nearly every group that holds any has,
/// costs one block taken and three words set. Three words, as large as a standard vector, so that no element grows.
class ChildTable {
 public:
  using iterator = Owned*;
  using const_iterator = const Owned*;
  using reverse_iterator = std::reverse_iterator<Owned*>;
  using const_reverse_iterator = std::reverse_iterator<const Owned*>;

  ChildTable() = default;
  ChildTable(const ChildTable&) = delete;
  ChildTable& operator=(const ChildTable&) = delete;
  ~ChildTable() {
    clear();
    if (first_) keptBlocks::give(first_, capacity() * sizeof(Owned));
  }

  std::size_t size() const { return static_cast<std::size_t>(end_ - first_); }
  std::size_t capacity() const { return static_cast<std::size_t>(limit_ - first_); }
  bool empty() const { return end_ == first_; }

  Owned* data() { return first_; }
  const Owned* data() const { return first_; }
  Owned* begin() { return first_; }
  Owned* end() { return end_; }
  const Owned* begin() const { return first_; }
  const Owned* end() const { return end_; }
  reverse_iterator rbegin() { return reverse_iterator(end_); }
  reverse_iterator rend() { return reverse_iterator(first_); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end_); }
  const_reverse_iterator rend() const { return const_reverse_iterator(first_); }
  Owned& operator[](std::size_t at) { return first_[at]; }
  const Owned& operator[](std::size_t at) const { return first_[at]; }

  /// Room for `count` children at least: the whole block that so many take. Apart, as few insertions need it.
  [[gnu::noinline]] void reserve(std::size_t count) {
    if (count <= capacity()) return;
    const std::size_t room = keptBlocks::roomInBlock<Owned>(count);
    if (room > SIZE_MAX / sizeof(Owned)) throw std::bad_array_new_length();
    auto* fresh = static_cast<Owned*>(keptBlocks::take(room * sizeof(Owned)));
    const std::size_t held = size();
    for (std::size_t at = 0; at < held; ++at) new (fresh + at) Owned(std::move(first_[at]));
    if (first_) keptBlocks::give(first_, capacity() * sizeof(Owned));
    first_ = fresh;
    end_ = fresh + held;
    limit_ = fresh + room;
  }

  /// Of a table that has never held a block, as a group's before its first child: room for `count` children at least,
  /// with nothing to move or give back.
  void reserveFirst(std::size_t count) {
    const std::size_t room = keptBlocks::roomInBlock<Owned>(count);
    if (first_ || room > SIZE_MAX / sizeof(Owned)) [[unlikely]]
      return reserve(count);
    first_ = end_ = static_cast<Owned*>(keptBlocks::take(room * sizeof(Owned)));
    limit_ = first_ + room;
  }

  /// Of a table that has never held a block: takes one for `count` children at least, with nothing to move or give
  /// back, and gives true; false, having taken nothing, for any other.
  bool takeFirstBlock(std::size_t count) {
    if (first_) [[unlikely]]
      return false;
    const std::size_t room = keptBlocks::roomInBlock<Owned>(count);
    first_ = end_ = static_cast<Owned*>(keptBlocks::take(room * sizeof(Owned)));
    limit_ = first_ + room;
    return true;
  }

  /// Adds `child` at the end, in room that the caller has made (`reserve`), or else makes it.
  void push_back(Owned&& child) {
    if (end_ == limit_) [[unlikely]]
      reserve(empty() ? 1 : 2 * size());
    pushInRoom(std::move(child));
  }
  /// The same, where the caller has made room: an insertion, which grows the table where it is full, checks no more.
  void pushInRoom(Owned&& child) {
    new (end_) Owned(std::move(child));
    ++end_;
  }

  /// Takes out those from `from` to `to`, moving those after them down in their order; what they held is freed.
  Owned* erase(const Owned* from, const Owned* to) {
    auto* const at = const_cast<Owned*>(from);
    if (from == to) return at;
    Owned* const left = std::move(const_cast<Owned*>(to), end_, at);
    destroyFrom(left);
    return at;
  }
  Owned* erase(const Owned* at) { return erase(at, at + 1); }
  /// Frees every child, from the first on, and keeps the block.
  void clear() { destroyFrom(first_); }

 private:
  /// Frees the children from `from` to the end, in their order, then ends the table at `from`: while they are freed, a
  /// child still finds the table as it was. Each is freed by its kind's destructor at once, with no call on the way; a
  /// slot freed so is left as it is, the table ended before it, as an Owned holds nothing else.
  void destroyFrom(Owned* from) {
    for (Owned* each = from; each != end_; ++each) delete each->get();
    end_ = from;
  }

  Owned* first_ = nullptr;
  Owned* end_ = nullptr;
  Owned* limit_ = nullptr;
};

}  // namespace display
