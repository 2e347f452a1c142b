#include "display/scrollView.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

#include "display/canvas.hpp"
#include "display/frames.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/resources.hpp"

namespace display {

ScrollView::ScrollView(const ScrollViewOptions& options)
    : topPadding(within(options.topPadding.value())),
      bottomPadding(within(options.bottomPadding.value())),
      leftPadding(within(options.leftPadding.value())),
      rightPadding(within(options.rightPadding.value())),
      hideBackground(options.hideBackground),
      hideScrollBar(options.hideScrollBar),
      horizontalScrollDisabled(options.horizontalScrollDisabled),
      verticalScrollDisabled(options.verticalScrollDisabled),
      isBounceEnabled(options.isBounceEnabled),
      Friction(options.Friction.valueOr(0.97)) {
  place(options);
  // Its offsets, and a list's rows near its view, are not held in its fields: till its kind says otherwise, as its
  // first child's insertion does, every frame compares it.
  isComparedEachFrame();
  keepsDrawn();
}

namespace {

/// An article and the element's kind and place: `a cusList of "_list" in ...`.
std::string named(const Object& element) {
  std::string_view kind = element.kind();
  return std::string(kind.find_first_of("aeiou") == 0 ? "an " : "a ") + std::string(kind) + placeOf(element);
}

/// Alike in every locale.
std::string textOf(float number) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, number).ptr};
}
std::string textOf(int number) { return std::to_string(number); }
std::string textOf(Num number) { return number.isGiven() ? textOf(number.value()) : "left out"; }
std::string textOf(Insets insets) {
  if (!insets.isGiven) return "left out";
  return "{" + textOf(insets.top) + ", " + textOf(insets.left) + ", " + textOf(insets.bottom) + ", " +
         textOf(insets.right) + "}";
}

template <class Number>
void say(const Object& element, std::string_view field, Number given, Number taken, bool& said) {
  said = true;
  log(named(element) + " takes its " + std::string(field) + " of " + textOf(given) + " as " + textOf(taken));
}

}  // namespace

void sayTaken(const Object& element, std::string_view field, float given, float taken, bool& said) {
  say(element, field, given, taken, said);
}
void sayTaken(const Object& element, std::string_view field, int given, int taken, bool& said) {
  say(element, field, given, taken, said);
}
void sayTaken(const Object& element, std::string_view field, Num given, Num taken, bool& said) {
  say(element, field, given, taken, said);
}
void sayTaken(const Object& element, std::string_view field, Insets given, Insets taken, bool& said) {
  say(element, field, given, taken, said);
}

float ScrollView::frictionWithin(float friction) { return std::isnan(friction) ? 0 : std::clamp(friction, 0.0F, 1.0F); }

ScrollView::Paddings ScrollView::takenPaddings() const {
  return {takenAs("topPadding", topPadding, within(topPadding)),
          takenAs("bottomPadding", bottomPadding, within(bottomPadding)),
          takenAs("leftPadding", leftPadding, within(leftPadding)),
          takenAs("rightPadding", rightPadding, within(rightPadding))};
}

void ScrollView::describeOptions(Inspector& out) const {
  describeScrolling(out);
  out.flag("hideScrollBar", hideScrollBar);
  out.number("Friction", takenAs("Friction", Friction, frictionWithin(Friction)));
}

void ScrollView::describePaddings(Inspector& out) const {
  Paddings by = paddings();
  out.number("topPadding", by.top);
  out.number("bottomPadding", by.bottom);
  out.number("leftPadding", by.left);
  out.number("rightPadding", by.right);
}

void ScrollView::describeScrolling(Inspector& out) const {
  describePaddings(out);
  out.flag("hideBackground", hideBackground);
  out.flag("horizontalScrollDisabled", horizontalScrollDisabled);
  out.flag("verticalScrollDisabled", verticalScrollDisabled);
  out.flag("isBounceEnabled", isBounceEnabled);
}

Vec ScrollView::childOrigin() const {
  Paddings by = paddings();
  return ownBox().corner() +
         Vec{by.left - static_cast<float>(scrollOffset(kX)), by.top - static_cast<float>(scrollOffset(kY))};
}

namespace {

/// Where a child shows in the view's content, as `childBounds` takes it.
Box shownBox(const Object& child) { return child.transform()(child.bounds()); }

float reachOf(Box box, Axis axis) { return axis == kX ? box.right : box.bottom; }

/// Whether no write was noted since `writesNoted` gave `since`, as it would say, without taking the writes noted since
/// it was last read.
bool isUnwrittenSince(std::uint64_t since) { return writes::noted == 0 && writes::count == since; }

/// Whether the art in use is what `resourcesGeneration` and `resources().revision()` gave as `generation` and
/// `revision`: where nothing changed since the thread last worked out what it uses, two loads and no call.
bool isArtAsAt(std::uint64_t generation, std::uint64_t revision) {
  const resourcesInUse::Generation& known = resourcesInUse::generation;
  if (known.held && known.seen == resourcesInUse::changes.load(std::memory_order_acquire)) [[likely]] {
    return known.generation == generation && known.held->revision() == revision;
  }
  return resourcesGeneration() == generation && resources().revision() == revision;
}

}  // namespace

