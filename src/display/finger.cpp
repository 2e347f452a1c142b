#include "display/finger.hpp"

#include <cmath>
#include <utility>

#include "display/hitTest.hpp"

namespace display {
namespace {

/// How far a finger may wander before it scrolls.
constexpr float kSlop = 10;

Axis mainAxisOf(Vec way) { return std::abs(way.x) > std::abs(way.y) ? kX : kY; }

/// A displacement on the stage, in an object's own coordinates.
Vec wayIn(const Object& object, Vec way) {
  Transform turn = toStage(object);
  turn.origin = {};
  return turn.undo(way).value_or(Vec());
}

/// The innermost view from `object` upwards that scrolls along an axis of the stage, and has something to scroll
/// there or else bounces.
ScrollView* viewAlong(Object* object, Axis axis, bool needsRange) {
  Vec way;
  way[axis] = 1;
  for (; object; object = object->parent()) {
    auto* view = dynamic_cast<ScrollView*>(object);
    if (!view) continue;
    Axis own = mainAxisOf(wayIn(*view, way));
    if (needsRange ? view->scrollRange(own) > 0 : view->scrolls(own) && view->isBounceEnabled) return view;
  }
  return nullptr;
}

/// A thumb swipes at a slant, so a view takes a drag along its own axis too, unless another view under the finger
/// scrolls the way that the drag mostly goes. A view with something to scroll comes before one that only bounces.
ScrollView* draggedBy(Object* object, Axis axis) {
  for (bool needsRange : {true, false}) {
    for (Axis wanted : {axis, across(axis)}) {
      if (ScrollView* view = viewAlong(object, wanted, needsRange)) return view;
    }
  }
  return nullptr;
}

}  // namespace

ScrollView* Finger::scrollerOf(Object* object, Axis axis) {
  ScrollView* view = viewAlong(object, axis, true);
  return view ? view : viewAlong(object, axis, false);
}

void Finger::begin(Vec point) {
  cancel();
  start_ = last_ = point;
  pressed_ = touched_ = touchedAt(root_, point);
  isHeld_ = touched_.get() != nullptr;
  for (Object* above = touched_.get(); above; above = above->parent()) {
    auto* view = dynamic_cast<ScrollView*>(above);
    if (!view || !view->isCoasting()) continue;
    view->drag({});  // catching a fling stops it and presses nothing
    view->letGo();
    pressed_ = nullptr;
  }
  tell(pressed_.get(), Touch::began);
}

void Finger::move(Vec point) {
  Vec step = point - std::exchange(last_, point), way = point - start_;
  if (pressed_ && pressed_->holdsTouch()) return tell(pressed_.get(), Touch::moved);
  if (!dragged_ && std::hypot(way.x, way.y) > kSlop) dragged_ = draggedBy(touched_.get(), mainAxisOf(way));
  if (dragged_) dragged_->as<ScrollView>().drag(wayIn(*dragged_.get(), step));
  if (pressed_ && (dragged_ || !pressed_->isWithin(root_) || !isTouchable(*pressed_.get(), point))) {
    tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
  }
}

WeakRef Finger::end(Vec point) {
  move(point);
  WeakRef tapped = std::exchange(pressed_, nullptr);
  cancel();
  tell(tapped.get(), Touch::ended);
  return tapped;
}

void Finger::cancel() {
  isHeld_ = false;
  if (dragged_) dragged_->as<ScrollView>().letGo();
  touched_ = dragged_ = nullptr;
  tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
}

void Finger::tell(Object* object, Touch phase) const {
  if (object) object->touched(phase, toStage(*object).undo(last_).value_or(Vec()));
}

}  // namespace display
