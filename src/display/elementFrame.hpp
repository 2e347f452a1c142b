// The frame's steps on an element: the one door through which the frame's parts reach each element's record
// (display/frameSlot.hpp). Each part's steps are a struct of the door, declared in a header of that part and defined in
// its file: the patcher's (display/patchSteps.hpp), the comparison's (display/checkSteps.hpp) and that of the ends
// kept (display/endsSteps.hpp), the search of writes' (display/searchSteps.hpp), a scroll view's kept content's
// (display/contentSteps.hpp) and the oracle's (display/oracleSteps.hpp). What several parts take is here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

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

  /// Of this thread's frames, the number of the last that compared its tree whole or marked its writes; whether it
  /// compares every element that shows meanwhile (CheckSteps::checkDrawn); and whether it compares again, so, what is
  /// fitted to its siblings in a group where one of them changed, once all of them are compared. What is fitted to its
  /// siblings is fitted again as it is compared where the writes were marked, or so compared again.
  struct Comparing {
    std::uint32_t pass;
    bool isAll, isFittingAgain;
    /// How many fits of what is fitted to its siblings are in progress, one asking the next.
    std::uint8_t fitsNow;
  };
  static Comparing comparing();
  /// Says that a fit of what is fitted to its siblings begins, or ends.
  static void fitBegins();
  static void fitEnds();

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

  /// The way past unchanged groups, one step down it: of a group that draws `drawn`, the child on the way among them,
  /// below which its last comparison found the writes (FrameSlot::childOnWay); null where there is none.
  static Object* childOnWay(const Object& group, std::span<const Owned> drawn);
  /// The next element on the way past unchanged groups below `group`, which draws `drawn`, or null where the way stops
  /// at it: the child on the way, where it is the only one that the frame after the group's last comparison draws, and
  /// the group changed in nothing of its own as that comparison found, keeps nothing it drew, and draws all its
  /// children, so that all it drew stands but what lies below that child. A way that follows the writes of one element
  /// again down the groups that the last frame walked takes this step at each that it passes as it was, and asks what
  /// its own frame needs of it besides.
  static Object* nextPastUnchanged(const Group& group, std::span<const Owned> drawn);
  /// Where `element`, no group, was compared in the frame before as shown and known, of a kind that notes its writes,
  /// and every one of `places` is one whose writes its kind only marks in its drawn state as a change (a text whose
  /// text alone was written): takes that mark as its change, comparing nothing else of it, as a fresh comparison would
  /// find it, and nothing below it changed. Whether it did; where not, nothing has changed. Every way that compares
  /// only what was written takes a text so.
  static bool takeTextAlone(Object& element, std::span<const void* const> places);
  /// Of a group that holds what is fitted to its siblings (Object::fitsToSiblings), as a write below it first marks
  /// it: marks each such child written, and the group as written below more than one child, so that no way that
  /// compares the written alone passes through it.
  static void markSiblingReaders(Group& group);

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

// Inline, as the frames that follow one write down the groups ask them at each group on the way.
[[gnu::always_inline]] inline Object* ElementFrame::childOnWay(const Object& group, std::span<const Owned> drawn) {
  const std::size_t way = slot(group).childOnWay();
  return way < drawn.size() ? drawn[way].get() : nullptr;
}
[[gnu::always_inline]] inline Object* ElementFrame::nextPastUnchanged(const Group& group,
                                                                      std::span<const Owned> drawn) {
  const FrameSlot& own = slot(group);
  if (own.hasChanged || own.keepsDrawn || !own.isOnWayAlone() || drawn.size() != group.children().size()) {
    return nullptr;
  }
  return childOnWay(group, drawn);
}

// Inline, as each way that compares only what was written asks it of each text written.
[[gnu::always_inline]] inline bool ElementFrame::takeTextAlone(Object& element, std::span<const void* const> places) {
  FrameSlot& own = slot(element);
  // Its drawn state is as it was but for that text: it changed, and nothing else need be compared.
  if (own.isGroup || !own.isKnownAsShown() || !element.takeMarkedWrites(places)) return false;
  own.markChangedOnlyMarked();
  return true;
}

// Not inlined where a write is marked: it is taken once a frame for each group that holds such a child.
[[gnu::noinline]] inline void ElementFrame::markSiblingReaders(Group& group) {
  slot(group).isWrittenInSeveral = 1;
  for (const Owned& child : group.children()) {
    if (slot(*child).readsSiblings) slot(*child).isWritten = 1;
  }
}

}  // namespace display
