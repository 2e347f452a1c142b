#include "display/finger.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "display/hitTest.hpp"
#include "display/threadKept.hpp"

namespace display {
namespace {

Axis mainAxisOf(Vec way) { return std::abs(way.x) > std::abs(way.y) ? kX : kY; }

/// A displacement on the stage, in the coordinates of what `onStage` places on it.
Vec wayIn(Transform onStage, Vec way) {
  onStage.origin = {};
  return onStage.undo(way).value_or(Vec());
}

/// The innermost view on the way from `touched` up to the stage that scrolls along an axis of the stage, and has
/// something to scroll there or else bounces.
ScrollView* viewAlong(const WayStep& touched, Axis axis, bool needsRange) {
  Vec way;
  way[axis] = 1;
  for (const WayStep* step = &touched; step; step = step->above) {
    auto* view = const_cast<Object*>(step->element)->asScrollView();
    if (!view) continue;
    Axis own = mainAxisOf(wayIn(step->toStage, way));
    if (needsRange ? view->scrollRange(own) > 0 : view->scrolls(own) && view->isBounceEnabled) return view;
  }
  return nullptr;
}

/// A thumb swipes at a slant, so a view takes a drag along its own axis too, unless another view under the finger
/// scrolls the way that the drag mostly goes. A view with something to scroll comes before one that only bounces.
ScrollView* draggedBy(const WayStep& touched, Axis axis) {
  for (bool needsRange : {true, false}) {
    for (Axis wanted : {axis, across(axis)}) {
      if (ScrollView* view = viewAlong(touched, wanted, needsRange)) return view;
    }
  }
  return nullptr;
}

/// The nearest object from `object` upwards that has a handler that `has` picks.
template <class Picks>
Object* nearestWith(Object* object, Picks has) {
  for (; object; object = object->parent()) {
    if (const Gestures* gestures = object->findGestures(); gestures && has(*gestures)) return object;
  }
  return nullptr;
}

/// From the stage's coordinates to those that an object is placed in.
Vec inParent(const Object& object, Vec point) {
  const Group* parent = object.parent();
  if (!parent) return point;
  return (toStage(*parent) * Transform::shift(parent->childOrigin())).undo(point).value_or(Vec());
}

/// Whether `element` shows on the stage whose root is `root`: it lies there, and neither it nor a group above it is
/// hidden or wholly transparent.
bool showsOn(const Object& element, const Group& root) {
  for (const Object* each = &element; each; each = each->parent()) {
    if (!each->isPresent()) return false;
    if (each == &root) return true;
  }
  return false;
}

}  // namespace

constinit thread_local const std::vector<Finger*>* Finger::heldOnThread_ = nullptr;

/// The fingers of this thread that are held; none once the thread's storage has gone. As it goes, each finger still
/// held leaves it, so that a finger freed after that, with its stage, has nothing to leave.
std::vector<Finger*>* Finger::heldFingers() {
  struct Held {
    std::vector<Finger*> fingers;
    Held() { heldOnThread_ = &fingers; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
      heldOnThread_ = nullptr;
      for (Finger* finger : fingers) finger->heldIn_ = nullptr;
    }
  };
  Held* held = ThreadKept<Held>::get();
  return held ? &held->fingers : nullptr;
}

void Finger::joinHeld() {
  if (heldIn_) return;
  heldIn_ = heldFingers();
  if (heldIn_) heldIn_->push_back(this);
}

void Finger::leaveHeld() {
  if (std::vector<Finger*>* fingers = std::exchange(heldIn_, nullptr)) std::erase(*fingers, this);
}

Finger::Leaving Finger::leaving(const Group* onto, bool asksPress) const {
  auto hasLeft = [this, onto](const WeakRef& element) {
    return element && !element->isWithin(root_) && (!onto || element->isWithin(*onto));
  };
  // A view that it scrolls, the finger's own moves, lift and frames let go of as soon as it no longer shows, as of one
  // that left; what it pressed, as `keepsPress` says.
  return {.touched = hasLeft(touched_),
          .pressed = hasLeft(pressed_) || (!onto && pressed_ && isPressInRowUsedAgain_) ||
                     (asksPress && pressed_ && !keepsPress(last_)),
          .dragged = hasLeft(dragged_) || (!onto && dragged_ && !showsOn(*dragged_.get(), root_)),
          .held = hasLeft(held_)};
}

void Finger::letGoOfWhatHeldOnesFollowOn(Group& root, float seconds) {
  std::vector<Finger*>& fingers = *heldFingers();  // asked only while the thread holds fingers
  for (Finger* finger : fingers) {
    if (&finger->root_ == &root) finger->framesSeconds_ += seconds;
  }
  // This stage's own finger asks whether what it follows still shows here; another's, whether any of it came here.
  auto letsGo = [&](const Finger* finger) {
    const bool isOwn = &finger->root_ == &root;
    return finger->leaving(isOwn ? nullptr : &root, isOwn).isAny();
  };
  if (std::ranges::none_of(fingers, letsGo)) return;
  // A handler that this runs may free fingers, their stages or this one: each is asked only while it is still held,
  // and none once this stage is gone.
  const WeakRef stage = &root;
  const std::vector<Finger*> asked = fingers;
  for (Finger* finger : asked) {
    if (!stage) return;
    if (std::ranges::find(fingers, finger) == fingers.end()) continue;
    const bool isOwn = &finger->root_ == &root;
    finger->letGo(isOwn ? nullptr : &root, isOwn);
  }
}

void Finger::markPressesIn(std::span<const Owned> rows) {
  for (Finger* finger : *heldFingers()) {
    const Object* pressed = finger->pressed_.get();
    if (!pressed || finger->isPressInRowUsedAgain_) continue;
    finger->isPressInRowUsedAgain_ =
        std::ranges::any_of(rows, [pressed](const Owned& row) { return row && pressed->isWithin(*row); });
  }
}

ScrollView* Finger::scrollerOf(Object* object, Axis axis) {
  if (!object) return nullptr;
  return withWayToStage(*object, [axis](const WayStep& touched) {
    ScrollView* view = viewAlong(touched, axis, true);
    return view ? view : viewAlong(touched, axis, false);
  });
}

double Finger::secondsTill(std::optional<double> at) {
  const double frames = std::exchange(framesSeconds_, 0);
  const double from = draggedFrom_;
  if (!at || std::isnan(from)) {
    draggedFrom_ = at.value_or(std::numeric_limits<double>::quiet_NaN());
    return frames;
  }
  if (!(*at > from)) return 0;
  draggedFrom_ = *at;
  return *at - from;
}

bool Finger::begin(Vec point, std::optional<double> at) {
  const WeakRef stage = &root_;
  cancel();
  if (!stage) return false;
  draggedFrom_ = at && std::isfinite(*at) ? *at : -std::numeric_limits<double>::infinity();
  framesSeconds_ = 0;
  start_ = last_ = point;
  pressed_ = touched_ = touchedAt(root_, point);
  isHeld_ = touched_.get() != nullptr;
  if (isHeld_) joinHeld();
  const bool isHeld = isHeld_;
  for (Object* above = touched_.get(); above; above = above->parent()) {
    ScrollView* view = above->asScrollView();
    if (!view || !view->isCoasting()) continue;
    view->drag({});  // catching a fling stops it and presses nothing
    view->letGo();
    pressed_ = nullptr;
  }
  tell(pressed_.get(), Touch::began);
  if (!stage) return isHeld;
  if (Object* pressing = nearestWith(pressed_.get(), [](const Gestures& each) { return bool(each.onPress); })) {
    pressing->findGestures()->onPress(inParent(*pressing, point));  // it may free the stage
  }
  return isHeld;
}

Finger::~Finger() {
  leaveHeld();
  // The stage is going: the elements it leaves behind, as another stage takes them, show no press and no view stays
  // held, nor flings on as if the finger had lifted, but no handler runs, as none could count on the stage.
  tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
  if (dragged_) dragged_->asScrollView()->letGoWhereItIs();
}

void Finger::letGo(const Group* onto, bool asksPress) {
  Leaving what = leaving(onto, asksPress);
  if (what.touched) touched_ = nullptr;  // a drag that begins later takes no view above it
  if (what.pressed) {
    const WeakRef stage = &root_;
    cancelPress();  // a kind's own `touched` may free the stage, or touch it again
    if (!stage) return;
    what = leaving(onto, false);
  }
  if (what.dragged) std::exchange(dragged_, nullptr)->asScrollView()->letGoWhereItIs();
  if (what.held) endDrag(false);  // it may free the stage
}

void Finger::cancelPress() {
  noteWrite();  // a pressed look is no field of its own
  isPressInRowUsedAgain_ = false;
  tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
}

void Finger::move(Vec point, std::optional<double> at) {
  if (at && !std::isfinite(*at)) at.reset();
  const WeakRef stage = &root_;
  letGo(nullptr, false);
  if (!stage) return;
  Vec step = point - std::exchange(last_, point), way = point - start_;
  if (pressed_ && pressed_->holdsTouch() && keepsPress(point)) return tell(pressed_.get(), Touch::moved);
  const bool startsDragging = !isDragging_ && std::hypot(way.x, way.y) > kSlop;
  if (startsDragging) {
    startDragging(way);
    step = way;  // from the start, so that what is dragged follows the finger exactly
  }
  if (pressed_ && !keepsPress(point)) cancelPress();
  if (!stage) return;
  if (ScrollView* view = dragged_ ? dragged_->asScrollView() : nullptr) {
    const Vec by = wayIn(toStage(*view), step);
    // Frames tell the speed of touches without times, and the seconds after one with a time to one without.
    if (at || draggedFrom_ != -std::numeric_limits<double>::infinity()) {
      view->drag(by, secondsTill(at));
    } else {
      view->drag(by);
    }
  }
  if (held_ && held_->findGestures()->onDrag && (startsDragging || step != Vec())) {
    held_->findGestures()->onDrag(dragOf(*held_.get()));
  }
}

bool Finger::keepsPress(Vec point) const {
  const Object& pressed = *pressed_.get();
  if (pressed.holdsTouch()) return showsOn(pressed, root_);
  // Being touchable there, it shows.
  return !isDragging_ && pressed.isWithin(root_) && isTouchable(pressed, point) && !isCoveredAt(root_, pressed, point);
}

void Finger::startDragging(Vec way) {
  isDragging_ = true;
  Object* handler =
      nearestWith(touched_.get(), [](const Gestures& each) { return each.onDrag || each.onDragEnd || each.onSwipe; });
  if (!touched_) return;  // nothing was under the finger, so nothing has a handler or scrolls
  withWayToStage(*touched_.get(), [&](const WayStep& touched) {
    ScrollView* along = viewAlong(touched, mainAxisOf(way), true);
    if (along && (!handler || along->isWithin(*handler))) {
      dragged_ = along;
    } else if (handler) {
      held_ = handler;  // a swipe across a list turns the page that holds it
    } else {
      dragged_ = draggedBy(touched, mainAxisOf(way));
    }
  });
}

Drag Finger::dragOf(const Object& object) const {
  Vec at = inParent(object, last_);
  return {at, at - inParent(object, start_)};
}

WeakRef Finger::end(Vec point, std::optional<double> at) {
  const WeakRef stage = &root_;
  move(point, at);
  if (!stage) return nullptr;
  WeakRef tapped = std::exchange(pressed_, nullptr);
  endDrag(true);
  if (!stage) return nullptr;
  release(true);
  tell(tapped.get(), Touch::ended);  // a check box's handler may free the stage
  return tapped;
}

void Finger::endDrag(bool hasLifted) {
  WeakRef held = std::exchange(held_, nullptr);
  if (!held) return;
  const Drag drag = dragOf(*held.get());
  // Named by the way the finger went on the screen, which a mirrored or turned parent doesn't change.
  const Vec moved = last_ - start_;
  const Swipe way =
      mainAxisOf(moved) == kX ? (moved.x < 0 ? Swipe::left : Swipe::right) : (moved.y < 0 ? Swipe::up : Swipe::down);
  if (held->findGestures()->onDragEnd) held->findGestures()->onDragEnd(drag);  // it may free `held`, or the stage
  if (hasLifted && held && held->findGestures()->onSwipe) held->findGestures()->onSwipe(way);
}

void Finger::release(bool hasLifted) {
  const WeakRef stage = &root_;
  isHeld_ = false;
  leaveHeld();
  endDrag(false);
  if (!stage) return;
  if (ScrollView* view = dragged_ ? dragged_->asScrollView() : nullptr) {
    hasLifted ? view->letGo() : view->letGoWhereItIs();
  }
  touched_ = dragged_ = nullptr;
  isDragging_ = isPressInRowUsedAgain_ = false;
  tell(std::exchange(pressed_, nullptr).get(), Touch::cancelled);
}

void Finger::tell(Object* object, Touch phase) const {
  if (object) object->touched(phase, toStage(*object).undo(last_).value_or(Vec()));
}

}  // namespace display
