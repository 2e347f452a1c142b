// Which element holds a place written, the one rule that every part finds it by, and the one walk of the elements it
// finds it among. What the last search found is kept apart (display/placesFound.hpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "display/group.hpp"
#include "display/object.hpp"
#include "display/placesRoom.hpp"

namespace display {

/// A write is noted at a place in the memory of the element written, its own or one of its fields' (display/field.hpp),
/// and no two elements overlap: of any elements among which the one written is, the one that holds a place is the one
/// that begins nearest before it. One that lies in none of them, as in an element out of the tree, is taken to lie in
/// the one that begins nearest before it all the same, which is then compared in vain.
namespace heldPlaces {

/// Whether `element`, of `bytes`, holds `place`.
inline bool holds(const void* element, std::size_t bytes, const void* place) {
  const auto begins = reinterpret_cast<std::uintptr_t>(element), at = reinterpret_cast<std::uintptr_t>(place);
  return begins <= at && at - begins < bytes;
}

/// Whether `element` begins at or before `place`, and after `nearest`, the one found so far (null for none): whether
/// it is nearer to holding it.
inline bool isNearer(const void* element, const void* place, const void* nearest) {
  const auto begins = reinterpret_cast<std::uintptr_t>(element);
  return begins <= reinterpret_cast<std::uintptr_t>(place) && begins > reinterpret_cast<std::uintptr_t>(nearest);
}

/// The rule for many places in one walk, whatever their count: each element that the walk offers becomes, for each
/// place, the nearest to holding it where it begins nearer than any offered before. The places are sorted by address
/// once, so an element finds the first place at or after its beginning in a binary search, and is kept there where it
/// begins after the one kept; the nearest of each place is then the one that begins last among those kept at it and
/// before it, read in one pass. A walk of n elements over m places so costs about n log m, not n m.
template <class Element>
class Nearest {
 public:
  explicit Nearest(std::span<const void* const> places)
      : count_(places.size()), order_(count_), sorted_(count_), kept_(count_), nearest_(count_) {
    for (std::size_t each = 0; each < count_; ++each) order_[each] = each;
    std::sort(order_.data(), order_.data() + count_,
              [places](std::size_t one, std::size_t other) { return address(places[one]) < address(places[other]); });
    for (std::size_t each = 0; each < count_; ++each) {
      sorted_[each] = address(places[order_[each]]);
      kept_[each] = nullptr;
    }
  }
  Nearest(const Nearest&) = delete;
  Nearest& operator=(const Nearest&) = delete;

  /// Offers `element`, as the walk reaches it.
  void offer(Element& element) {
    const std::uintptr_t begins = address(&element);
    const std::uintptr_t* first = std::lower_bound(sorted_.data(), sorted_.data() + count_, begins);
    if (first == sorted_.data() + count_) return;
    const void*& kept = kept_[static_cast<std::size_t>(first - sorted_.data())];
    if (!kept || address(kept) < begins) kept = &element;
  }
  /// Once the walk is done, finds the element nearest to holding each place.
  void finish() {
    const void* last = nullptr;
    for (std::size_t each = 0; each < count_; ++each) {
      if (kept_[each] && (!last || address(last) < address(kept_[each]))) last = kept_[each];
      nearest_[order_[each]] = last;
    }
  }
  /// After `finish`: the element nearest to holding the place at `index` of those given, null for a place before every
  /// element offered.
  Element* of(std::size_t index) {
    // Each was offered as an Element.
    return const_cast<Element*>(static_cast<const Element*>(nearest_[index]));  // NOLINT(*-const-cast)
  }

 private:
  static std::uintptr_t address(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

  // In room of the kinds that the frame's other parts take too, each of which a thread keeps once.
  std::size_t count_;
  ScratchPlaces<std::size_t> order_;
  ScratchPlaces<std::uintptr_t> sorted_;
  ScratchPlaces<const void*> kept_, nearest_;
};

/// The one walk of the elements among which the rule finds where places lie, whoever takes it: visits `element` with
/// the children that `reach` goes on to from it, then each of those in their order and what `reach` goes on to below
/// it, each element once. Where it goes is `reach`'s alone to say, and there are two:
/// - The search of a frame's writes goes where the frame compares (ElementFrame::SearchSteps::childrenSearched, the
/// rule of it): not
///   below what doesn't show, and of a list only to the rows it draws. A place it doesn't reach draws nothing, and is
///   taken to lie in an element that it reached, compared in vain; what it found is let go of as soon as what shows
///   changes (ElementFrame::SearchSteps::keepSearchedAsShown), so it holds for the tree as it shows. Its forgetting
///   goes where it went then, as Found kept it, since what shows may have changed since
///   (ElementFrame::SearchSteps::childrenReached). The comparison of the whole tree walks what each element draws, as
///   it must to compare it, in a recursion of its own, and asks the rule at each element to keep what the search would
///   reach, or, where the two part, to walk next.
/// - A part that keeps where places lie across frames in which what shows may change (a scroll view's way, a list's
///   measured rows) goes to every child, shown or not (`everyChild`): a place in a hidden element is to be taken to
///   that element, as it lies there still once the element shows.
template <class Element, class Reach, class Visit>
void walk(Element& element, const Reach& reach, const Visit& visit);
/// Of walk: each of `children` and what `reach` goes on to below it, a call for each group that it goes on from, not
/// for each element, as most are leaves.
template <class Element, class Reach, class Visit>
void walkBelow(std::span<const Owned> children, const Reach& reach, const Visit& visit) {
  for (const Owned& child : children) {
    Element& each = *child;
    const std::span<const Owned> below = reach(each);
    visit(each, below);
    if (!below.empty()) walkBelow<Element>(below, reach, visit);
  }
}
template <class Element, class Reach, class Visit>
void walk(Element& element, const Reach& reach, const Visit& visit) {
  const std::span<const Owned> below = reach(element);
  visit(element, below);
  if (!below.empty()) walkBelow<Element>(below, reach, visit);
}

/// The reach of a walk that goes to every element below, shown or not.
inline constexpr auto everyChild = [](const Object& element) {
  const Group* const group = element.asGroup();
  return group ? group->children() : std::span<const Owned>();
};

/// Offers `element` and every element below it, shown or not, to `found`, each once.
template <class Element>
void offerSubtree(std::type_identity_t<Element>& element, Nearest<Element>& found) {
  walk<Element>(element, everyChild, [&found](Element& each, std::span<const Owned> /*below*/) { found.offer(each); });
}

/// Of a build with checks: whether `element` holds `place`, where its kind is one of those made with `makeOwned`,
/// which note their sizes (`noteKindBytes`); true where it is not.
bool holds(const Object& element, const void* place);

}  // namespace heldPlaces

}  // namespace display