/// The way from a child of a view down to the element that the writes since the content was last measured lay in,
/// each step but the last a plain group, whose box is that around its visible children; and at each step the box around
/// the other children where it lies. While writes lie only on it, below its last step, or in the view, the content's
/// box is found again by measuring the last step and joining the boxes kept, step by step, upwards: the same box, to
/// the bit of every edge that a frame reads, as measuring all would find, since a box joins the others' edges as the
/// least and the greatest of them, in whatever order.
///
/// It also keeps, for the places written, the element of the content that each lies in: the one that begins nearest
/// before it, as a stage's frame finds them (Object::markWritten), or the view itself where none does. That holds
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
    const void* unknown[kPlaces];
    std::size_t unknowns = 0;
    auto findUnknown = [&] {
      unknowns = 0;
      for (const void* place : placesWritten) {
        if (place != &view && !lyingIn(place) && std::find(unknown, unknown + unknowns, place) == unknown + unknowns) {
          unknown[unknowns++] = place;
        }
      }
    };
    findUnknown();
    if (unknowns > 0) {
      // Where they would not all fit, those found before are forgotten.
      if (found_ + unknowns > kPlaces) {
        found_ = 0;
        findUnknown();
      }
      const Object* nearest[kPlaces] = {};
      findNearest(view, std::span(unknown, unknowns), std::span(nearest, unknowns));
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
    std::copy(placesWritten.begin(), placesWritten.end(), asked_);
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
    const auto* at = std::find(places_, places_ + found_, place);
    return at == places_ + found_ ? nullptr : &in_[at - places_];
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

  /// Of every element from `element` down, shown or not, the one that begins nearest before each place.
  static void findNearest(const Object& element, std::span<const void* const> places,
                          std::span<const Object*> nearest) {
    const auto begins = reinterpret_cast<std::uintptr_t>(&element);
    for (std::size_t each = 0; each < places.size(); ++each) {
      const auto place = reinterpret_cast<std::uintptr_t>(places[each]);
      if (begins <= place && begins > reinterpret_cast<std::uintptr_t>(nearest[each])) nearest[each] = &element;
    }
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) findNearest(*child, places, nearest);
    }
  }

  const void* places_[kPlaces] = {};
  const Object* in_[kPlaces] = {};
  std::size_t found_ = 0;
  const Object* steps_[kDeepest] = {};
  Box others_[kDeepest];
  /// Where each step showed when the way was last measured, if it was since it was learned.
  Box shown_[kDeepest];
  bool isMeasured_ = false;
  /// The places that `firstWritten` last found on the way, and what it gave.
  const void* asked_[kPlaces] = {};
  std::size_t asks_ = 0;
  int answer_ = -1;
  std::size_t depth_ = 0;
};

ScrollView::~ScrollView() = default;

int ScrollView::writtenSinceMeasured(std::span<const void*> places) const {
  if (!content_.isKept || !content_.isNoted || content_.generation != resourcesGeneration() ||
      content_.revision != resources().revision()) {
    return -1;
  }
  // Where the count has not been read since, as in the frame after the content was measured, the writes since are
  // those noted now.
  if (writes::count == content_.writes) {
    const std::uint8_t noted = writes::noted;
    if (noted > writes::kKnown) return -1;
    std::copy(writes::places, writes::places + noted, places.begin());
    return noted;
  }
  return placesWritten(content_.writes, places);
}

bool ScrollView::isArtAsMeasured() const { return isArtAsAt(content_.generation, content_.revision); }

Box ScrollView::contentBounds() const {
  if (isMeasureCurrent()) {
    content_.writes = writesNoted();
    return content_.bounds;
  }
  const void* places[2 * writes::kKnown];
  const int written = writtenSinceMeasured(places);
  return contentBounds(written, std::span(places, static_cast<std::size_t>(std::max(written, 0))));
}

Box ScrollView::contentBounds(int written, std::span<const void* const> since) const {
  // Every write since was to the view itself, as a scroll is: its content is as it was, and stays so till another.
  if (written >= 0 && std::ranges::all_of(since, [this](const void* place) { return place == this; })) {
    content_.writes = writesNoted();
    return content_.bounds;
  }
  const int firstWritten = written >= 0 && way_ ? way_->firstWritten(since, *this) : -1;
  if (firstWritten < 0) return measureContent(written, since);
  // Only what lies on the way changed: the view's other children are where they were.
  content_.writes = writesNoted();
  const FrameCount& frame = frameInProgress();
  content_.isNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  // A text written as wide as it was, as a countdown's: nothing moved.
  if (way_->keepsItsSize(since, *this)) return content_.bounds;
  bool isAsBefore = false;
  const Box shown = way_->reached(static_cast<std::size_t>(firstWritten), isAsBefore), besides = way_->besides;
  if (isAsBefore) return content_.bounds;
  for (Axis each : {kX, kY}) {
    const bool isFarther = !shown.isEmpty() && (besides.isEmpty() || reachOf(shown, each) > reachOf(besides, each));
    farthest_[each] = isFarther ? way_->firstIndex : way_->besidesFarthest[each];
  }
  content_.bounds = shown.isEmpty() ? besides : besides.joined(shown);
  return content_.bounds;
}

