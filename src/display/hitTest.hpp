#pragma once

#include "display/group.hpp"
#include "display/object.hpp"

namespace display {

/// From an object's own coordinates to the stage's.
Transform toStage(const Object& object);

/// An element on the way from an object up to the stage's root, with its transform to the stage.
struct WayStep {
  const Object* element = nullptr;
  Transform toStage;
  /// The step of the element's parent; none at the root.
  const WayStep* above = nullptr;
  /// The step of the child on the way, which the walk composes from this one.
  WayStep* below = nullptr;
};

namespace detail {

template <class Use>
decltype(auto) climbToStage(WayStep& step, Use& use) {
  const Group* parent = step.element->parent();
  if (!parent) {
    step.toStage = step.element->transform();
    WayStep* last = &step;
    for (WayStep* child = step.below; child; last = child, child = child->below) {
      const Group& above = *child->element->parent();
      child->toStage = last->toStage * Transform::shift(above.childOrigin()) * child->element->transform();
    }
    return use(static_cast<const WayStep&>(*last));
  }
  WayStep above{.element = parent, .below = &step};
  step.above = &above;
  return climbToStage(above, use);
}

}  // namespace detail

/// Gives `use(step)` the step of `object` on its way to the stage, from which `above` reaches every element above it,
/// nearest first. Each transform to the stage is composed once, from the root down and as `toStage` composes it: the
/// same floats, at the cost of the depth, where asking `toStage` of each element on the way costs its square. The steps
/// lie on the stack of the walk, for the call only.
template <class Use>
decltype(auto) withWayToStage(const Object& object, Use&& use) {
  WayStep step{.element = &object};
  return detail::climbToStage(step, use);
}

/// What a touch at `point` goes to on a stage whose root is `stage`. Each child of the root is a layer, a screen or a
/// popup or a dimming layer, and hides the layers beneath it from touch wherever it shows anything: the touch goes to
/// the topmost object that listens there within that layer, or else to the layer itself, so that a tap on it goes on
/// up to the layer's `onTap`, if it has one. What passes touch hides nothing and takes none itself.
Object* touchedAt(Group& stage, Vec point);

/// Whether a point of the stage is on `object`, with no ancestor hiding it or clipping it away there.
bool isTouchable(const Object& object, Vec point);

/// Whether a layer newer than the one that holds `object` would take a touch at `point` of the stage.
bool isCoveredAt(const Group& stage, const Object& object, Vec point);

}  // namespace display
