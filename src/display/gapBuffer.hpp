// A sequence held with a gap where it was last edited, so that an edit costs what it changes and how far it lies from
// the edit before, however long the sequence: a key in a long text moves none of what follows it.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

namespace display {

/// A `Container` (a vector or a string of trivially copyable items) that holds its items with a gap among them. Reads
/// by index see past the gap; a caller that wants the items side by side asks for them, which moves the gap out of the
/// way: a stretch on one side of it costs nothing, and the whole costs as much as the items between the gap and the
/// nearer end.
template <class Container>
class GapBuffer {
 public:
  using value_type = typename Container::value_type;
  static_assert(std::is_trivially_copyable_v<value_type>);

  GapBuffer() = default;
  explicit GapBuffer(Container items) : items_(std::move(items)), gapAt_(items_.size()) {}
  GapBuffer& operator=(Container items) {
    items_ = std::move(items);
    gapAt_ = items_.size(), gapSize_ = 0;
    return *this;
  }

  std::size_t size() const { return items_.size() - gapSize_; }
  bool empty() const { return size() == 0; }
  const value_type& operator[](std::size_t at) const { return items_[at < gapAt_ ? at : at + gapSize_]; }
  value_type& operator[](std::size_t at) { return items_[at < gapAt_ ? at : at + gapSize_]; }
  const value_type& back() const { return (*this)[size() - 1]; }

  /// The items from `first` up to `end` side by side. The gap moves to whichever end of them is nearer, if it lies
  /// among them. Valid until the next call that is not const.
  std::span<value_type> stretch(std::size_t first, std::size_t end) {
    if (gapAt_ > first && gapAt_ < end) moveGap(gapAt_ - first <= end - gapAt_ ? first : end);
    return {items_.data() + (gapAt_ <= first ? first + gapSize_ : first), end - first};
  }
  /// All of them side by side.
  std::span<value_type> whole() { return stretch(0, size()); }
  /// The items from `first` on side by side: the gap moves to `first` if it lies after it.
  std::span<value_type> from(std::size_t first) {
    if (gapAt_ > first) moveGap(first);
    return {items_.data() + first + gapSize_, size() - first};
  }
  /// The items from `first` up to `end` in the two pieces that the gap leaves, with no move.
  std::pair<std::span<const value_type>, std::span<const value_type>> pieces(std::size_t first, std::size_t end) const {
    const std::size_t split = std::clamp(gapAt_, first, end);
    return {{items_.data() + first, split - first}, {items_.data() + split + gapSize_, end - split}};
  }

  /// The container itself, with no gap: where the gap lies before its end, what follows it moves down.
  Container& closed() {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(gapAt_),
                 items_.begin() + static_cast<std::ptrdiff_t>(gapAt_ + gapSize_));
    gapAt_ = items_.size(), gapSize_ = 0;
    return items_;
  }

  /// Replaces the `removed` items from `at` on with `added` new ones, given back to be set, and leaves the gap after
  /// them.
  std::span<value_type> replace(std::size_t at, std::size_t removed, std::size_t added) {
    moveGap(at);
    gapSize_ += removed;
    if (gapSize_ < added) {
      // Room for as many again as an eighth of what it holds, so that growing costs each item a few moves at most.
      const std::size_t room = added - gapSize_ + std::max<std::size_t>(kLeastRoom, size() / 8);
      items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(gapAt_ + gapSize_), room, value_type{});
      gapSize_ += room;
    }
    const std::span<value_type> made{items_.data() + gapAt_, added};
    gapAt_ += added, gapSize_ -= added;
    return made;
  }
  /// The same with the items of `with`.
  void replace(std::size_t at, std::size_t removed, std::span<const value_type> with) {
    std::ranges::copy(with, replace(at, removed, with.size()).begin());
  }

  /// Where the gap stands, among the items: where the last edit ended, unless a read moved it.
  std::size_t gapAt() const { return gapAt_; }

  /// Reads the items in order, past the gap.
  class Iterator {
   public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = typename Container::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = const value_type&;
    using pointer = const value_type*;

    Iterator() = default;
    Iterator(const GapBuffer* of, std::size_t at) : of_(of), at_(static_cast<difference_type>(at)) {}
    reference operator*() const { return (*of_)[static_cast<std::size_t>(at_)]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type by) const { return *(*this + by); }
    Iterator& operator++() { return ++at_, *this; }
    Iterator& operator--() { return --at_, *this; }
    Iterator operator++(int) { return {of_, static_cast<std::size_t>(at_++)}; }
    Iterator operator--(int) { return {of_, static_cast<std::size_t>(at_--)}; }
    Iterator& operator+=(difference_type by) { return at_ += by, *this; }
    Iterator& operator-=(difference_type by) { return at_ -= by, *this; }
    friend Iterator operator+(Iterator it, difference_type by) { return it += by; }
    friend Iterator operator+(difference_type by, Iterator it) { return it += by; }
    friend Iterator operator-(Iterator it, difference_type by) { return it -= by; }
    friend difference_type operator-(const Iterator& one, const Iterator& other) { return one.at_ - other.at_; }
    friend bool operator==(const Iterator& one, const Iterator& other) { return one.at_ == other.at_; }
    friend std::strong_ordering operator<=>(const Iterator& one, const Iterator& other) {
      return one.at_ <=> other.at_;
    }

   private:
    const GapBuffer* of_ = nullptr;
    difference_type at_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  static constexpr std::size_t kLeastRoom = 64;

  /// Moves the gap to stand before the item `at`, moving the items between.
  void moveGap(std::size_t at) {
    if (gapSize_ == 0) {
      gapAt_ = at;
      return;
    }
    const auto start = items_.begin();
    const auto gapAt = static_cast<std::ptrdiff_t>(gapAt_), gapEnd = static_cast<std::ptrdiff_t>(gapAt_ + gapSize_);
    const auto to = static_cast<std::ptrdiff_t>(at);
    if (at < gapAt_) std::copy_backward(start + to, start + gapAt, start + gapEnd);
    if (at > gapAt_) std::copy(start + gapEnd, start + gapEnd + (to - gapAt), start + gapAt);
    gapAt_ = at;
  }

  Container items_;
  std::size_t gapAt_ = 0, gapSize_ = 0;
};

}  // namespace display
