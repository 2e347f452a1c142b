#pragma once

#include "display/object.hpp"

namespace display {

/// From an object's own coordinates to the stage's.
Transform toStage(const Object& object);

/// The topmost object that listens at `point`, which is in the coordinates that `object` is placed in.
Object* listenerAt(Object& object, Vec point);

/// Whether a point of the stage is on `object`, with no ancestor hiding it or clipping it away there.
bool isTouchable(const Object& object, Vec point);

}  // namespace display
