// What a scroll view knows of its content between measures: the way down to what was written, and the art it was
// measured on. Shared by the view's range, its motion and its drawing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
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
/// Where the last step is a plain group too, it keeps the box of each of its children, and those of a plain group
/// child's own, and measures again only what a place written since may have moved or sized (`measureLast`): the boxes
/// of the others, joined again, are what measuring them would join.
///
/// It also keeps, for the places written, the element of the content that each lies in, by the rule that a stage's
/// frame finds them by (display::heldPlaces), or the view itself where none does, and where that lies among the boxes
/// kept. That holds while every write since was of a known place, as no child was inserted, taken out or moved,
/// none freed and none made.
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
    areBoxesKept_ = false;
    ScratchPlaces<const void*> unknown(placesWritten.size());
    std::size_t unknowns = 0;
    auto findUnknown = [&] {
      unknowns = 0;
      for (const void* place : placesWritten) {
        if (place != &view && !lyingIn(place)) unknown[unknowns++] = place;
      }
      // Each once, in the order of their addresses, however many were written.
      std::sort(unknown.data(), unknown.data() + unknowns, std::less<>());
      unknowns = static_cast<std::size_t>(std::unique(unknown.data(), unknown.data() + unknowns) - unknown.data());
    };
    findUnknown();
    if (unknowns > 0) {
      // Where they would not all fit in room for as many as were written, or kPlaces, those found before are
      // forgotten: the room grows no larger than the most places a frame wrote.
      const std::size_t fits = std::max(kPlaces, placesWritten.size());
      if (found_ + unknowns > fits) {
        forgetPlaces();
        findUnknown();
      }
      if (places_.size() < found_ + unknowns) {
        places_.resize(std::min(std::max(2 * places_.size(), found_ + unknowns), fits));
        in_.resize(places_.size());
        sizes_.resize(places_.size());
        lying_.resize(places_.size());
      }
      ScratchPlaces<const Object*> nearest(unknowns);
      std::fill_n(nearest.data(), unknowns, nullptr);
      findNearest(view, unknown.first(unknowns), nearest.first(unknowns));
      for (std::size_t each = 0; each < unknowns; ++each) {
        places_[found_] = unknown[each];
        sizes_[found_] = sizesOf(unknown[each], nearest[each], view);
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
    touches_.clear();
    texts_.clear();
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
    // Where each place lies among the children of the last step, and theirs, where that is a plain group.
    lasts_.clear();
    children_.clear();
    const Object& last = *steps_[depth_ - 1];
    if (typeid(last) == typeid(Group)) {
      for (const Owned& owned : last.asGroup()->children()) {
        const Object& child = *owned;
        children_.push_back(static_cast<std::uint32_t>(lasts_.size()));
        lasts_.emplace_back().element = &child;
        if (typeid(child) != typeid(Group)) continue;
        for (const Owned& inner : child.asGroup()->children()) {
          Kept& kept = lasts_.emplace_back();
          kept.element = inner.get(), kept.isInner = 1, kept.owner = children_.back();
        }
        lasts_[children_.back()].inners = static_cast<std::uint32_t>(lasts_.size()) - children_.back() - 1;
      }
    }
    indexLasts();
    for (std::size_t each = 0; each < found_; ++each) lying_[each] = lyingAmongLasts(in_[each], last);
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

  /// Whether none of the places written, each found where it lies, can have moved or sized a child of the view: each
  /// is the view's, or one that sizes nothing (`Sizes::nothing`), or a text whose size is as the view last measured it
  /// (`noteTextsMeasured`). Where `firstWritten` has just given a step for them, it knows already which may.
  bool leavesBounds(std::span<const void* const> placesWritten, const ScrollView& view, bool isOnWay) const {
    if (isOnWay) {
      return touches_.empty() && std::ranges::all_of(texts_, [](const Touch& text) { return text.isAsMeasured(); });
    }
    return std::ranges::all_of(placesWritten, [&](const void* place) {
      if (place == &view) return true;
      const Object* const* in = lyingIn(place);
      if (!in) return false;
      const Sizes sizes = sizes_[static_cast<std::size_t>(in - in_.data())];
      return sizes == Sizes::nothing || (sizes == Sizes::text && (*in)->sizeKeepingWrites().isAsMeasured);
    });
  }
  /// Notes the texts written as measured, as the view has just measured all its content.
  void noteTextsMeasured(std::span<const void* const> placesWritten, const ScrollView& view) const {
    for (const void* place : placesWritten) {
      const Object* const* in = place == &view ? nullptr : lyingIn(place);
      if (in && sizes_[static_cast<std::size_t>(in - in_.data())] == Sizes::text) (*in)->noteSizeMeasured();
    }
  }

  void forget() {
    depth_ = asks_ = 0;
    forgetPlaces();
    areBoxesKept_ = false;
  }
  bool isKept() const { return depth_ > 0; }
  const Object& first() const { return *steps_[0]; }

  /// Where the view's child on the way shows in the content, its last step measured anew, as `childBounds` and
  /// `Group::bounds` would find it, where none of the steps above `firstWritten` was written since the last call. A
  /// step that shows where it showed then, with none above it written, leaves those above where they were.
  /// Sets `isAsBefore` where the view's child shows as it did.
  Box reached(std::size_t firstWritten, bool& isAsBefore) {
    const Object& last = *steps_[depth_ - 1];
    Box shown = measureLast(last);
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
    // The places that may size something are gathered anew: till they are all found on the way, no answer is kept.
    touches_.clear();
    texts_.clear();
    asks_ = 0;
    answer_ = -1;
    for (const void* place : placesWritten) {
      if (place == &view) continue;
      const Object* const* in = lyingIn(place);
      if (!in) return -1;
      const auto at = static_cast<std::size_t>(in - in_.data());
      if (const Sizes sizes = sizes_[at]; sizes != Sizes::nothing) {
        // A move is one of the element's own that is kept, or else it may size anything in the one kept.
        const Lying lying = lying_[at];
        const bool isMove = sizes == Sizes::moves && lying.isOwn;
        (sizes == Sizes::text ? texts_ : touches_).push_back({lying.at, lying.inner, isMove, *in});
      }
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

  /// Where the last step shows, as `shownBox` finds it. Of a plain group whose children's boxes it keeps, it measures
  /// again only what a place written since may have moved or sized, once each: a child, or one of a plain group
  /// child's, that lies where the place is; where the place is one of its own that only moves it, it places the box
  /// it keeps of its bounds anew, and joins those of a plain group's children where one of them changed.
  Box measureLast(const Object& last) {
    if (lasts_.empty()) return last.isVisible ? shownBox(last) : Box();
    // Hidden, it measures nothing, and the boxes kept are no longer known to hold.
    if (!last.isVisible) {
      areBoxesKept_ = false;
      return {};
    }
    if (!areBoxesKept_) {
      for (const std::uint32_t at : children_) measureWhole(at);
      areBoxesKept_ = true;
      joinAll(kNowhere);
    } else {
      ++rounds_;
      taken_.clear();
      // What each place needs of the one kept where it lies, and so of the child above that: a text only where it
      // may have changed its size, noted as measured in this round.
      for (const Touch& text : texts_) {
        if (text.at == kNowhere || text.isAsMeasured()) continue;
        text.in->noteSizeMeasured();
        need(text, kMeasure);
      }
      for (const Touch& touch : touches_) {
        if (touch.at != kNowhere) need(touch, touch.isMove ? kPlace : kMeasure);
      }
      // Then the children, each once, each of a plain group's own that changed joined again; the box around all but
      // the hot one follows each other that shows otherwise, where that is sure, and else all are joined again.
      std::uint32_t changed = kNowhere, changes = 0;
      bool isSure = true;
      for (const std::uint32_t at : taken_) {
        const Box before = lasts_[at].shown;
        if (!settleChild(at)) continue;
        changed = at, ++changes;
        if (isSure && at != hot_) isSure = rejoined(besidesHot_, before, lasts_[at].shown);
      }
      if (!isSure) {
        joinAll(changes == 1 ? changed : kNowhere);
      } else if (changes > 0) {
        joined_ = hot_ == kNowhere ? besidesHot_ : besidesHot_.joined(lasts_[hot_].shown);
      }
    }
    return last.transform()(Transform::shift(last.asGroup()->childOrigin())(joined_));
  }

  /// A place written that may move or size something: where it lies among those kept, whether it only moves the one
  /// kept there, and the element it lies in.
  struct Touch {
    std::uint32_t at, inner;
    bool isMove;
    const Object* in;
    bool isAsMeasured() const { return in->sizeKeepingWrites().isAsMeasured; }
  };
  /// Where a child of the last step, or of one of them, is and lies, by the rule that `Group::childBounds` finds it
  /// by: its bounds in its own coordinates, and the box around them where it shows, none where it is hidden.
  struct Kept {
    const Object* element = nullptr;
    Box bounds, shown;
    std::uint64_t round = 0;
    std::uint8_t needs = 0;
    std::uint8_t isInner = 0;
    /// Of a child of the last step, how many of its own follow it; of one of those, where the child is.
    std::uint32_t inners = 0, owner = 0;
    /// Of a plain group, the one of its own that alone changed in this round, if one did; the one that alone changed
    /// when it was last joined, if one did, and the box around the others.
    std::uint32_t changed = kNowhere, hot = kNowhere;
    Box others;
  };
  static constexpr std::uint8_t kPlace = 1, kJoin = 2, kMeasure = 4, kDone = 8;
  static constexpr std::uint32_t kNowhere = UINT32_MAX;
  /// The child of the last step kept at `at`, its needs begun anew where this round hadn't taken it yet.
  Kept& take(std::uint32_t at) {
    Kept& kept = lasts_[at];
    if (kept.round != rounds_) {
      kept.round = rounds_, kept.needs = 0;
      taken_.push_back(at);
    }
    return kept;
  }
  /// Notes what `touch` needs of the child of the last step it lies in; one of the child's own is measured or placed
  /// at once, where it wasn't so in this round, and the child is to join its own again where it shows otherwise.
  [[gnu::always_inline]] void need(const Touch& touch, std::uint8_t needs) {
    Kept& child = take(touch.at);
    if (touch.inner == kNowhere) {
      child.needs |= needs;
      return;
    }
    Kept& inner = lasts_[touch.inner];
    if (inner.round != rounds_) {
      inner.round = rounds_, inner.needs = 0;
    } else if ((inner.needs & kMeasure) != 0 || inner.needs == needs) {
      return;
    }
    inner.needs |= needs;
    const Box before = inner.shown;
    needs == kMeasure ? measure(inner) : place(inner);
    if (isSame(before, inner.shown)) return;
    child.changed = (child.needs & kJoin) == 0 ? touch.inner : kNowhere;
    child.needs |= kJoin;
  }
  /// Measures or places a child of the last step as it needs, once in a round, joining its own again where one of them
  /// changed: whether it shows otherwise than it did.
  bool settleChild(std::size_t at) {
    Kept& kept = lasts_[at];
    if ((kept.needs & (kPlace | kMeasure | kJoin)) == 0) return false;
    const Box before = kept.shown;
    if ((kept.needs & kMeasure) != 0) {
      measureWhole(at);
    } else {
      if ((kept.needs & kJoin) != 0) kept.bounds = joinAgain(at);
      place(kept);
    }
    kept.needs = kDone;
    return !isSame(before, kept.shown);
  }
  static void place(Kept& kept) {
    kept.shown = kept.element->isVisible ? kept.element->transform()(kept.bounds) : Box();
  }
  static void measure(Kept& kept) {
    kept.bounds = kept.element->bounds();
    place(kept);
  }
  /// Measures the child kept at `at` and, where it is a plain group, each of its children.
  void measureWhole(std::size_t at) {
    Kept& kept = lasts_[at];
    if (kept.inners > 0) {
      for (std::size_t inner = at + 1; inner <= at + kept.inners; ++inner) measure(lasts_[inner]);
      kept.hot = kNowhere;
      kept.bounds = joinInner(at, kNowhere);
      place(kept);
    } else {
      measure(kept);
    }
  }
  /// The bounds of the plain group kept at `at`, from those kept of its children; or, but for the one at `apart`, the
  /// box around the others.
  Box joinInner(std::size_t at, std::uint32_t apart) const {
    Box all;
    for (std::size_t inner = at + 1; inner <= at + lasts_[at].inners; ++inner) {
      if (inner != apart) all = all.joined(lasts_[inner].shown);
    }
    return apart == kNowhere ? Transform::shift(lasts_[at].element->asGroup()->childOrigin())(all) : all;
  }
  /// The same, where some of them changed: where one alone did, the box around the others is kept, so that while
  /// that one alone changes, it is joined to it alone.
  Box joinAgain(std::size_t at) {
    Kept& kept = lasts_[at];
    if (kept.changed == kNowhere) {
      kept.hot = kNowhere;
      return joinInner(at, kNowhere);
    }
    if (kept.changed != kept.hot) {
      kept.hot = kept.changed;
      kept.others = joinInner(at, kept.hot);
    }
    return Transform::shift(kept.element->asGroup()->childOrigin())(kept.others.joined(lasts_[kept.hot].shown));
  }

  /// Joins the children's boxes anew, keeping apart the one at `hot`, if any, which alone changed: while it alone
  /// changes, it is joined to the box around the others.
  void joinAll(std::uint32_t hot) {
    hot_ = hot;
    besidesHot_ = Box();
    for (const std::uint32_t at : children_) {
      if (at != hot) besidesHot_ = besidesHot_.joined(lasts_[at].shown);
    }
    joined_ = hot == kNowhere ? besidesHot_ : besidesHot_.joined(lasts_[hot].shown);
  }
  /// The box around others' boxes, `all`, where one of them was `before` and is `now`, known from it alone where that
  /// is sure: on each edge, one that `now` passes is its own, as no other reached as far, and one that both lie
  /// within stays, as another reaches it. Whether it was sure, and `all` is the new box. Where a box was or is empty,
  /// which a join leaves out, it is not.
  [[gnu::always_inline]] static bool rejoined(Box& all, Box before, Box now) {
    if (all.isEmpty() || before.isEmpty() || now.isEmpty()) return false;
    const bool isSure = (now.left < all.left || (all.left < before.left && all.left < now.left)) &&
                        (now.top < all.top || (all.top < before.top && all.top < now.top)) &&
                        (now.right > all.right || (all.right > before.right && all.right > now.right)) &&
                        (now.bottom > all.bottom || (all.bottom > before.bottom && all.bottom > now.bottom));
    if (isSure) all = all.joined(now);
    return isSure;
  }

  /// Where a place that lies in `element` lies among those kept: the child of the last step, and the one of its
  /// children, that it is or lies within, and whether it is the one kept there itself.
  struct Lying {
    std::uint32_t at = kNowhere, inner = kNowhere;
    bool isOwn = false;
  };
  Lying lyingAmongLasts(const Object* element, const Object& last) const {
    if (lasts_.empty() || !element || element == &last) return {};
    const Object *child = element, *below = nullptr;
    while (child && child->parent() != &last) below = child, child = child->parent();
    if (!child) return {};
    Lying lying;
    if (!byElement_.empty()) {
      // Among many, each is found by its address: the one below the child, if kept, is one of the child's own.
      lying.at = keptIndexOf(child);
      if (below && lying.at != kNowhere) lying.inner = keptIndexOf(below);
    } else {
      for (const std::uint32_t at : children_) {
        if (lasts_[at].element != child) continue;
        lying.at = at;
        for (std::uint32_t inner = at + 1; inner <= at + lasts_[at].inners; ++inner) {
          if (lasts_[inner].element == below) lying.inner = inner;
        }
        break;
      }
    }
    // Below a child that isn't a plain group, only the child is kept.
    lying.isOwn = element == (lying.inner != kNowhere ? below : child);
    return lying;
  }

  /// Where more children of the last step are kept than a walk over them finds a place among at once, the index of
  /// each of those kept, children and theirs, in the slot that its address leads to or one after it (`byElement_`).
  void indexLasts() {
    byElement_.clear();
    if (children_.size() <= kWalkedMost) return;
    std::size_t slots = 64;
    while (slots < 2 * lasts_.size()) slots *= 2;
    byElement_.assign(slots, kNowhere);
    for (std::size_t at = 0; at < lasts_.size(); ++at) {
      std::size_t slot = slotOf(lasts_[at].element, slots - 1);
      while (byElement_[slot] != kNowhere) slot = (slot + 1) & (slots - 1);
      byElement_[slot] = static_cast<std::uint32_t>(at);
    }
  }
  std::uint32_t keptIndexOf(const Object* element) const {
    const std::size_t mask = byElement_.size() - 1;
    for (std::size_t slot = slotOf(element, mask);; slot = (slot + 1) & mask) {
      const std::uint32_t at = byElement_[slot];
      if (at == kNowhere || lasts_[at].element == element) return at;
    }
  }

  /// What a place written may size in the view's content: nothing, where it lies in none of its elements, or is the
  /// alpha of the one it lies in, which no box reads; the text of an element that the view itself measures, not one
  /// within a view inside it, which measures its own; a field of the element's place, turn or scale, which moves its
  /// bounds as they are; or anything.
  enum class Sizes : std::uint8_t { anything, nothing, text, moves };
  static Sizes sizesOf(const void* place, const Object* in, const ScrollView& view) {
    if (!in || in == &view || place == &in->alpha) return Sizes::nothing;
    if (place == &in->x || place == &in->y || place == &in->xScale || place == &in->yScale || place == &in->rotation) {
      return Sizes::moves;
    }
    if (in->sizeKeepingWrites().place != place) return Sizes::anything;
    const Object* at = in->parent();
    while (at && at != &view && !dynamic_cast<const ScrollView*>(at)) at = at->parent();
    return at == &view ? Sizes::text : Sizes::anything;
  }

  /// How many steps `element` lies below `view`: 0 where it doesn't.
  static std::size_t depthBelow(const Object& element, const ScrollView& view) {
    std::size_t depth = 0;
    for (const Object* at = &element; at != &view; at = at->parent(), ++depth) {
      if (!at) return 0;
    }
    return depth;
  }

  /// The element that `place` was found in, null where it is none of those found: among a few places, by a walk over
  /// them; among more, in `byPlace_`, so that a frame that asks of each of many places finds each in a step or two.
  const Object* const* lyingIn(const void* place) const {
    const auto* const first = places_.data();
    if (found_ <= kWalkedMost) {
      const auto* at = std::find(first, first + found_, place);
      return at == first + found_ ? nullptr : &in_[static_cast<std::size_t>(at - first)];
    }
    if (indexed_ < found_) indexPlaces();
    const std::size_t mask = byPlace_.size() - 1;
    for (std::size_t slot = slotOf(place, mask);; slot = (slot + 1) & mask) {
      const std::uint32_t at = byPlace_[slot];
      if (at == kNoPlace) return nullptr;
      if (places_[at] == place) return &in_[at];
    }
  }
  static constexpr std::size_t kWalkedMost = 32;
  static constexpr std::uint32_t kNoPlace = UINT32_MAX;
  static std::size_t slotOf(const void* place, std::size_t mask) {
    return (reinterpret_cast<std::uintptr_t>(place) >> 2U) * 0x9E3779B97F4A7C15ULL >> 24U & mask;
  }
  /// Puts the places found since the last call in `byPlace_`, at most half of whose slots are taken, made anew where
  /// it is too small or the places were forgotten since.
  void indexPlaces() const {
    if (indexed_ == 0 || byPlace_.size() < 2 * found_) {
      std::size_t slots = 64;
      while (slots < 2 * found_) slots *= 2;
      byPlace_.assign(std::max(slots, byPlace_.size()), kNoPlace);
      indexed_ = 0;
    }
    const std::size_t mask = byPlace_.size() - 1;
    for (; indexed_ < found_; ++indexed_) {
      std::size_t slot = slotOf(places_[indexed_], mask);
      while (byPlace_[slot] != kNoPlace) slot = (slot + 1) & mask;
      byPlace_[slot] = static_cast<std::uint32_t>(indexed_);
    }
  }
  void forgetPlaces() { found_ = indexed_ = 0; }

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

  /// Of every element from `element` down, shown or not, the one nearest to holding each place, in one walk.
  static void findNearest(const Object& element, std::span<const void* const> places,
                          std::span<const Object*> nearest) {
    heldPlaces::Nearest<const Object> found(places);
    heldPlaces::offerSubtree(element, found);
    found.finish();
    for (std::size_t each = 0; each < places.size(); ++each) nearest[each] = found.of(each);
  }

  /// Room for them, made as the way first learns where places lie, and grown with the writes of a frame.
  std::vector<const void*> places_;
  std::vector<const Object*> in_;
  std::vector<Sizes> sizes_;
  std::vector<Lying> lying_;
  std::size_t found_ = 0;
  /// Of lyingIn: the index of each of the first `indexed_` places among those found, or kNoPlace, in the slot that its
  /// address leads to or one after it.
  mutable std::vector<std::uint32_t> byPlace_;
  mutable std::size_t indexed_ = 0;
  const Object* steps_[kDeepest] = {};
  Box others_[kDeepest];
  /// Where each step showed when the way was last measured, if it was since it was learned.
  Box shown_[kDeepest];
  bool isMeasured_ = false;
  /// The places that `firstWritten` last found on the way, and what it gave.
  std::vector<const void*> asked_;
  std::size_t asks_ = 0;
  int answer_ = -1;
  /// Of them, each that may move or size something, texts apart (Touch).
  std::vector<Touch> touches_, texts_;
  /// Where the last step is a plain group, each of its children kept, each followed by its own where it is a plain
  /// group too; their boxes while `areBoxesKept_`; and the rounds of `measureLast`.
  std::vector<Kept> lasts_;
  std::vector<std::uint32_t> children_, taken_, byElement_;
  /// The box around the children's, as `Group::childBounds` joins them; the one around all but the hot one, if any.
  Box joined_, besidesHot_;
  std::uint32_t hot_ = kNowhere;
  bool areBoxesKept_ = false;
  std::uint64_t rounds_ = 0;
  std::size_t depth_ = 0;
};

}  // namespace display