Box ScrollView::measureContent(int written, std::span<const void* const> places) const {
  // Where every write since is known, the way to what they lay in is kept for the next.
  if (written >= 0) {
    if (!way_) way_ = std::make_unique<Way>();
    way_->learn(places, *this);
  } else if (way_) {
    way_->forget();
  }
  const Object* onWay = way_ && way_->isKept() ? &way_->first() : nullptr;
  // As childBounds, noting on the way the child that reaches farthest.
  content_.writes = writesNoted();
  // Where a kind that doesn't note its writes shows, it can't tell whether its content changed. Outside a frame, as
  // a controller scrolls it, what showed is what its last frame found.
  const FrameCount& frame = frameInProgress();
  content_.isNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  content_.generation = resourcesGeneration();
  content_.revision = resources().revision();
  Box all, besides;
  std::size_t besidesFarthest[2] = {};
  auto children = this->children();
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Object& child = *children[index];
    const bool isOnWay = &child == onWay;
    if (isOnWay) way_->firstIndex = index;
    bool isAsBefore = false;
    const Box shown = isOnWay ? way_->reached(0, isAsBefore) : child.isVisible ? shownBox(child) : Box();
    if (shown.isEmpty()) continue;
    for (Axis each : {kX, kY}) {
      if (all.isEmpty() || reachOf(shown, each) > reachOf(all, each)) farthest_[each] = index;
      if (!isOnWay && (besides.isEmpty() || reachOf(shown, each) > reachOf(besides, each))) {
        besidesFarthest[each] = index;
      }
    }
    all = all.joined(shown);
    if (!isOnWay) besides = besides.joined(shown);
  }
  if (onWay) {
    way_->besides = besides;
    std::copy(besidesFarthest, besidesFarthest + 2, way_->besidesFarthest);
  }
  content_.bounds = all;
  content_.isKept = true;
  content_.isSettled = false;
  return all;
}

double ScrollView::contentLength(Axis axis) const { return reachOf(contentBounds(), axis); }

bool ScrollView::rangeReaches(Axis axis, double offset) const {
  const double room = roomAlong(axis);
  // Where every write since the content was measured is known, its box is found again measuring no more than what
  // they lay in.
  const void* places[2 * writes::kKnown];
  if (const int written = writtenSinceMeasured(places); written >= 0) {
    const std::span<const void* const> since(places, static_cast<std::size_t>(written));
    return reachOf(contentBounds(written, since), axis) - room >= offset;
  }
  // Where there were writes since the farthest child last settled it, all of them known, as of a countdown's text, the
  // content is measured whole, learning the way to what they lay in, so that the next frames measure only that.
  const FrameCount& frame = frameInProgress();
  const bool isEveryWriteNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  if (const int written = content_.isSettled && isEveryWriteNoted ? placesWritten(content_.settled, places) : -1;
      written > 0) {
    content_.isSettled = false;
    // What the way knew of where each place lies held only while no write of a place unknown came between.
    if (way_) way_->forget();
    return reachOf(measureContent(written, std::span(places, static_cast<std::size_t>(written))), axis) - room >=
           offset;
  }
  // The content is at least as long as any child reaches, whatever the others do: one that reaches past the offset
  // settles it. An offset at the very end needs the child that reaches farthest, which is why it is asked.
  auto children = this->children();
  if (const std::size_t farthest = farthest_[axis]; farthest < children.size() && children[farthest]->isVisible) {
    const Box shown = shownBox(*children[farthest]);
    if (!shown.isEmpty() && reachOf(shown, axis) - room >= offset) {
      content_.isSettled = true;
      content_.settled = writesNoted();
      return true;
    }
  }
  return contentLength(axis) - room >= offset;
}

bool ScrollView::holds(Axis axis, double offset) const {
  // The range is never below 0, and is 0 along an axis that doesn't scroll.
  if (offset == 0) return true;
  return offset > 0 && scrolls(axis) && rangeReaches(axis, offset);
}

double ScrollView::scrollRange(Axis axis) const {
  return scrolls(axis) ? std::max(0.0, contentLength(axis) - roomAlong(axis)) : 0;
}

