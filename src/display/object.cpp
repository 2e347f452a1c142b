#include "display/object.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <numbers>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/contentSteps.hpp"
#include "display/elementFrame.hpp"
#include "display/epoch.hpp"
#include "display/framePatch.hpp"
#include "display/group.hpp"
#include "display/keptContent.hpp"
#include "display/lookupError.hpp"
#include "display/patchSteps.hpp"

namespace display {

// The record fills the words that the element's layout gave its frame state before it was one: no element grows.
static_assert(sizeof(FrameSlot) == 24 && alignof(FrameSlot) == 8);

Owned& Owned::operator=(Owned&& other) noexcept {
  delete std::exchange(object_, other.release());
  return *this;
}

void Owned::destroy(Object* object) noexcept { delete object; }

void Object::freeHeld() noexcept {
  // Each is made anew, empty, as the element goes: a tag assigned would note a write.
  std::destroy_at(&onTap);
  std::construct_at(&onTap);
  gestures_.reset();
  std::destroy_at(&tag_);
  std::construct_at(&tag_);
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
  if (Patch* patch = parentCanvas.patch()) [[unlikely]]
    return ElementFrame::PatchSteps::drawPatched(*this, parentCanvas, *patch);
  const FrameSlot& record = ElementFrame::of(*this);
  DrawList& list = parentCanvas.list();
  const std::size_t start = list.size();
  const DrawList* before = parentCanvas.before();
  const std::size_t from = parentCanvas.beforeStart() + record.drawnFrom;
  // Its own state and its canvas are as they were in the frame before: it drew there what it would draw now, but for
  // what changed below it.
  const bool isAsBefore = before && !record.hasChanged && record.isRunWithin(from, before->size());
  if (isAsBefore && !record.hasChangedBelow) {
    const auto first = before->begin() + static_cast<std::ptrdiff_t>(from);
    list.insert(list.end(), first, first + record.drawnCount);
    if (record.keepsDrawn) [[unlikely]]
      carryKept(parentCanvas);
  } else if (isPresent()) {
    Canvas own = parentCanvas.through(transform(), alpha);
    own.startElement(isAsBefore ? before : nullptr, from, start);
    if (before && !isAsBefore && record.isRunWithin(from, before->size())) {
      own.setOwnBefore(before, from);
    }
    draw(own);
  }
  if (parentCanvas.records()) ElementFrame::noteRun(*this, start - parentCanvas.start(), list.size() - start);
}

void Object::drawAll(std::span<const Owned> children, const Canvas& canvas) {
  if (KeptContent* kept = canvas.keeper(); kept && kept->isNoting) [[unlikely]] {
    ElementFrame::ContentSteps::drawAllKept(children, canvas, *kept);
    return;
  }
  Patch* const patch = canvas.patch();
  if (!patch) {
    for (const Owned& child : children) child->drawInParent(canvas);
    return;
  }
  ElementFrame::PatchSteps::drawAllPatched(children, canvas, *patch);
}

void Object::needsUpdates() { ElementFrame::markUpdated(*this); }

void Object::fitsToSiblings() const {
  // It fits so first where it is first compared as shown, or after its picture changed: in a frame that was to compare
  // it, after it was inserted, shown or written, so that no way kept from before passes its group.
  frame_.readsSiblings = 1;
  if (const Object* above = parent()) above->frame_.holdsSiblingReader = 1;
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

void Object::throwWrongKind(std::string_view wanted, const std::type_info& wantedClass) const {
  if (wanted.empty() || wanted == kind()) throw LookupError::wrongKind(*this, nameOfClass(wantedClass));
  throw LookupError::wrongKind(*this, wanted);
}

Object::Ref** Object::Ref::linkToThis() {
  Ref** link = &object_->firstRef_;
  while (*link != this) link = &(*link)->next_;
  return link;
}

}  // namespace display
