// The frame's steps on an element: the one door through which the frame's parts reach each element's record
// (display/frameSlot.hpp). Each part's steps are a struct of the door, declared in a header of that part and defined in
// its file: the patcher's (display/patchSteps.hpp), the comparison's (display/checkSteps.hpp) and that of the ends
// kept (display/endsSteps.hpp), the search of writes' (display/searchSteps.hpp), a scroll view's kept content's
// (display/contentSteps.hpp) and the oracle's (display/oracleSteps.hpp). What every part takes is here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "display/frameSlot.hpp"
#include "display/group.hpp"
#include "display/object.hpp"

namespace display {

/// The steps that a stage's frame takes on the elements of its tree, as the planner, the patcher and a scroll view's
/// drawing call them, and what they read of each element's record. Once an element is made, only these steps change
/// its record, but for whether every frame compares it, which its kind says (display/frameSlot.hpp).
class ElementFrame {
 public:
  /// What the frame last found of `element`: its record, to read.
  static const FrameSlot& of(const Object& element) { return element.frame_; }

  /// Notes where `element`'s run lies in the frame being drawn, as its drawing on a canvas that records runs ends:
  /// `from` commands on from where its parent's run starts, `count` long, or too long to be told (kRunTooLong).
  static void noteRun(const Object& element, std::size_t from, std::size_t count);
  /// Says that `element`'s `update` does something from now on: so does each group above it, up to the first that is
  /// updated already, above which all are (Object::needsUpdates).
  static void markUpdated(Object& element);

  /// Each part's steps.
  struct PatchSteps;
  struct CheckSteps;
  struct EndsSteps;
  struct SearchSteps;
  struct ContentSteps;
  struct OracleSteps;

 private:
  static FrameSlot& slot(const Object& element) { return element.frame_; }
  /// The group that `element` lies in, or for one set aside the group that keeps it.
  static Group* above(const Object& element) { return element.parent_; }

  /// Steps that some of the parts share, each in a header of its own that only they include: the way past unchanged
  /// groups (display/pastUnchanged.hpp), a text whose text alone was written (display/textAlone.hpp), and what is
  /// fitted to its siblings marked with them (display/siblingReaders.hpp).
  struct PastUnchanged;
  struct TextAlone;
  struct SiblingReaders;
  /// The steps of comparing that only the comparison of a tree takes (display/compare.cpp).
  struct CompareSteps;
  /// The steps of a scroll view's kept content that only its drawing takes (display/keptContent.cpp).
  struct KeptSteps;
};

// Inline, as every element's drawing notes its run.
[[gnu::always_inline]] inline void ElementFrame::noteRun(const Object& element, std::size_t from, std::size_t count) {
  FrameSlot& record = slot(element);
  record.drawnFrom = static_cast<std::uint32_t>(from);
  // Masked as the field is, which the bound already holds to.
  record.drawnCount =
      static_cast<std::uint32_t>(std::min<std::size_t>(count, FrameSlot::kRunTooLong)) & FrameSlot::kRunTooLong;
}

inline void ElementFrame::markUpdated(Object& element) {
  for (Object* each = &element; each && !slot(*each).isUpdated; each = above(*each)) slot(*each).isUpdated = 1;
}

}  // namespace display
