#include "display/scrollView.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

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
  // Its offsets, and a list's rows near its view, are not held in its fields.
  isComparedEachFrame();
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

float ScrollView::within(float length) { return std::isnan(length) ? 0 : std::clamp(length, -kLongest, kLongest); }

float ScrollView::frictionWithin(float friction) { return std::isnan(friction) ? 0 : std::clamp(friction, 0.0F, 1.0F); }

ScrollView::Paddings ScrollView::paddings() const {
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
  return box().corner() +
         Vec{by.left - static_cast<float>(scrollOffset(kX)), by.top - static_cast<float>(scrollOffset(kY))};
}

namespace {

/// Where a child shows in the view's content, as `childBounds` takes it.
Box shownBox(const Object& child) { return child.transform()(child.bounds()); }

float reachOf(Box box, Axis axis) { return axis == kX ? box.right : box.bottom; }

}  // namespace

Box ScrollView::contentBounds() const {
  if (isContentKept()) return content_.bounds;
  // As childBounds, noting on the way the child that reaches farthest.
  content_.writes = writesNoted();
  // Where a kind that doesn't note its writes shows, it can't tell whether its content changed. Outside a frame, as
  // a controller scrolls it, what showed is what its last frame found.
  const FrameCount& frame = frameInProgress();
  content_.isNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  content_.generation = resourcesGeneration();
  content_.revision = resources().revision();
  Box all;
  auto children = this->children();
  for (std::size_t index = 0; index < children.size(); ++index) {
    if (!children[index]->isVisible) continue;
    const Box shown = shownBox(*children[index]);
    if (shown.isEmpty()) continue;
    for (Axis each : {kX, kY}) {
      if (all.isEmpty() || reachOf(shown, each) > reachOf(all, each)) farthest_[each] = index;
    }
    all = all.joined(shown);
  }
  content_.bounds = all;
  content_.isKept = true;
  return all;
}

bool ScrollView::isContentKept() const {
  if (!content_.isKept || !content_.isNoted || content_.generation != resourcesGeneration() ||
      content_.revision != resources().revision()) {
    return false;
  }
  // Every write since was to the view itself, as a scroll is: its content is as it was.
  const void* places[2 * writes::kKnown];
  const int written = placesWritten(content_.writes, places);
  return written >= 0 && std::all_of(places, places + written, [this](const void* place) { return place == this; });
}

double ScrollView::contentLength(Axis axis) const { return reachOf(contentBounds(), axis); }

bool ScrollView::rangeReaches(Axis axis, double offset) const {
  // The content is at least as long as any child reaches, whatever the others do: one that reaches past the offset
  // settles it. An offset at the very end needs the child that reaches farthest, which is why it is asked.
  const double room = this->room()[axis];
  if (isContentKept()) return reachOf(content_.bounds, axis) - room >= offset;
  auto children = this->children();
  if (const std::size_t farthest = farthest_[axis]; farthest < children.size() && children[farthest]->isVisible) {
    const Box shown = shownBox(*children[farthest]);
    if (!shown.isEmpty() && reachOf(shown, axis) - room >= offset) return true;
  }
  return contentLength(axis) - room >= offset;
}

bool ScrollView::holds(Axis axis, double offset) const {
  // The range is never below 0, and is 0 along an axis that doesn't scroll.
  if (offset == 0) return true;
  return offset > 0 && scrolls(axis) && rangeReaches(axis, offset);
}

double ScrollView::scrollRange(Axis axis) const {
  return scrolls(axis) ? std::max(0.0, contentLength(axis) - room()[axis]) : 0;
}

void ScrollView::scrollTo(Axis axis, double offset) {
  // An offset kept until the content is measured stays short of where a float would no longer be finite.
  constexpr double kFarthest = 1e18;
  if (!isFinite(offset, axis, "told to scroll to")) return;
  isAsked_[axis] = scrolls(axis) && !isContentMeasured();
  scrollAxis(axis) = {std::clamp(offset, 0.0, isAsked_[axis] ? kFarthest : scrollRange(axis))};
  noteWrite(this);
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
  AxisContent(const ScrollView& view, Axis axis) : view_(view), axis_(axis) {}
  bool holds(double offset) const override { return view_.holds(axis_, offset); }
  ScrollAxis::Limits limits() const override { return view_.limits(axis_); }

 private:
  const ScrollView& view_;
  Axis axis_;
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

void ScrollView::update(float seconds) {
  coast(seconds);
  Group::update(seconds);
}

void ScrollView::coast(float seconds) {
  // A view that missed frames, hidden or out of the tree, comes back at rest: a fling doesn't wait for it. It missed
  // the frame that its stage made before if it was brought up to date in none since. One that was, on another stage
  // (a new stage that takes its tree over between two frames, or one that showed it for a while), coasts on.
  const FrameCount& frame = frameInProgress();
  if (motion_ && frame.now != 0) {
    if (motion_->lastFrame != 0 && motion_->lastFrame < frame.before) {
      for (ScrollAxis& axis : motion_->axes) axis.speed = 0;
    }
    motion_->lastFrame = frame.now;
  }
  if (frame.now != 0) content_.wasEveryWriteNoted = frame.isEveryWriteNoted;
  // An offset asked for stands still till the content is measured, which would take it back within a range of 0.
  if (!motion_) return;
  // At rest with nothing written since, where its content is all of kinds that note their writes, it would find its
  // content and offsets as they were: nothing to measure.
  if (motion_->isAtRest && motion_->restsSince == writesNoted() && frame.isEveryWriteNoted) return;
  const float friction = takenAs("Friction", Friction, frictionWithin(Friction));
  const OffsetsNow before(*this);
  bool isAtRest = !motion_->isHeld;
  for (Axis axis : {kX, kY}) {
    const bool rests =
        !isAsked_[axis] && scrollAxis(axis).update(seconds, motion_->isHeld, friction, AxisContent(*this, axis));
    isAtRest = isAtRest && rests;
  }
  before.noteIfMoved(*this);
  motion_->isAtRest = isAtRest;
  motion_->restsSince = writesNoted();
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

void ScrollView::draw(const Canvas& canvas) const {
  if (!hideBackground) canvas.fill(box(), {0, 0, 0, 40});
  // Among stand-ins, a view that is yet to be filled shows where it lies.
  if (children().empty() && !resources().hasArt()) canvas.outline(box().grown(-0.5F), {120, 200, 255, 56}, 1);
  Group::draw(canvas);
}

}  // namespace display
