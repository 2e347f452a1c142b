// What a scroll view knows of its content between measures: the way down to what was written, and the art it was
// measured on. Shared by the view's range, its motion and its drawing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

#include "display/placesRoom.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

/// Where a child shows in the view's content, as `childBounds` takes it.
inline Box shownBox(const Object& child) { return child.transform()(child.bounds()); }

/// The way from a child of a view down to the element that the writes since the content was last measured lay in,
/// each step but the last a plain group, whose box is that around its visible children; and at each step the box around
/// the other children where it lies. While writes lie only on it, below its last step, or in the view, the content's
/// box is found again by measuring the last step and joining the boxes kept, step by step, upwards: the same box, to
/// the bit of every edge that a frame reads, as measuring all would find, since a box joins the others' edges as the
/// least and the greatest of them, in whatever order.
///
/// It also keeps, for the places written, the element of the content that each lies in, by the rule that a stage's
/// frame finds them by (display::heldPlaces), or the view itself where none does. That holds
/// while every write since was of a known place, as no child was inserted, taken out or moved, none freed and none
/// made.
class ScrollView::Way {
 public:
  /// Whether every place written is known to lie in the view, on the way, or below its last step: the first step
  /// written, from the view's child down, `depth` for none, and -1 for no.
  int firstWritten(std::span<const void* const> placesWritten, const ScrollView& view) {
    if (!isKept()) return -1;
    // A countdown writes the same places in every frame.
    if (placesWritten.size() == asks_) {
      std::size_t each = 0;
      while (each < asks_ && placesWritten[each] == asked_[each]) ++each;
      if (each == asks_) return answer_;
    }
    return findFirstWritten(placesWritten, view);
  }

  /// Finds the element that each place lies in, and keeps the way to the one that holds them all, if that lies below
  /// the view: whether there is one.
  bool learn(std::span<const void* const> placesWritten, const ScrollView& view) {
    depth_ = asks_ = 0;
    ScratchPlaces<const void*> unknown(placesWritten.size());
    std::size_t unknowns = 0;
    auto findUnknown = [&] {
      unknowns = 0;
      for (const void* place : placesWritten) {
        if (place != &view && !lyingIn(place) &&
            std::find(unknown.data(), unknown.data() + unknowns, place) == unknown.data() + unknowns) {
          unknown[unknowns++] = place;
        }
      }
    };
    findUnknown();
    if (unknowns > 0) {
      // Where they would not all fit in room for as many as were written, or kPlaces, those found before are
      // forgotten: the room grows no larger than the most places a frame wrote.
      const std::size_t fits = std::max(kPlaces, placesWritten.size());
      if (found_ + unknowns > fits) {
        found_ = 0;
        findUnknown();
      }
      if (places_.size() < found_ + unknowns) {
        places_.resize(std::min(std::max(2 * places_.size(), found_ + unknowns), fits));
        in_.resize(places_.size());
      }
      ScratchPlaces<const Object*> nearest(unknowns);
      std::fill_n(nearest.data(), unknowns, nullptr);
      findNearest(view, unknown.first(unknowns), nearest.first(unknowns));
      for (std::size_t each = 0; each < unknowns; ++each) {
        places_[found_] = unknown[each];
        in_[found_++] = nearest[each];
      }
    }
    // The element that holds every one written, if it lies below the view.
    const Object* holder = nullptr;
    std::size_t holderDepth = 0;
    for (const void* place : placesWritten) {
      const Object* in = place == &view ? &view : *lyingIn(place);
      if (!in || in == &view) continue;
      std::size_t depth = depthBelow(*in, view);
      if (depth == 0) return false;
      if (!holder) {
        holder = in, holderDepth = depth;
        continue;
      }
      for (; depth > holderDepth; --depth) in = in->parent();
      for (; holderDepth > depth; --holderDepth) holder = holder->parent();
      for (; in != holder; --holderDepth) in = in->parent(), holder = holder->parent();
      if (holder == &view) return false;
    }
    if (!holder) return false;
    isMeasured_ = false;
    // The steps down to it, as far as each above the last is a plain group and there are not too many.
    depth_ = std::min(holderDepth, kDeepest);
    for (std::size_t step = holderDepth; step-- > 0; holder = holder->parent()) {
      if (step < kDeepest) steps_[step] = holder;
    }
    for (std::size_t step = 0; step + 1 < depth_; ++step) {
      if (typeid(*steps_[step]) != typeid(Group)) depth_ = step + 1;
    }
    // The boxes of the other children at each step below the view's, which the view measures itself.
    for (std::size_t step = 1; step < depth_; ++step) {
      Box box;
      for (const Owned& child : steps_[step - 1]->asGroup()->children()) {
        if (child.get() != steps_[step] && child->isVisible) box = box.joined(shownBox(*child));
      }
      others_[step] = box;
    }
    return true;
  }

