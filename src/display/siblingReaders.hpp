// What is fitted to its siblings (Object::fitsToSiblings) is marked with them: a write below a group that holds such a
// child marks it too, as the search of writes (display/writtenPlaces.cpp) and the ends' search of writes
// (display/writtenEnds.cpp) mark what they find.
#pragma once

#include "display/elementFrame.hpp"
#include "display/group.hpp"

namespace display {

struct ElementFrame::SiblingReaders {
  /// Of a group that holds what is fitted to its siblings, as a write below it first marks it: marks each such child
  /// written, and the group as written below more than one child, so that no way that compares the written alone
  /// passes through it.
  static void mark(Group& group);
};

// Not inlined where a write is marked: it is taken once a frame for each group that holds such a child.
[[gnu::noinline]] inline void ElementFrame::SiblingReaders::mark(Group& group) {
  slot(group).isWrittenInSeveral = 1;
  for (const Owned& child : group.children()) {
    if (slot(*child).readsSiblings) slot(*child).isWritten = 1;
  }
}

}  // namespace display
