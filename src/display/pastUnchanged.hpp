// The way past unchanged groups: the steps down the groups that the last comparison walked to the writes, which the
// comparison of what was written (display/compare.cpp) and a scroll view's kept content (display/keptContent.cpp) take
// again where the writes of one element lie below them as before.
#pragma once

#include <cstddef>
#include <span>

#include "display/elementFrame.hpp"

namespace display {

struct ElementFrame::PastUnchanged {
  /// One step down the way: of a group that draws `drawn`, the child on the way among them, below which its last
  /// comparison found the writes (FrameSlot::childOnWay); null where there is none.
  static Object* childOnWay(const Object& group, std::span<const Owned> drawn);
  /// The next element on the way below `group`, which draws `drawn`, or null where the way stops at it: the child on
  /// the way, where it is the only one that the frame after the group's last comparison draws, and the group changed in
  /// nothing of its own as that comparison found, keeps nothing it drew, and draws all its children, so that all it
  /// drew stands but what lies below that child. A way that follows the writes of one element again down the groups
  /// that the last frame walked takes this step at each that it passes as it was, and asks what its own frame needs of
  /// it besides.
  static Object* next(const Group& group, std::span<const Owned> drawn);
};

// Inline, as the frames that follow one write down the groups ask them at each group on the way.
[[gnu::always_inline]] inline Object* ElementFrame::PastUnchanged::childOnWay(const Object& group,
                                                                              std::span<const Owned> drawn) {
  const std::size_t way = slot(group).childOnWay();
  return way < drawn.size() ? drawn[way].get() : nullptr;
}
[[gnu::always_inline]] inline Object* ElementFrame::PastUnchanged::next(const Group& group,
                                                                        std::span<const Owned> drawn) {
  const FrameSlot& own = slot(group);
  if (own.hasChanged || own.keepsDrawn || !own.isOnWayAlone() || drawn.size() != group.children().size()) {
    return nullptr;
  }
  return childOnWay(group, drawn);
}

}  // namespace display