  /// Whether the view's child on the way shows as it did when last measured, known without measuring: every place
  /// written since lies in the view, or is where its last step notes a text that keeps its size, none of whose writes
  /// since it was measured may have changed it (Object::sizeKeepingWrites). Only this view measures that step so: a
  /// view further out meets this one on its way, which is no plain group.
  bool keepsItsSize(std::span<const void* const> placesWritten, const ScrollView& view) const {
    if (!isMeasured_) return false;
    const Object::SizeKeepingWrites last = steps_[depth_ - 1]->sizeKeepingWrites();
    return last.place && last.isAsMeasured &&
           std::ranges::all_of(placesWritten, [&](const void* place) { return place == last.place || place == &view; });
  }
  /// The same, where every place is the text's, none the view's, and, with `isAsCompared`, each text set since a frame
  /// last compared it was taken in place too.
  bool keepsItsSize(std::span<const void* const> placesWritten, bool isAsCompared) const {
    if (!isMeasured_) return false;
    const Object::SizeKeepingWrites last = steps_[depth_ - 1]->sizeKeepingWrites();
    return last.place && last.isAsMeasured && (!isAsCompared || last.isAsCompared) &&
           std::ranges::all_of(placesWritten, [&](const void* place) { return place == last.place; });
  }

  void forget() { depth_ = found_ = asks_ = 0; }
  bool isKept() const { return depth_ > 0; }
  const Object& first() const { return *steps_[0]; }

  /// Where the view's child on the way shows in the content, its last step measured anew, as `childBounds` and
  /// `Group::bounds` would find it, where none of the steps above `firstWritten` was written since the last call. A
  /// step that shows where it showed then, with none above it written, leaves those above where they were.
  /// Sets `isAsBefore` where the view's child shows as it did.
  Box reached(std::size_t firstWritten, bool& isAsBefore) {
    const Object& last = *steps_[depth_ - 1];
    Box shown = last.isVisible ? shownBox(last) : Box();
    last.noteSizeMeasured();
    isAsBefore = false;
    for (std::size_t step = depth_ - 1;; --step) {
      if (isMeasured_ && firstWritten >= step && isSame(shown, shown_[step])) {
        isAsBefore = true;
        return shown_[0];
      }
      shown_[step] = shown;
      if (step == 0) break;
      const Object& group = *steps_[step - 1];
      const Box children = others_[step].joined(shown);
      shown = group.isVisible ? group.transform()(Transform::shift(group.asGroup()->childOrigin())(children)) : Box();
    }
    isMeasured_ = true;
    return shown_[0];
  }

  /// Around the view's other children, and which of them reaches farthest along each axis; and the index of the first
  /// step among the view's children.
  Box besides;
  std::size_t besidesFarthest[2] = {}, firstIndex = 0;

 private:
  static constexpr std::size_t kDeepest = 8, kPlaces = std::size_t{2} * writes::kKnown;

  /// As `firstWritten`, for places other than those it was last asked about.
  [[gnu::noinline]] int findFirstWritten(std::span<const void* const> placesWritten, const ScrollView& view) {
    std::size_t first = depth_;
    for (const void* place : placesWritten) {
      if (place == &view) continue;
      const Object* const* in = lyingIn(place);
      if (!in) return -1;
      if (!*in || *in == &view) continue;
      const std::size_t step = stepOf(**in);
      if (step == depth_) return -1;
      first = std::min(first, step);
    }
    asks_ = placesWritten.size();
    if (asked_.size() < asks_) asked_.resize(std::max(asks_, kPlaces));
    std::copy(placesWritten.begin(), placesWritten.end(), asked_.begin());
    answer_ = static_cast<int>(first);
    return answer_;
  }

  /// How many steps `element` lies below `view`: 0 where it doesn't.
  static std::size_t depthBelow(const Object& element, const ScrollView& view) {
    std::size_t depth = 0;
    for (const Object* at = &element; at != &view; at = at->parent(), ++depth) {
      if (!at) return 0;
    }
    return depth;
  }

  const Object* const* lyingIn(const void* place) const {
    const auto* const first = places_.data();
    const auto* at = std::find(first, first + found_, place);
    return at == first + found_ ? nullptr : &in_[static_cast<std::size_t>(at - first)];
  }

  /// The step that `element` is, or lies below the last of: `depth_` for none.
  std::size_t stepOf(const Object& element) const {
    if (&element == steps_[depth_ - 1]) return depth_ - 1;
    const Object* const* end = steps_ + depth_ - 1;
    if (const Object* const* at = std::find(steps_, end, &element); at != end) {
      return static_cast<std::size_t>(at - steps_);
    }
    return element.isWithin(*steps_[depth_ - 1]) ? depth_ - 1 : depth_;
  }

  /// Alike to the bit.
  static bool isSame(Box one, Box other) {
    return std::bit_cast<std::array<std::uint32_t, 4>>(one) == std::bit_cast<std::array<std::uint32_t, 4>>(other);
  }

  /// Of every element from `element` down, shown or not, the one nearest to holding each place.
  static void findNearest(const Object& element, std::span<const void* const> places,
                          std::span<const Object*> nearest) {
    for (std::size_t each = 0; each < places.size(); ++each) {
      if (heldPlaces::isNearer(&element, places[each], nearest[each])) nearest[each] = &element;
    }
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) findNearest(*child, places, nearest);
    }
  }

  /// Room for them, made as the way first learns where places lie, and grown with the writes of a frame.
  std::vector<const void*> places_;
  std::vector<const Object*> in_;
  std::size_t found_ = 0;
  const Object* steps_[kDeepest] = {};
  Box others_[kDeepest];
  /// Where each step showed when the way was last measured, if it was since it was learned.
  Box shown_[kDeepest];
  bool isMeasured_ = false;
  /// The places that `firstWritten` last found on the way, and what it gave.
  std::vector<const void*> asked_;
  std::size_t asks_ = 0;
  int answer_ = -1;
  std::size_t depth_ = 0;
};

}  // namespace display