void ScrollView::scrollTo(Axis axis, double offset) {
  // An offset kept until the content is measured stays short of where a float would no longer be finite.
  constexpr double kFarthest = 1e18;
  if (!std::isfinite(offset) && !isFinite(offset, axis, "told to scroll to")) return;
  // At rest with nothing written since but its offsets, and let go, it rests where it is taken within the range, as
  // the frame would find it: the frame asks the range no more.
  Motion& moving = motion_ ? *motion_ : motion();
  // So too where all written since is the text at the end of its way, taken in place as a countdown's is, as a frame
  // that writes the countdown before it scrolls finds it.
  const bool wasAtRest = moving.isAtRest && !moving.isHeld && (isUnwrittenSinceRest() || restsWithTextWritten(true));
  isAsked_[axis] = scrolls(axis) && !isContentMeasured();
  // Resting since it found its range, as `scrollTo` leaves it, it takes the range it found then.
  const bool isRangeKept = wasAtRest && moving.rangeSince == moving.restsSince && content_.isNoted &&
                           isArtAsAt(moving.rangeGeneration, moving.rangeRevision);
  if (!isRangeKept) moving.isRangeKnown = {};
  const double range = isAsked_[axis]              ? kFarthest
                       : moving.isRangeKnown[axis] ? moving.knownRange[axis]
                                                   : scrollRange(axis);
  const double taken = std::clamp(offset, 0.0, range);
  moving.axes[axis] = {taken};
  noteWrite(this);
  if (wasAtRest && !isAsked_[axis] && !std::signbit(taken) && writes::noted <= writes::kKnown &&
      movesContentByOffset()) {
    moving.restsSince = writes::count;
    moving.restsNoted = writes::noted;
    // The art that the content was measured on, where it was not found since on other art.
    if (!isRangeKept) moving.rangeGeneration = content_.generation, moving.rangeRevision = content_.revision;
    moving.knownRange[axis] = range;
    moving.isRangeKnown[axis] = true;
    moving.rangeSince = moving.restsSince;
  } else {
    moving.rangeSince = ~std::uint64_t{0};
  }
  scrolledFromOutside();
}

bool ScrollView::takeAskedOffsets() {
  bool moved = false;
  for (Axis axis : {kX, kY}) {
    if (!std::exchange(isAsked_[axis], false)) continue;
    double& offset = scrollAxis(axis).offset;
    const double within = std::clamp(offset, 0.0, scrollRange(axis));
    moved = moved || within != offset;
    offset = within;
  }
  if (moved) noteWrite(this);
  return moved;
}

void ScrollView::scrollToStart() {
  for (Axis axis : {kX, kY}) {
    isAsked_[axis] = false;
    if (motion_) scrollAxis(axis) = {};
  }
  noteWrite(this);
}

bool ScrollView::isCoasting() const {
  constexpr double kNoticeableSpeed = 60;
  return motion_ && std::hypot(motion_->axes[kX].speed, motion_->axes[kY].speed) > kNoticeableSpeed;
}

void ScrollView::drag(Vec by) {
  if (!isFinite(by.x, kX, "dragged by") || !isFinite(by.y, kY, "dragged by")) return;
  if (!motion().isHeld) *motion_ = {{{{scrollOffset(kX)}, {scrollOffset(kY)}}}, true};
  for (Axis axis : {kX, kY}) {
    isAsked_[axis] = false;  // the finger takes over
    if (scrolls(axis)) scrollAxis(axis).drag(-by[axis], limits(axis));
  }
  noteWrite(this);
  scrolledFromOutside();
}

void ScrollView::letGoWhereItIs() {
  for (ScrollAxis& axis : motion().axes) axis.speed = axis.dragged = 0;
  letGo();
}

/// The offsets before time passes, or a range is kept: a frame draws a view that moved.
class ScrollView::OffsetsNow {
 public:
  explicit OffsetsNow(const ScrollView& view) : x_(view.scrollOffset(kX)), y_(view.scrollOffset(kY)) {}
  void noteIfMoved(const ScrollView& view) const {
    // Compared as bits, as a frame draws them.
    if (std::bit_cast<std::uint64_t>(x_) != std::bit_cast<std::uint64_t>(view.scrollOffset(kX)) ||
        std::bit_cast<std::uint64_t>(y_) != std::bit_cast<std::uint64_t>(view.scrollOffset(kY))) {
      noteWrite(&view);
    }
  }

 private:
  double x_, y_;
};

class ScrollView::AxisContent final : public ScrollAxis::Content {
 public:
  /// `notHeld` is an offset that the view was asked about just before, and doesn't hold: it is not asked again.
  AxisContent(const ScrollView& view, Axis axis, std::optional<double> notHeld = std::nullopt)
      : view_(view), axis_(axis), notHeld_(notHeld) {}
  bool holds(double offset) const override { return offset != notHeld_ && view_.holds(axis_, offset); }
  ScrollAxis::Limits limits() const override { return view_.limits(axis_); }

 private:
  const ScrollView& view_;
  Axis axis_;
  std::optional<double> notHeld_;
};

void ScrollView::keepWithinReach() {
  if (!motion_) return;
  const float friction = takenAs("Friction", Friction, frictionWithin(Friction));
  const OffsetsNow before(*this);
  for (Axis axis : {kX, kY}) {
    if (!isAsked_[axis]) scrollAxis(axis).update(0, motion_->isHeld, friction, AxisContent(*this, axis));
  }
  before.noteIfMoved(*this);
}

void ScrollView::childrenChanged() {
  // A view whose content moves by its offset draws from its fields and its offsets, every change of which it notes
  // where it lies: a frame that compares only what was written leaves it be. A list places its rows near its view as
  // it scrolls, and is compared in every frame.
  isComparedEachFrame(!movesContentByOffset());
}

