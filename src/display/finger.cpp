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

}  // namespace

ScrollView* Finger::scrollerOf(Object* object, Axis axis) {
  Vec way;
  way[axis] = 1;
  ScrollView* onlyBouncing = nullptr;
  for (; object; object = object->parent()) {
    auto* view = dynamic_cast<ScrollView*>(object);
    if (!view) continue;
    Axis own = mainAxisOf(wayIn(*view, way));
    if (view->scrollRange(own) > 0) return view;
    if (!onlyBouncing && view->scrolls(own) && view->isBounceEnabled) onlyBouncing = view;
  }
  return onlyBouncing;
}

void Finger::begin(Vec point) {
  cancel();
  start_ = last_ = point;
  pressed_ = touched_ = listenerAt(root_, point);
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
  if (!dragged_ && std::hypot(way.x, way.y) > kSlop) dragged_ = scrollerOf(touched_.get(), mainAxisOf(way));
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
  if (dragged_) dragged_->as<ScrollView>().letGo();
  touched_ = dragged_ = nullptr;
  tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
}

void Finger::tell(Object* object, Touch phase) const {
  if (object) object->touched(phase, toStage(*object).undo(last_).value_or(Vec()));
}

}  // namespace display
