#pragma once

#include "display/scrollView.hpp"

namespace display {

/// Follows one touch from the object that it came down on to a tap or a scroll. Handlers may change the tree as they
/// please, so it keeps only weak references.
class Finger {
 public:
  explicit Finger(Group& root) : root_(root) {}

  void begin(Vec point);
  void move(Vec point);
  /// Gives the object that was tapped, if any.
  WeakRef end(Vec point);
  void cancel();
  /// Whether it follows a touch that came down on something: from `begin` to `end` or `cancel`.
  bool isHeld() const { return isHeld_; }

  /// The innermost view from `object` upwards that has something to scroll along an axis of the stage.
  static ScrollView* scrollerOf(Object* object, Axis axis);

 private:
  void tell(Object* object, Touch phase) const;

  Group& root_;
  WeakRef touched_, pressed_, dragged_;
  Vec start_, last_;
  bool isHeld_ = false;
};

}  // namespace display
