// The patcher: the frame before, edited in place where only some elements changed since.
#pragma once

#include "display/canvasRecord.hpp"
#include "display/drawList.hpp"
#include "display/framePatch.hpp"
#include "display/frameWay.hpp"
#include "display/geometry.hpp"
#include "display/group.hpp"
#include "display/heldCanvas.hpp"
#include "display/keptEnds.hpp"
#include "display/keptWay.hpp"
#include "display/object.hpp"
#include "display/patchSteps.hpp"

namespace display {

/// Edits the frame before in place, by the way the planner chose for it: each element that changed draws aside, and
/// its run of commands takes the place of the one it drew before (Patch), where only the element at the end of the way
/// kept is drawn (FrameWay::drawnAlone), only the elements kept at the ends (FrameWay::drawnAtEnds), or the tree is
/// walked down to what changed (FrameWay::patched). Which way it takes is defined inline, as a stage's frame calls it
/// once; how each element draws into the patch is in display/patch.cpp, and the ways that draw only what the frame
/// before kept in display/drawnAlone.cpp and display/drawnAtEnds.cpp.
class Patcher {
 public:
  /// Patches `frame`, the frame before, drawn of `root` on `screen`, by `way`: whether it did. Where it did not, the
  /// frame is as it was, but no run of it can be told: it is drawn anew. A walk keeps in `kept` the way to `end`, the
  /// element that the writes lay in where the comparison found one, and in `ends` the elements it drew anew.
  bool patch(FrameWay way, DrawList& frame, Group& root, Box screen, const Object* end, KeptWay& kept, KeptEnds& ends,
             const ListsMade& lists);
  /// Whether the last patch tried the ends kept and refused them, as one drew another count of commands than before, as
  /// a countdown that goes from "10" to "9": the frame was then walked down to what changed instead.
  bool wereEndsRefused() const { return wereEndsRefused_; }

 private:
  /// Begins a patch of `frame`, the frame before, at its first command.
  void begin(DrawList& frame);
  /// Walks `root` down to what changed, keeping the way to `end` and the ends (FrameWay::patched).
  void walk(Group& root, Box screen, const Object* end, KeptWay& kept, KeptEnds& ends, const ListsMade& lists);

  Patch patch_;
  bool wereEndsRefused_ = false;
};

[[gnu::always_inline]] inline void Patcher::begin(DrawList& frame) {
  patch_.before = &frame;
  patch_.at = 0;
  patch_.shift = 0;
  patch_.drawn.clear();
  patch_.runs.clear();
  patch_.isSound = true;
}

[[gnu::always_inline]] inline void Patcher::walk(Group& root, Box screen, const Object* end, KeptWay& kept,
                                                 KeptEnds& ends, const ListsMade& lists) {
  // Walked down to what changed, keeping the canvas of the element the writes lay in, where there is one, and of each
  // element drawn anew, a group that changed itself with its tree. Whether it could tell every run it passed is in the
  // patch (Patch::isSound).
  kept.end = end;
  kept.canvas.reset();
  patch_.way = end ? &kept : nullptr;
  patch_.wayEnd = end;
  ends.start();
  patch_.ends = &ends;
  const HeldCanvas frameCanvas(patch_, screen, lists);
  root.drawInParent(frameCanvas.canvas());
  patch_.way = nullptr;
  patch_.wayEnd = nullptr;
  patch_.ends = nullptr;
}

[[gnu::always_inline]] inline bool Patcher::patch(FrameWay way, DrawList& frame, Group& root, Box screen,
                                                  const Object* end, KeptWay& kept, KeptEnds& ends,
                                                  const ListsMade& lists) {
  begin(frame);
  wereEndsRefused_ = false;
  bool isDrawn = true;
  if (way == FrameWay::drawnAlone) {
    isDrawn = kept.end && ElementFrame::PatchSteps::drawWritten(patch_, kept);
  } else if (way == FrameWay::drawnAtEnds) {
    // Refused, as an end drew another count of commands: the tree is walked down to what changed, each end tried drawn
    // anew whole over the run it had (PatchSteps::drawAtEnds), the groups above them as the frame that kept them left
    // them.
    if (!ElementFrame::PatchSteps::drawAtEnds(patch_, ends)) {
      wereEndsRefused_ = true;
      begin(frame);
      walk(root, screen, end, kept, ends, lists);
    }
  } else {
    walk(root, screen, end, kept, ends, lists);
  }
  if (!isDrawn || !patch_.isSound || patch_.at != frame.size()) return false;
  patch_.apply(frame);
  return true;
}

}  // namespace display
