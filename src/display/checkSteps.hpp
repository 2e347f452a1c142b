// The comparison's steps: what each element would draw from now against what it drew from in the last frame, of the
// whole tree, of what was written, or of the element at the end of the way kept (display/compare.cpp). Those of the
// ends the frame before kept are apart (display/endsSteps.hpp).
#pragma once

#include <span>

#include "display/elementFrame.hpp"

namespace display {

struct KeptWay;

struct ElementFrame::CheckSteps {
  /// Compares what `root` and the tree below it would draw from now with what they drew from in the last frame, and
  /// keeps the new state: whether anything differs. The Stage calls it after `update`, before each frame, and draws
  /// again only what changed. Clears `isEveryWriteNoted` where it or anything shown below it is of a kind that doesn't
  /// note every write that changes its look (KindTraits::notesWrites). Where the last search of writes (Found) was of
  /// this tree, it keeps, as it goes, every element that the search would walk: so a frame after one whose writes were
  /// not all known, as an insertion, a free or a list's rows made and freed as it scrolls, finds its writes among them
  /// without walking the tree again.
  static bool checkDrawn(Object& root, bool& isEveryWriteNoted);
  /// As checkDrawn, where only the writes that SearchSteps::markWritten marked were noted since the last frame: it
  /// compares only what they marked, what lies below an object that changed and had not shown, or whose group draws
  /// only some of its children, and what is compared in every frame. Gives in `end` the element that the writes lay in
  /// where they lay in one, not a group, that it reached down one way of groups that didn't change, each of which keeps
  /// nothing it drew but on that way; else null. `places`, where given, are those that `markWritten` was just given: an
  /// element at the end of the way whose text alone among them was written is taken as changed, comparing nothing
  /// else of it (`takeMarkedWrites`).
  static bool checkWritten(Object& root, bool& isEveryWriteNoted, const Object*& end,
                           std::span<const void* const> places = {});
  /// Of a root, in place of markWritten and checkWritten: where each of `places` lies in `way.end`, as the last search
  /// of this root found, and in nothing compared in every frame, compares only that element, which checkWritten would
  /// reach, and gives whether it changed in `hasChanged`. Gives whether it did so.
  static bool checkWrittenIn(Object& root, std::span<const void* const> places, KeptWay& way, bool& isEveryWriteNoted,
                             bool& hasChanged);

 private:
  friend class ElementFrame;
  /// checkDrawn, with `isMarkedOnly` where only the writes marked are compared, and `mayBeMoved` where the element is
  /// the one that the writes lay in, as a frame that follows a stage's way to its writes finds it: its own state may
  /// be known without comparing it all (`movedState`). With `kKeepsFound`, of a comparison of the whole tree, each
  /// element compared is kept in the thread's Found as the search of writes would walk it.
  template <bool kKeepsFound = false>
  static bool checkDrawn(Object& element, bool& isEveryWriteNoted, bool isMarkedOnly, bool mayBeMoved = false);
};

}  // namespace display