[[gnu::always_inline]] inline bool ScrollView::restsWithTextWritten(bool isAsCompared) const {
  // At rest, the content measured as it rested, and all written since the text at the end of the way to what was
  // written then, taken in place as wide as it was, as a countdown's: the range is as it was, and holds the offsets.
  // So too where `scrollTo` left it at rest, its offsets taken within that range, and the text written after them.
  if (!motion_->isAtRest || writes::count != motion_->restsSince || writes::noted <= motion_->restsNoted ||
      writes::noted > writes::kKnown || content_.writes != motion_->restsSince || !content_.isKept ||
      !content_.isNoted || !way_ || !way_->isKept()) {
    return false;
  }
  const std::span<const void* const> since(writes::places + motion_->restsNoted, writes::places + writes::noted);
  return way_->keepsItsSize(since, isAsCompared);
}

bool ScrollView::restWhereScrolled(std::uint64_t generation, std::uint64_t revision) {
  // As `coast` finds it in a frame that noted every write, where nothing but its offsets was written since, or after
  // them the text at the end of its way, each set taken in place since a frame compared it, as a countdown's, its
  // content measured on the art in use.
  if (!motion_ || !motion_->isAtRest || motion_->isHeld || motion_->restsNoted == 0 || isAsked_[kX] || isAsked_[kY] ||
      !(isUnwrittenSinceRest() ||
        (restsWithTextWritten(true) && content_.generation == generation && content_.revision == revision))) {
    return false;
  }
  restAsScrolled();
  return true;
}

void ScrollView::update(float seconds) {
  const FrameCount& frame = frameInProgress();
  // Quiet where the next frame would find it as it is: let go and at rest before its coast and after, with no offset
  // asked for that waits for a measure, or left at rest by `scrollTo` and resting so now, as a view that goes to and
  // fro: the next frame passes over its update where only `scrollTo` writes it again (`restWhereScrolled`). A kind of
  // its own, as a list, was found otherwise already.
  const bool wasAtRest = !motion_ || (motion_->isAtRest && !motion_->isHeld && motion_->restsNoted == 0);
  const bool restsAsScrolled = coast(seconds);
  if (frame.now == 0) {
    Group::update(seconds);
    return;
  }
  if (!((wasAtRest || restsAsScrolled) && (!motion_ || (motion_->isAtRest && !motion_->isHeld)) && !isAsked_[kX] &&
        !isAsked_[kY])) {
    noteNotQuiet();
  }
  // A frame passes time only to the children that do something in `update`, as a group's does: where none does, as
  // in a map of pictures and texts, it is not asked.
  if (std::ranges::any_of(children(), [](const Owned& child) { return child->isVisible && child->isUpdated(); })) {
    Group::update(seconds);
  }
}

bool ScrollView::coast(float seconds) {
  const FrameCount& frame = frameInProgress();
  // An offset asked for stands still till the content is measured, which would take it back within a range of 0.
  if (!motion_) {
    if (frame.now != 0) content_.wasEveryWriteNoted = frame.isEveryWriteNoted;
    return false;
  }
  // At rest with nothing written since, where its content is all of kinds that note their writes, it would find its
  // content and offsets as they were: nothing to measure. The writes noted since are left untaken, so that the
  // content's measure finds them where they were noted. Its speeds are none, so that a frame it missed has nothing to
  // stop. (Outside a frame, `isEveryWriteNoted` is false.)
  if (frame.isEveryWriteNoted && motion_->isAtRest && isUnwrittenSince(motion_->restsSince)) {
    content_.wasEveryWriteNoted = true;
    return false;
  }
  // A view that missed frames, hidden or out of the tree, comes back at rest: a fling doesn't wait for it. It missed
  // the frame that its stage made before if it was brought up to date in none since. One that was, on another stage
  // (a new stage that takes its tree over between two frames, or one that showed it for a while), coasts on.
  if (frame.now != 0) {
    if (motion_->lastFrame != 0 && motion_->lastFrame < frame.before) {
      for (ScrollAxis& axis : motion_->axes) axis.speed = 0;
    }
    motion_->lastFrame = frame.now;
    content_.wasEveryWriteNoted = frame.isEveryWriteNoted;
  }
  // Left at rest by `scrollTo`, nothing but its offsets written since, it rests where it was taken.
  if (motion_->isAtRest && motion_->restsNoted != 0 && isUnwrittenSinceRest() && frame.isEveryWriteNoted) {
    restAsScrolled();
    return true;
  }
  if (frame.isEveryWriteNoted && restsWithTextWritten(false) && isArtAsMeasured()) {
    restAsScrolled();
    return true;
  }
  coastOn(seconds);
  return false;
}

