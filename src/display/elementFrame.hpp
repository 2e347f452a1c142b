// The frame's steps on an element: the one door through which the frame's parts reach each element's record
// (display/frameSlot.hpp). Each step is defined in the file of the part that takes it; a part's steps are a struct of
// the door, declared in a header of that part (PatchSteps) or, where that part alone takes them, in its file
// (CompareSteps, KeptSteps).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "display/frameSlot.hpp"
#include "display/group.hpp"
#include "display/object.hpp"

namespace display {

class Canvas;
namespace heldPlaces {
template <class Element>
class Nearest;
}  // namespace heldPlaces
struct Found;
struct KeptContent;
struct KeptEnds;
struct KeptWay;

/// The steps that a stage's frame takes on the elements of its tree, as the planner, the patcher and a scroll view's
/// drawing call them, and what they read of each element's record. Once an element is made, only these steps change
/// its record, but for whether every frame compares it, which its kind says (display/frameSlot.hpp).
class ElementFrame {
 public:
  /// What the frame last found of `element`: its record, to read.
  static const FrameSlot& of(const Object& element) { return element.frame_; }

  // Drawing and updating (inline below).

  /// Notes where `element`'s run lies in the frame being drawn, as its drawing on a canvas that records runs ends:
  /// `from` commands on from where its parent's run starts, `count` long, or too long to be told (kRunTooLong).
  static void noteRun(const Object& element, std::size_t from, std::size_t count);
  /// Says that `element`'s `update` does something from now on: so does each group above it, up to the first that is
  /// updated already, above which all are (Object::needsUpdates).
  static void markUpdated(Object& element);

  // Comparing (display/compare.cpp, display/patchedEnds.cpp).

  /// Compares what `root` and the tree below it would draw from now with what they drew from in the last frame, and
  /// keeps the new state: whether anything differs. The Stage calls it after `update`, before each frame, and draws
  /// again only what changed. Clears `isEveryWriteNoted` where it or anything shown below it is of a kind that doesn't
  /// note every write that changes its look (KindTraits::notesWrites). Where the last search of writes (Found) was of
  /// this tree, it keeps, as it goes, every element that the search would walk: so a frame after one whose writes were
  /// not all known, as an insertion, a free or a list's rows made and freed as it scrolls, finds its writes among them
  /// without walking the tree again.
  static bool checkDrawn(Object& root, bool& isEveryWriteNoted);
  /// As checkDrawn, where only the writes that `markWritten` marked were noted since the last frame: it compares only
  /// what they marked, what lies below an object that changed and had not shown, or whose group draws only some of
  /// its children, and what is compared in every frame. Gives in `end` the element that the writes lay in where they
  /// lay in one, not a group, that it reached down one way of groups that didn't change, each of which keeps nothing
  /// it drew but on that way; else null. `places`, where given, are those that `markWritten` was just given: an
  /// element at the end of the way whose text alone among them was written is taken as changed, comparing nothing
  /// else of it (`takeMarkedWrites`).
  static bool checkWritten(Object& root, bool& isEveryWriteNoted, const Object*& end,
                           std::span<const void* const> places = {});
  /// Of a root, in place of markWritten and checkWritten: where each of `places` lies in `way.end`, as the last search
  /// of this root found, and in nothing compared in every frame, compares only that element, which checkWritten would
  /// reach, and gives whether it changed in `hasChanged`. Gives whether it did so.
  static bool checkWrittenIn(Object& root, std::span<const void* const> places, KeptWay& way, bool& isEveryWriteNoted,
                             bool& hasChanged);
  /// Of a root, in place of markWritten and checkWritten: where `places` lie in two or more of the ends that the frame
  /// before kept (texts, and groups that drew their whole trees anew), in nothing compared in every frame, marks each
  /// end written in `ends`. A text takes its own places as its text's where it can, comparing nothing else; any other
  /// end, and what was written below a group, is compared as checkWritten would compare it. Gives whether any changed
  /// in `hasChanged`, and whether it did so; where not, nothing has changed.
  static bool checkWrittenAtEnds(Object& root, std::span<const void* const> places, KeptEnds& ends,
                                 bool& isEveryWriteNoted, bool& hasChanged);

  // Finding what holds each write (display/writtenPlaces.cpp).

  /// Marks, as a stage's frame finds them among the objects that it compares, the objects whose memory holds each of
  /// `places`, the places of the writes noted since the last frame (display/field.hpp), and the ways from them to
  /// `root`. Each place is taken to lie in the object that begins nearest before it: one that lies in none of them
  /// marks an object for nothing, which is then compared in vain.
  static void markWritten(Object& root, std::span<const void* const> places);
  /// Whether any object that the search of writes walks, from `top` down, holds `place` (heldPlaces::holds): what a
  /// build with checks asks where the one that the search found does not.
  static bool isHeldInSearch(const Object& top, const void* place);
  /// Adds to `into` every object that the search of writes walks from `top` down, in the order it walks them: the
  /// elements among which the rule finds the one that holds a place (heldPlaces), as a check asks it of a whole walk.
  static void elementsSearched(const Object& top, std::vector<const Object*>& into);
  /// The children of `element` that the search of writes goes on to, as it shows now (the rule below).
  static std::span<const Owned> childrenSearched(const Object& element) {
    return childrenSearched(element, element.isPresent(),
                            [&element] { return static_cast<const Group&>(element).drawnChildren(); });
  }

  // Patching: the patcher's steps (display/patchSteps.hpp).
  struct PatchSteps;

  // A scroll view's kept content (display/keptContent.cpp).

