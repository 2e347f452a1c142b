// The comparison of a frame's writes at the ends that the patched frame before kept: it decides whether the frame may
// be drawn at them, and draws nothing. Its two halves meet here: where each write lies among the ends, found from the
// last search of writes (display/writtenEnds.cpp), and the comparison of the ends found (display/patchedEnds.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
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
  /// The places of each end written at more than one of them, gathered by end in the order written: those of the end
  /// at `index`, its first written among them, lie from `startOf[index]` up to `filled[index]` in `byEnd`.
  struct PlacesByEnd {
    const void* const* byEnd;
    const std::uint32_t* startOf;
    const std::uint32_t* filled;

    std::span<const void* const> of(std::size_t index) const {
      return {byEnd + startOf[index], filled[index] - startOf[index]};
    }
  };
  /// Of checkWrittenAtEnds, once each write is found in its end (KeptEnds::End::written, firstWritten) and what lies
  /// below a group kept is marked: compares each end written, one written at one place by it, one written at more by
  /// its places in `byEnd`, and gives whether any changed.
  static bool compareEnds(KeptEnds& ends, PlacesByEnd byEnd, bool& isEveryWriteNoted);
  /// Of compareEnds: whether each of `places` is the text of `element`, where it notes one that may keep its size, or a
  /// field of its transform.
  static bool isMovedText(const Object& element, std::span<const void* const> places);
  /// Compares `element` as the comparison of what was written compares one it reaches, only what was marked below it:
  /// whether it changed (display/compare.cpp, beside that comparison).
  static bool checkMarked(Object& element, bool& isEveryWriteNoted);
};

}  // namespace display
