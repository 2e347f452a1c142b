// The record that each element keeps of its part in the frames: what its last comparison found, what was written in it
// since, and where its run lies in the last frame. Once an element is made, only the frame's steps
// (display/elementFrame.hpp) change it, but for what a kind says of itself: whether every frame compares it
// (Object::isComparedEachFrame, as a scroll view says again as its children change). Its making sets its kind's traits,
// as makeOwned settles them (Object::settleKind), a group's `isGroup`, and a scroll view's role of keeping what it
// drew. Elements and groups read their own where they draw, update and insert (display/object.*, display/group.*); the
// rest of the frame reads it through ElementFrame::of.
#pragma once

#include <cstddef>
#include <cstdint>

namespace display {

/// An element's frame state, one record in the element (Object::frame_). Its bit fields fill the words after the run,
/// which every element pays for: the record is as small as the element's layout had them before it was one.
struct FrameSlot {
  /// What its last frame drew from, 0 if nothing is known (`DrawnState`); and the run of commands that it and the tree
  /// below it added to that frame, from the first that its parent added. A stage's frame copies that run from the
  /// frame before where neither the element, nor anything below it, nor its canvas has changed since.
  std::uint64_t drawnState = 0;
  std::uint32_t drawnFrom = 0;
  std::uint32_t drawnCount : 21 = 0;
  /// A run too long for `drawnCount`, which the next frame draws anew rather than copies.
  static constexpr std::uint32_t kRunTooLong = (std::uint32_t{1} << 21U) - 1;
  /// Whether its own state, and that of anything below it, differs from what the last frame drew from.
  std::uint32_t hasChanged : 1 = 1, hasChangedBelow : 1 = 1;
  /// Whether its `update`, or that of anything below it, may do anything (Object::isUpdated). Until its kind says
  /// otherwise, it may: a kind of the game's own is updated before every frame.
  std::uint32_t isUpdated : 1 = 1;
  /// Whether it is a Group, as `asGroup` says, without a call.
  std::uint32_t isGroup : 1 = 0;
  /// Its kind's traits (display/kindTraits.hpp), as makeOwned settles them; an element made otherwise has none.
  std::uint32_t addsDrawnState : 1 = 0, notesWrites : 1 = 0, updatesQuietly : 1 = 0;
  /// Whether a write noted since the last frame lay in it, or in something below it
  /// (ElementFrame::SearchSteps::markWritten); whether it showed when it was last compared, so that what lies below it
  /// was compared too; and whether what it draws from is not all in its own fields, as a scroll view's offsets are, so
  /// that every frame compares it.
  std::uint32_t isWritten : 1 = 0, isWrittenBelow : 1 = 0, wasShown : 1 = 0, isComparedEachFrame : 1 = 0;
  /// Whether the writes marked lay below more than one of its children; of a group, whether it drew all its children
  /// when it was last compared, so that none of them missed a comparison.
  std::uint32_t isWrittenInSeveral : 1 = 0, wasAllDrawn : 1 = 0;
  /// Whether it keeps what it drew of its content between frames (Object::carryKept); of a group, whether one of the
  /// children it draws does, as its last comparison of all of them found.
  std::uint32_t keepsDrawn : 1 = 0, holdsKeeper : 1 = 0;
  /// Whether, where it changed, it changed in nothing but what its kind marks as changed (Object::takeMarkedWrites),
  /// the rest of its drawn state as it was: a text whose text alone was written; or, at the ends of a frame, a text
  /// whose text and place, turn or scale alone were written.
  std::uint32_t hasChangedOnlyMarked : 1 = 0;
  /// Its kind's trait that its drawing reads other elements (KindTraits::drawsFromOthers), which keeps it compared in
  /// every frame whatever it says after.
  std::uint32_t drawsFromOthers : 1 = 0;
  /// Whether what it draws is fitted to its siblings' places and sizes, as a stand-in of a picture missing
  /// (Object::fitsToSiblings); of a group, whether one of its children's is: a write in any of its children, or below
  /// one, marks those too, and no way that draws the written alone passes through it.
  std::uint32_t readsSiblings : 1 = 0, holdsSiblingReader : 1 = 0;
  /// Of a group, from which to which of the children it draws its last comparison found those written, changed, or
  /// anything below them, or that keep what they drew (`changedChildren`); the first of them is where the writes lay
  /// as it found them (`childOnWay`). In the room that the fields above leave.
  std::uint32_t changedFrom : 24 = 0;
  std::uint32_t changedTo = 0;
  static constexpr std::size_t kFarthestChanged = (std::size_t{1} << 24U) - 1;

  /// Whether its run of the frame before can be told, and lies within the `size` commands of that frame from `from`.
  bool isRunWithin(std::size_t from, std::size_t size) const {
    return drawnCount != kRunTooLong && from + drawnCount <= size;
  }
  /// Whether a write was marked in it or below it since the last frame.
  bool isMarked() const { return isWritten != 0 || isWrittenBelow != 0; }
  /// Whether it changed, or anything below it did, as the frame being made found.
  bool isTouched() const { return hasChanged != 0 || hasChangedBelow != 0; }
  /// Says that neither it nor anything below it changed, as a frame that compares it no further finds.
  void markUnchanged() { hasChanged = hasChangedBelow = 0; }
  /// Says that it changed in what its kind marks alone (a text whose text alone was written), and nothing below it.
  void markChangedOnlyMarked() {
    hasChanged = hasChangedOnlyMarked = 1;
    hasChangedBelow = 0;
  }
  /// Whether the frame before compared it as shown and known, of a kind that notes its writes: what a way that
  /// compares it alone, or only its text, stands on.
  bool isKnownAsShown() const { return addsDrawnState != 0 && notesWrites != 0 && wasShown != 0 && drawnState != 0; }

  /// Of a group, the children that the frame after its last comparison draws: a frame that patches the one before
  /// steps over the others at once.
  struct ChildRange {
    std::size_t from, to;
  };
  ChildRange changedChildren() const { return {changedFrom, changedTo}; }
  /// Of a group, the child on the way to the writes: the first of those that its last comparison found changed, the
  /// one that a frame whose writes lie below one child again compares alone, where the writes lie below it.
  std::size_t childOnWay() const { return changedFrom; }
  /// Whether the child on the way is the only one that the frame after its last comparison draws.
  bool isOnWayAlone() const { return changedTo == childOnWay() + 1; }
  /// Of a group that draws `drawn` children, the child on the way where it is the only one that the frame after its
  /// last comparison draws, as that comparison walked down to the writes past the others: the way that a frame whose
  /// writes lie below that child alone follows again, past groups that changed in nothing. `drawn` where there is none.
  std::size_t childAloneOnWay(std::size_t drawn) const {
    return isOnWayAlone() && childOnWay() < drawn ? childOnWay() : drawn;
  }
  /// Says that only the child on the way was compared, so that the frame draws only it.
  void drawOnlyChildOnWay() { changedTo = changedFrom + 1; }
};

}  // namespace display
