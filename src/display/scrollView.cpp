// A window onto content that scrolls: its options, and how it moves, asked to or dragged and left to coast.
#include "display/scrollView.hpp"

#include <algorithm>
#include <array>
#include <bit>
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
#include "display/scrollContent.hpp"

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
  keepsDrawn(LibraryRole());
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

/// Whether no write was noted since `writesNoted` gave `since`, as it would say, without taking the writes noted since
/// it was last read.
bool isUnwrittenSince(std::uint64_t since) { return writes::noted == 0 && writes::count == since; }

}  // namespace

ScrollView::~ScrollView() = default;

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
  const bool isRangeKept =
      wasAtRest && moving.rangeSince == moving.restsSince && content_.isNoted && isArtAsAt(moving.rangeArtAt);
  if (!isRangeKept) moving.isRangeKnown = {};
  const double range = isAsked_[axis]              ? kFarthest
                       : moving.isRangeKnown[axis] ? moving.knownRange[axis]
                                                   : scrollRange(axis);
  const double taken = std::clamp(offset, 0.0, range);
  moving.axes[axis] = {taken};
  noteWrite(this);
  if (wasAtRest && !isAsked_[axis] && !std::signbit(taken) && writes::noted != writes::kUnknown &&
      movesContentByOffset()) {
    moving.restsSince = writes::count;
    moving.restsNoted = writes::heldNoted();
    // The art that the content was measured on, where it was not found since on other art.
    if (!isRangeKept) moving.rangeArtAt = content_.artAt;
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
  if (!pull(by)) return;
  motion_->isTimedByTouches = false;
  scrolledFromOutside();
}

void ScrollView::drag(Vec by, double seconds) {
  if (!pull(by)) return;
  motion_->isTimedByTouches = true;
  for (ScrollAxis& axis : motion_->axes) axis.learnSpeed(seconds);
  scrolledFromOutside();
}

bool ScrollView::pull(Vec by) {
  if (!isFinite(by.x, kX, "dragged by") || !isFinite(by.y, kY, "dragged by")) return false;
  if (!motion().isHeld) *motion_ = {{{{scrollOffset(kX)}, {scrollOffset(kY)}}}, true};
  for (Axis axis : {kX, kY}) {
    isAsked_[axis] = false;  // the finger takes over
    if (scrolls(axis)) scrollAxis(axis).drag(-by[axis], limits(axis));
  }
  noteWrite(this);
  return true;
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
      writes::noted == writes::kUnknown || content_.writes != motion_->restsSince || !content_.isKept ||
      !content_.isNoted || !way_ || !way_->isKept()) {
    return false;
  }
  const std::span<const void* const> since(writes::places + motion_->restsNoted, writes::places + writes::noted);
  return way_->keepsItsSize(since, isAsCompared);
}

bool ScrollView::restWhereScrolled() {
  // As `coast` finds it in a frame that noted every write, where nothing but its offsets was written since, or after
  // them the text at the end of its way, each set taken in place since a frame compared it, as a countdown's, its
  // content measured on the art in use. Rows that a list places from offsets of their own move otherwise: its update
  // places them.
  if (!movesContentByOffset() || !motion_ || !motion_->isAtRest || motion_->isHeld || motion_->restsNoted == 0 ||
      isAsked_[kX] || isAsked_[kY] ||
      !(isUnwrittenSinceRest() || (restsWithTextWritten(true) && isArtAsAt(content_.artAt)))) {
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
      if (motion_->isHeld && !motion_->isTimedByTouches) along.learnSpeed(seconds);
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

}  // namespace display
