#include "display/object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "display/canvas.hpp"
#include "display/group.hpp"
#include "display/lookupError.hpp"

namespace display {

namespace writes {
[[gnu::tls_model("initial-exec")]] constinit thread_local bool isWritten = false;
constinit thread_local std::uint64_t count = 0;
}  // namespace writes

Owned& Owned::operator=(Owned&& other) noexcept {
  delete std::exchange(object_, other.release());
  return *this;
}

void Owned::destroy(Object* object) noexcept { delete object; }

Object::~Object() {
  for (WeakRef* ref = firstRef_; ref; ref = ref->next_) ref->object_ = nullptr;
}

Gestures& Object::gestures() {
  if (!gestures_) gestures_ = std::make_unique<Gestures>();
  return *gestures_;
}

Vec Object::extent() const {
  Vec natural = isWidthGiven_ && isHeightGiven_ ? Vec() : naturalSize();
  return {isWidthGiven_ ? width_ : natural.x, isHeightGiven_ ? height_ : natural.y};
}

Box Object::box() const {
  Vec size = extent();
  return Box::at({-anchorX * size.x, -anchorY * size.y}, size);
}

Transform Object::transform() const {
  if (rotation == 0) return {{xScale, 0}, {0, yScale}, {x, y}};
  float radians = rotation * std::numbers::pi_v<float> / 180;
  float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec{cos, sin} * xScale, Vec{-sin, cos} * yScale, {x, y}};
}

void Object::drawInParent(const Canvas& parentCanvas) const {
  DrawList& list = parentCanvas.list();
  const std::size_t start = list.size();
  const DrawList* before = parentCanvas.before();
  const std::size_t from = parentCanvas.beforeStart() + drawnFrom_;
  // Its own state and its canvas are as they were in the frame before: it drew there what it would draw now, but for
  // what changed below it.
  const bool isAsBefore = before && !hasChanged_ && drawnCount_ != kRunTooLong && from + drawnCount_ <= before->size();
  if (isAsBefore && !hasChangedBelow_) {
    const auto first = before->begin() + static_cast<std::ptrdiff_t>(from);
    list.insert(list.end(), first, first + drawnCount_);
  } else if (isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startElement(isAsBefore ? before : nullptr, from, start);
    draw(own);
  }
  if (parentCanvas.records()) {
    drawnFrom_ = static_cast<std::uint32_t>(start - parentCanvas.start());
    drawnCount_ = static_cast<std::uint32_t>(std::min<std::size_t>(list.size() - start, kRunTooLong));
  }
}

bool Object::checkDrawn(bool& isEveryWriteNoted) {
  DrawnState state;
  state.add(x, y);
  state.add(xScale, yScale);
  state.add(rotation, alpha);
  state.add(anchorX, anchorY);
  state.add(width_, height_);
  state.add(std::uint64_t{timesInserted()} << 8U | std::uint64_t{isVisible} << 2U | std::uint64_t{isWidthGiven_} << 1U |
            std::uint64_t{isHeightGiven_});
  // What is hidden or clear draws nothing, whatever its kind would draw from.
  bool isKnown = true, below = false;
  if (isPresent()) {
    if (!isKindSeen_) [[unlikely]] {
      isKindDrawnAsKnown_ = typeid(*this) == drawnKind();
      isKindNotingWrites_ = typeid(*this) == kindNotingWrites();
      isKindSeen_ = 1;
    }
    isKnown = addDrawnState(state) && isKindDrawnAsKnown_;
    isEveryWriteNoted = isEveryWriteNoted && isKnown && isKindNotingWrites_;
    if (isGroup_) {
      const auto* group = static_cast<const Group*>(this);
      // A child inserted, taken out or put elsewhere among those drawn, and what changed below.
      const std::span<const Owned> drawn = group->drawnChildren();
      state.add(std::uint64_t{drawn.size()});
      for (const Owned& child : drawn) {
        state.add(child.get());
        below |= child->checkDrawn(isEveryWriteNoted);
      }
    }
  }
  const std::uint64_t now = isKnown ? state.value() : 0;
  hasChanged_ = now == 0 || now != drawnState_ || state.isMarked();
  drawnState_ = now;
  hasChangedBelow_ = below;
  return hasChanged_ || below;
}

void Object::needsUpdates() {
  // Up to the first that is, above which all are.
  for (Object* object = this; object && !object->isUpdated_; object = object->parent_) object->isUpdated_ = 1;
}

bool Object::isWithin(const Object& ancestor) const {
  for (const Object* object = this; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

Owned Object::detach() { return parent() ? parent_->takeChild(*this) : Owned(); }

void Object::removeSelf() { Owned freedOnReturn = detach(); }

void Object::describe(Inspector& out) const {
  out.text("tag", tag_);
  out.text("kind", kind());
  out.number("x", x);
  out.number("y", y);
  out.number("xScale", xScale);
  out.number("yScale", yScale);
  out.number("rotation", rotation);
  out.number("alpha", alpha);
  out.flag("isVisible", isVisible);
  out.number("anchorX", anchorX);
  out.number("anchorY", anchorY);
  out.optional("width", givenWidth());
  out.optional("height", givenHeight());
  describeOptions(out);
}

void Object::throwWrongKind(std::string_view wanted) const { throw LookupError::wrongKind(*this, wanted); }

WeakRef** WeakRef::linkToThis() {
  WeakRef** link = &object_->firstRef_;
  while (*link != this) link = &(*link)->next_;
  return link;
}

void WeakRef::unlink() {
  if (!object_) return;
  *linkToThis() = next_;
  object_ = nullptr;
}

}  // namespace display
