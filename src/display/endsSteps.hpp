// The comparison of a frame's writes at the ends that the patched frame before kept (display/patchedEnds.cpp): it
// decides whether the frame may be drawn at them, and draws nothing.
#pragma once

#include <span>

#include "display/elementFrame.hpp"

namespace display {

struct KeptEnds;

struct ElementFrame::EndsSteps {
  /// Of a root, in place of markWritten and checkWritten: where `places` lie in two or more of the ends that the frame
  /// before kept (texts, and groups that drew their whole trees anew), in nothing compared in every frame, marks each
  /// end written in `ends`. A text takes its own places as its text's where it can, comparing nothing else; any other
  /// end, and what was written below a group, is compared as checkWritten would compare it. Gives whether any changed
  /// in `hasChanged`, and whether it did so; where not, nothing has changed. The canvases of `ends` must be kept still
  /// (Planner::areEndsDrawable).
  static bool checkWrittenAtEnds(Object& root, std::span<const void* const> places, KeptEnds& ends,
                                 bool& isEveryWriteNoted, bool& hasChanged);

 private:
  /// Compares `element` as the comparison of what was written compares one it reaches, only what was marked below it:
  /// whether it changed (display/compare.cpp, beside that comparison).
  static bool checkMarked(Object& element, bool& isEveryWriteNoted);
};

}  // namespace display