void ScrollView::restAsScrolled() {
  // It takes its offsets' writes: where it measured the content as it was scrolled, the box measured holds past them,
  // for the next frames.
  const bool isMeasured = content_.writes == motion_->restsSince;
  const std::uint64_t since = motion_->restsSince;
  motion_->restsSince = writesNoted();
  motion_->restsNoted = 0;
  if (isMeasured) content_.writes = motion_->restsSince;
  // So does the range that `scrollTo` found, where it found it in the rest that ends.
  if (motion_->rangeSince == since) motion_->rangeSince = motion_->restsSince;
  // Where it was compared as it rested, its drawn state is known from the one kept then (`movedState`).
  motion_->movedFrom = since;
  motion_->movedTo = motion_->restsSince;
}

void ScrollView::coastOn(float seconds) {
  // Let go and with no speed, an offset stays as it is to the bit, -0 aside, which an update makes 0: where the range
  // still holds it, that axis is at rest, and nothing else need be asked. Where it doesn't, the update takes it back.
  bool isStill[2], rests[2];
  auto settle = [&](Axis axis) {
    const ScrollAxis& along = motion_->axes[axis];
    isStill[axis] = !motion_->isHeld && std::bit_cast<std::uint64_t>(along.speed) == 0 && !std::signbit(along.offset);
    rests[axis] = !isAsked_[axis] && isStill[axis] && (along.offset == 0 || holds(axis, along.offset));
  };
  settle(kX);
  settle(kY);
  // Otherwise time passes along each axis whose offset was not asked for before the content was measured.
  if (!rests[kX] || !rests[kY]) {
    const float friction = takenAs("Friction", Friction, frictionWithin(Friction));
    const OffsetsNow before(*this);
    for (Axis axis : {kX, kY}) {
      if (rests[axis] || isAsked_[axis]) continue;
      ScrollAxis& along = motion_->axes[axis];
      rests[axis] = along.update(seconds, motion_->isHeld, friction,
                                 AxisContent(*this, axis, isStill[axis] ? std::optional(along.offset) : std::nullopt));
    }
    before.noteIfMoved(*this);
  }
  motion_->isAtRest = !motion_->isHeld && rests[kX] && rests[kY];
  motion_->restsSince = writesNoted();
  motion_->restsNoted = 0;
}

ScrollView::Motion& ScrollView::motion() {
  if (!motion_) motion_ = std::make_unique<Motion>();
  return *motion_;
}

ScrollAxis::Limits ScrollView::limits(Axis axis) const {
  double range = scrollRange(axis);
  bool bounces = isBounceEnabled && scrolls(axis) && (range > 0 || !scrolls(across(axis)));
  return {range, bounces ? std::max(0.0F, extent()[axis] / 3) : 0};
}

bool ScrollView::isFinite(double distance, Axis axis, std::string_view how) {
  if (std::isfinite(distance)) return true;
  if (!std::exchange(saidRefusal_, true)) {
    std::string_view number = std::isnan(distance) ? "nan" : distance > 0 ? "inf" : "-inf";
    log(named(*this) + " stays where it was: it was " + std::string(how) + " " + std::string(number) + " along " +
        (axis == kX ? "x" : "y"));
  }
  return false;
}

namespace {

/// Of a view that changed itself where nothing in its content did, in a frame that patches the one before and may move
/// the content that the last frame kept, as `drawOwn` would, with the offset `offset` and the content's corner at
/// `corner`, where it shows at `shownAt`: where every child of the content tests alike where it shows now, the view's
/// own commands stand as they were but for its shift, which takes the offset now, and its content moves whole where it
/// stands, as `drawOwn` would move it, with its sights taken. Whether it did; where not, nothing has changed.
bool movedWhole(KeptContent& kept, std::span<const Owned> children, const Canvas& canvas, Patch& patch, Vec offset,
                Vec corner, Box shownAt, bool hideBackground) {
  // Shown, its background fills where it clips, before the clip begins, and the shift begins within the clip: as many
  // commands as before stand before the content, the same commands but for the shift, as its look, transform, alpha
  // and sight are as kept.
  const std::size_t own = hideBackground ? 2 : 3;
  if (!(canvas.alpha() > 0) || shownAt.isEmpty() || kept.contentFrom != own || kept.sights.empty() ||
      patch.now() != canvas.start()) {
    return false;
  }
  const Transform through = canvas.transform() * Transform::shift(corner);
  const Vec shift = through.xAxis * -offset.x + through.yAxis * -offset.y;
  // Each child drew where the last frame kept it, one after another, and tests alike where the view shows now.
  const std::span<const KeptContent::Sight> sights = kept.sights;
  const KeptContent::Place at{shift.x, shift.y};
  std::size_t sight = 0;
  for (const Owned& child : children) {
    if (sight >= sights.size()) return false;
    const KeptContent::Sight& last = sights[sight];
    if (last.element != child.get() || !KeptContent::isSteady(last, at)) {
      return false;
    }
    sight += last.count;
  }
  if (sight != sights.size()) return false;
  const std::size_t lastStart = canvas.ownBeforeStart() + own, count = kept.commands;
  auto* const shifted = std::get_if<BeginShift>(&(*patch.before)[lastStart - 1]);
  if (!shifted) return false;
  shifted->by = shift;
  kept.shift = shift;
  kept.lastSights.swap(kept.sights);
  kept.lastCommands = count;
  kept.sights.clear();
  kept.commands = 0;
  kept.lastStart = lastStart;
  kept.isUnchanged = false;
  kept.move(count, 0, kept.lastSights.size());
  kept.cursor = kept.sights.size();
  kept.isKept = true;
  if (kept.written.list == canvas.lists()->before) kept.written.list = canvas.lists()->now;
  kept.list = canvas.lists()->now;
  ++canvas.lists()->moved;
  // Its own commands, the content, and the ends of the shift and the clip.
  patch.at = lastStart + count + 2;
  return true;
}

}  // namespace

