#pragma once

#include "display/object.hpp"

namespace display {

/// From an object's own coordinates to the stage's.
Transform toStage(const Object& object);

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
