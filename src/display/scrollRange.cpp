// A scroll view's content and its range: the box around its children, measured anew only down the way to what was
// written, and how far each axis may scroll.
#include <algorithm>
#include <memory>
#include <span>

#include "display/frames.hpp"
#include "display/placesRoom.hpp"
#include "display/resources.hpp"
#include "display/scrollContent.hpp"
#include "display/scrollView.hpp"

namespace display {

namespace {

float reachOf(Box box, Axis axis) { return axis == kX ? box.right : box.bottom; }

/// Room enough for the places written since the count stood at `since`.
std::size_t placesSince(std::uint64_t since) {
  return static_cast<std::size_t>(std::max(countPlacesWritten(since), 0));
}

}  // namespace

int ScrollView::writtenSinceMeasured(std::span<const void*> places) const {
  if (!content_.isKept || !content_.isNoted || !isArtAsAt(content_.artAt)) return -1;
  // Where the count has not been read since, as in the frame after the content was measured, the writes since are
  // those noted now.
  if (writes::count == content_.writes) {
    const writes::Noted noted = writes::noted;
    if (noted == writes::kUnknown || noted > places.size()) return -1;
    std::copy(writes::places, writes::places + noted, places.begin());
    return noted;
  }
  return placesWritten(content_.writes, places);
}

bool ScrollView::isArtAsMeasured() const { return isArtAsAt(content_.artAt); }

Box ScrollView::contentBounds() const {
  if (isMeasureCurrent()) {
    content_.writes = writesNoted();
    return content_.bounds;
  }
  const std::size_t most = placesSince(content_.writes);
  ScratchPlaces<const void*> places(most);
  const int written = writtenSinceMeasured(places.first(most));
  return contentBounds(written, places.first(static_cast<std::size_t>(std::max(written, 0))));
}

Box ScrollView::contentBounds(int written, std::span<const void* const> since) const {
  // Every write since was to the view itself, as a scroll is: its content is as it was, and stays so till another.
  if (written >= 0 && std::ranges::all_of(since, [this](const void* place) { return place == this; })) {
    content_.writes = writesNoted();
    return content_.bounds;
  }
  const int firstWritten = written >= 0 && way_ ? way_->firstWritten(since, *this) : -1;
  const bool leavesBounds = written >= 0 && way_ && way_->leavesBounds(since, *this, firstWritten >= 0);
  if (firstWritten < 0 && !leavesBounds) return measureContent(written, since);
  // Only what lies on the way changed: the view's other children are where they were.
  content_.writes = writesNoted();
  const FrameCount& frame = frameInProgress();
  content_.isNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  // Nothing written moved or sized a child, as an alpha or a text as wide as it was measured: nothing moved.
  if (leavesBounds) return content_.bounds;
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
  content_.artAt = artNow();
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
  if (written >= 0) way_->noteTextsMeasured(places, *this);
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
  const std::size_t most =
      std::max(placesSince(content_.writes), content_.isSettled ? placesSince(content_.settled) : 0);
  ScratchPlaces<const void*> places(most);
  if (const int written = writtenSinceMeasured(places.first(most)); written >= 0) {
    const std::span<const void* const> since = places.first(static_cast<std::size_t>(written));
    return reachOf(contentBounds(written, since), axis) - room >= offset;
  }
  // Where there were writes since the farthest child last settled it, all of them known, as of a countdown's text, the
  // content is measured whole, learning the way to what they lay in, so that the next frames measure only that.
  const FrameCount& frame = frameInProgress();
  const bool isEveryWriteNoted = frame.now != 0 ? frame.isEveryWriteNoted : content_.wasEveryWriteNoted;
  if (const int written =
          content_.isSettled && isEveryWriteNoted ? placesWritten(content_.settled, places.first(most)) : -1;
      written > 0) {
    content_.isSettled = false;
    // What the way knew of where each place lies held only while no write of a place unknown came between.
    if (way_) way_->forget();
    return reachOf(measureContent(written, places.first(static_cast<std::size_t>(written))), axis) - room >= offset;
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

}  // namespace display
