#pragma once

#include "display/geometry.hpp"
#include "display/handler.hpp"

namespace display {

/// A finger that drags an element, in the coordinates that the element is placed in: those of its parent.
struct Drag {
  /// Where the finger is.
  Vec at;
  /// How far it has moved since it came down.
  Vec moved;
};

/// The way that a swipe mostly went.
enum class Swipe { left, right, up, down };

/// The handlers of an element for a touch that is more than a tap. They go to the nearest element that has one, from
/// the element touched upwards, as a tap does.
struct Gestures {
  /// A finger came down on it, at this point of its parent's coordinates.
  Handler<Vec> onPress;
  /// The finger has moved past the slop, and at every move after that, until it lifts.
  Handler<const Drag&> onDrag;
  /// The finger that dragged it lifted, or was taken away.
  Handler<const Drag&> onDragEnd;
  /// The finger lifted having moved past the slop, mostly in this way on the screen, whatever the element's parents
  /// mirror or turn.
  Handler<Swipe> onSwipe;

  bool isAnySet() const { return onPress || onDrag || onDragEnd || onSwipe; }
};

}  // namespace display