void ScrollView::draw(const Canvas& canvas) const {
  // Drawn otherwise than in a stage's frame, as a tool draws a tree, it keeps what it kept.
  const bool wasKept = kept_ && canvas.lists() && std::exchange(kept_->isKept, false);
  // Changed itself in a frame that patches the one before: it moves its content where it stands, or draws aside.
  if (Patch* patch = canvas.patch(); patch && canvas.ownBefore()) [[unlikely]] {
    if (isShiftedBy(canvas)) {
      const Vec corner = contentCorner();
      const Box shownAt = canvas.visible().cutTo(canvas.transform()(*clipBox()));
      if (movesKept(canvas, wasKept, shownAt, corner)) {
        // Where nothing in its content changed, as where only its offsets were written, it moves whole: by its
        // offset, where its content moves so, not a list's rows placed by a shift of its own.
        const Vec offset{static_cast<float>(scrollOffset(kX)), static_cast<float>(scrollOffset(kY))};
        if (!hasChangedBelow() && movesContentByOffset() &&
            movedWhole(*kept_, drawnChildren(), canvas, *patch, offset, corner, shownAt, hideBackground)) {
          return;
        }
        return drawOwn(canvas, true, corner);
      }
    }
    const std::size_t from = patch->at, count = drawnCount(), aside = patch->drawn.size();
    Canvas own = canvas;
    own.drawAside(aside);
    own.setOwnBefore(patch->before, from);
    drawOwn(own, wasKept);
    const std::size_t drawn = patch->drawn.size() - aside;
    patch->runs.push_back({from, count, aside, drawn});
    patch->at += count;
    patch->shift += static_cast<std::ptrdiff_t>(drawn) - static_cast<std::ptrdiff_t>(count);
    return;
  }
  drawOwn(canvas, wasKept);
}

bool ScrollView::isShiftedBy(const Canvas& canvas) const {
  return (scrollOffset(kX) != 0 || scrollOffset(kY) != 0) && !children().empty() && !canvas.keeper() && clipBox() &&
         (movesContentByOffset() || keptShift());
}

KeptContent::Own ScrollView::ownLook() const { return {ownBox(), clipMask(), hideBackground}; }

bool ScrollView::movesKept(const Canvas& canvas, bool wasKept, Box shownAt, Vec corner) const {
  // Where its offset changed since the frame before, which drew what was kept, the content moves: what changed in it
  // draws anew, where it stands, as the rest moves (Object::drawAllKept).
  if (!wasKept || !canvas.ownBefore() || !canvas.lists() || canvas.before()) return false;
  const KeptContent& kept = *kept_;
  return kept.list == canvas.lists()->before && kept.own == ownLook() && kept.alpha == canvas.alpha() &&
         kept.transform == canvas.transform() * Transform::shift(corner) && kept.shownAt == shownAt &&
         drawnCount() == kept.contentFrom + kept.commands + 2;
}

bool ScrollView::addDrawnState(DrawnState& state) const {
  state.add(contentCorner());
  // The offsets and the bits after them, then the group's child origin, first of what the group adds.
  const std::uint64_t factor = state.factor();
  const std::array<std::uint64_t, 3> words = movedWords();
  if (motion_) motion_->compared.factor = factor, motion_->compared.words = words;
  state.add(words[0]);
  state.add(words[1]);
  return Group::addDrawnState(state);
}

std::array<std::uint64_t, 3> ScrollView::movedWords() const {
  const double offsetX = scrollOffset(kX), offsetY = scrollOffset(kY);
  const Vec origin = childOrigin();
  // Off its start by less than a float shows, it still draws its content moved, as kept content.
  return {DrawnState::word(static_cast<float>(offsetX), static_cast<float>(offsetY)),
          std::uint64_t{hideBackground} | std::uint64_t{offsetX != 0 || offsetY != 0} << 1U,
          DrawnState::word(origin.x, origin.y)};
}

void ScrollView::keepDrawnState(const DrawnState& state, bool isKnown) const {
  if (!motion_) return;
  Compared& compared = motion_->compared;
  compared.state = state;
  compared.isKnown = isKnown && writes::noted == 0;
  compared.writes = writes::count;
  compared.generation = resourcesGeneration();
  compared.revision = resources().revision();
}