  /// Draws `children` on `canvas` where the canvas draws a scroll view's content and notes the sights of what draws on
  /// it (KeptContent::isNoting), as a group's drawing asks: each child moves the run it drew in the frame before where
  /// that is allowed and the view moved less than its tests allow, a run of such children at once, and draws anew
  /// otherwise (`drawKept`).
  static void drawAllKept(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// Draws a scroll view's own children, its content, on a canvas that notes their sights, as drawAllKept does, or as
  /// drawKeptWritten or drawKeptMoved do where they can.
  static void drawKeptContent(std::span<const Owned> children, const Canvas& canvas, KeptContent& kept);
  /// Of a scroll view whose content is to move whole by its offset, its commands and sights taken as the last frame
  /// kept them from `lastStart` of the frame before on, where something below it changed: where that is the element
  /// that the last frame kept drew anew, changed only as a text whose figures were taken in place, down one way of
  /// groups that changed in nothing, and every child would test alike where the view shows now, draws its figures into
  /// its run where it stands, on `canvas`, as the content's canvas would show it. Whether it did; where it didn't, the
  /// content is to be drawn otherwise, which draws that run anew.
  static bool drawWrittenInMovedContent(std::span<const Owned> children, const Canvas& canvas, const KeptContent& kept,
                                        std::size_t lastStart);

  // The oracle of a build with checks (display/oracle.cpp).

  /// What `element`'s kind adds to its drawn state (Object::addDrawnState), as a fresh comparison would ask it.
  static bool addDrawnState(const Object& element, DrawnState& state) { return element.addDrawnState(state); }
  /// The runs of the elements from `top` down, in the order of a walk of the tree, to be put back after a drawing that
  /// notes its own.
  using Runs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  static Runs runsBelow(const Object& top);
  static void putBackRuns(const Object& top, const Runs& runs);

 private:
  static FrameSlot& slot(const Object& element) { return element.frame_; }
  /// The group that `element` lies in, or for one set aside the group that keeps it.
  static Group* above(const Object& element) { return element.parent_; }

  /// checkDrawn, with `isMarkedOnly` where only the writes marked are compared, and `mayBeMoved` where the element is
  /// the one that the writes lay in, as a frame that follows a stage's way to its writes finds it: its own state may
  /// be known without comparing it all (`movedState`). With `kKeepsFound`, of a comparison of the whole tree, each
  /// element compared is kept in the thread's Found as the search of writes would walk it.
  template <bool kKeepsFound = false>
  static bool checkDrawn(Object& element, bool& isEveryWriteNoted, bool isMarkedOnly, bool mayBeMoved = false);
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
  /// The steps of comparing that only the comparison of a tree takes (display/compare.cpp).
  struct CompareSteps;

  /// Where the search of writes reaches, the one rule of it, which its walk (heldPlaces::walk) and the comparison of
  /// the whole tree both ask: from `element`, whose showing is `isShown`, none of its children where it doesn't show or
  /// isn't a group; of a group compared in every frame, those it draws, `drawn()`, as a list draws the rows near its
  /// view; of any other group, every child, drawn or not.
  template <class Drawn>
  static std::span<const Owned> childrenSearched(const Object& element, bool isShown, const Drawn& drawn) {
    const FrameSlot& record = slot(element);
    if (!record.isGroup || !isShown) return {};
    return record.isComparedEachFrame ? drawn() : static_cast<const Group&>(element).children();
  }
  /// The children of `element` that the search reached when it last walked it, as `found` keeps them, whatever shows
  /// now: none below one it doesn't keep; of one compared in every frame, the window of children kept with it; of any
  /// other group, every child or none, as the rule reaches them, which the first tells. Where it can't tell, as of one
  /// compared in every frame kept past the most that `found` keeps, it no longer holds (`isWhole`), and none.
  static std::span<const Owned> childrenReached(Found& found, const Object& element);
  /// Visits `element`, with the children that the search goes on to from it, and every object below it that the search
  /// reaches, by the rule (heldPlaces::walk).
  template <class Element, class Visit>
  static void walkSearched(Element& element, const Visit& visit);
  /// Of a comparison that finds `element` shown where it was not, or not where it was, or a list drawing other rows
  /// than it drew: keeps the thread's Found as a walk of the tree now finds it, where it holds and `element` is among
  /// its owners. The children the walk no longer goes on to, and everything below them that it reached, leave the
  /// owners; those it goes on to now, and what it reaches below them, join them. So the frame after finds its writes
  /// among them, not in a walk of the whole tree. The places found are let go of, and found anew.
  static void keepSearchedAsShown(Object& element);
  /// Of a comparison of `group`, shown or not, that draws only `drawn` of its children and is not compared in every
  /// frame: keeps the thread's Found, where it holds, as a walk finds it now below each child that it doesn't draw,
  /// which the comparison doesn't visit, where a write was marked there, or everywhere below them where `isWhole`, as
  /// the comparison of all that the group draws is; and clears their marks.
  static void keepSearchedUndrawn(const Group& group, std::span<const Owned> drawn, bool isWhole);
  /// Of keepSearchedAsShown: takes `element`, where it is among the owners, and all that the walk reached below it out
  /// of them; and offers `element` and all that the walk reaches below it now.
  static void forgetSearched(Found& found, Object& element);
  static void offerSearched(Found& found, Object& element);
  /// Offers to `nearest`, and keeps by where it begins (Found::owners), `root` and every object below it that the
  /// search walks, marking those compared in every frame: the search of the places written (heldPlaces::Nearest).
  static void findWritten(Object& root, heldPlaces::Nearest<Object>& nearest);
  /// Marks `element` written, and the way from it up to the first marked before.
  static void markWritten(Object& element);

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

}  // namespace display
