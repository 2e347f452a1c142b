#pragma once

#include "display/drawList.hpp"
#include "display/finger.hpp"
#include "display/group.hpp"

namespace display {

/// The screen: the group that shown trees are inserted into, and the frames made from it.
class Stage {
 public:
  /// `size` is in design units.
  explicit Stage(Vec size) : size_(size) {}

  Vec size() const { return size_; }
  Group& root() { return root_; }

  /// Lets `seconds` pass and gives the new frame, in design units.
  const DrawList& frame(float seconds = 0);

  /// One finger at a time, in design units.
  void touch(Touch phase, Vec point);
  /// Scrolls the view under `point` by `distance` along an axis, or failing that along the other.
  void wheel(Vec point, Axis axis, float distance);
  /// What has the keyboard, if anything, and where it lies.
  TypingTarget* focus() const { return dynamic_cast<TypingTarget*>(focus_.get()); }
  Box focusBox() const;

 private:
  void setFocus(Object* object);

  Vec size_;
  Group root_;
  Finger finger_{root_};
  WeakRef focus_;
  DrawList drawList_;
};

}  // namespace display