std::uint64_t ScrollView::movedState() const {
  // Compared last as it rested before `scrollTo` moved it, nothing but its offsets written since, on the same art: all
  // that the rest of its state adds is as it was.
  if (!motion_) return 0;
  Compared& was = motion_->compared;
  if (!was.isKnown || motion_->movedFrom != was.writes || motion_->movedTo != writes::count || writes::noted != 0 ||
      !isArtAsAt(was.generation, was.revision)) {
    return 0;
  }
  // Only a view whose content moves by its offset rests as `scrollTo` left it (restAsScrolled), and a frame asks only
  // a kind that adds its own drawn state: a scroll view's, to the word, as a list's, which adds where its rows stand,
  // is not.
  assert(movesContentByOffset());
  const std::array<std::uint64_t, 3> now = movedWords();
  std::uint64_t factor = was.factor;
  for (std::size_t each = 0; each < now.size(); ++each, factor *= DrawnState::kStep) {
    was.state.replace(factor, was.words[each], now[each]);
  }
  was.words = now;
  was.writes = writes::count;
  return was.state.value();
}

Vec ScrollView::contentCorner() const {
  const Paddings by = paddings();
  return ownBox().corner() + Vec{by.left, by.top};
}

void ScrollView::drawOwn(const Canvas& canvas, bool wasKept, std::optional<Vec> movableAt) const {
  if (!hideBackground) canvas.fill(ownBox(), {0, 0, 0, 40});
  // Among stand-ins, a view that is yet to be filled shows where it lies.
  if (children().empty() && !resources().hasArt()) canvas.outline(ownBox().grown(-0.5F), {120, 200, 255, 56}, 1);
  // At the start it draws as any group does, as does a view within another's kept content, which moves it whole.
  if (!movableAt && !isShiftedBy(canvas)) return Group::draw(canvas);
  const Vec corner = movableAt ? *movableAt : contentCorner();
  if (!canvas.lists()) {
    KeptContent unkept;  // drawn otherwise than in a stage's frame, it keeps nothing
    return drawShifted(canvas, unkept, wasKept, corner, false);
  }
  if (!kept_) kept_ = std::make_unique<KeptContent>();
  drawShifted(canvas, *kept_, wasKept, corner, movableAt.has_value());
}

void ScrollView::drawShifted(const Canvas& canvas, KeptContent& kept, bool wasKept, Vec corner, bool isMovable) const {
  const Vec offset = movesContentByOffset()
                         ? Vec{static_cast<float>(scrollOffset(kX)), static_cast<float>(scrollOffset(kY))}
                         : *keptShift();
  canvas.clipped(*clipBox(), clipMask(), [&](const Canvas& inside) {
    Canvas content = inside.through(Transform::shift(corner));
    const Transform& through = content.transform();
    Patch* const patch = canvas.patch();
    // Its content stands where it stands at the start, within a shift by the offset.
    kept.shift = through.xAxis * -offset.x + through.yAxis * -offset.y;
    inside.beginShift(kept.shift);
    const std::size_t contentFrom = (patch ? patch->now() : inside.list().size()) - canvas.start();
    // It notes what its content draws where it draws all of it, itself changed or its canvas; else the elements that
    // changed in it draw anew, and those that didn't copy their commands, as in any group.
    const bool isNoting = canvas.lists() && !canvas.before() && (!patch || canvas.ownBefore());
    if (!isNoting) {
      kept.isNoting = kept.isMoving = false;
      content.keepIn(kept, content.beforeStart());
      drawAll(drawnChildren(), content);
      inside.endShift();
      return;
    }
    const bool isMoving =
        (isMovable || movesKept(canvas, wasKept, inside.visible(), corner)) && kept.contentFrom == contentFrom;
    // What stands where it did is moved there only where it stands just as it did: else the frame draws anew.
    if (patch && !isMoving) patch->isSound = false;
    kept.lastSights.swap(kept.sights);
    kept.lastCommands = kept.commands;
    kept.sights.clear();
    kept.commands = 0;
    kept.isMoving = isMoving;
    kept.isMovedByOffset = movesContentByOffset();
    kept.isNoting = true;
    kept.before = isMoving ? canvas.ownBefore() : nullptr;
    kept.lastStart = canvas.ownBeforeStart() + contentFrom;
    kept.cursor = 0;
    kept.isUnchanged = false;
    content.keepIn(kept, canvas.ownBeforeStart());
    drawKeptContent(drawnChildren(), content, kept);
    inside.endShift();
    if (kept.isMoving) ++canvas.lists()->moved;
    kept.isKept = true;
    kept.isNoting = kept.isMoving = false;
    kept.before = nullptr;
    kept.list = canvas.lists()->now;
    if (!isMoving) kept.own = ownLook();  // else it is as kept, as moving asks
    kept.transform = through;
    kept.alpha = content.alpha();
    kept.shownAt = inside.visible();
    kept.contentFrom = contentFrom;
  });
}

void ScrollView::carryKept(const Canvas& parentCanvas) const {
  if (kept_ && kept_->isKept && parentCanvas.lists() && kept_->list == parentCanvas.lists()->before) {
    kept_->list = parentCanvas.lists()->now;
  }
}

}  // namespace display
