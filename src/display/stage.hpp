#pragma once

#include "display/drawList.hpp"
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

 private:
  Vec size_;
  Group root_;
  DrawList drawList_;
};

}  // namespace display
