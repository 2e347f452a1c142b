// The search of writes, kept for the frames after: where each place written was found (display/whereFound.hpp), the
// objects compared in every frame found on the way, and every element the search walked, by where it begins. The rule
// that finds a place, and the walk it is found in, are display/writtenPlaces.hpp's; what is not inline here is defined
// in display/writtenPlaces.cpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/comparing.hpp"
#include "display/elementFrame.hpp"
#include "display/epoch.hpp"
#include "display/object.hpp"
#include "display/placeOwners.hpp"
#include "display/whereFound.hpp"

namespace display {

/// Where each of the places last written was found (WhereFound), and the objects compared in every frame found on the
/// way; good while no write of an unknown place was taken, so that the elements are those it found, each where it was;
/// kept anew, with no place yet, by a frame that compares the whole tree (ElementFrame::CheckSteps::checkDrawn); and
/// kept as a walk would find it by a frame whose comparison finds an element shown or hidden, or a list that draws
/// other rows (ElementFrame::SearchSteps::keepSearchedAsShown).
struct Found : WhereFound {
  /// The most objects compared in every frame that the places found keep: a screen of several lists, or a list whose
  /// rows hold lists, has a few dozen at most. Past them each frame searches the whole tree.
  static constexpr std::size_t kEachFrame = 32;
  Object* comparedEachFrame[kEachFrame] = {};
  /// Of each of them, the children that the walk went on to, from and to an index of its children: as a list draws
  /// the rows near its view, those of its rows that are among the owners.
  std::uint32_t searchedFrom[kEachFrame] = {}, searchedTo[kEachFrame] = {};
  /// How often a comparison kept it across an element that began showing, one that stopped, and a list that draws
  /// other rows, on this thread: what a test counts to see that its random frames reach each.
  struct KeptAcross {
    std::uint64_t shown = 0, hidden = 0, otherRows = 0;
  } keptAcross;
  /// Whether a frame marked its writes by what was found (ElementFrame::SearchSteps::markWritten) since the search or
  /// the comparison that kept it: a comparison of the whole tree keeps it anew only then, where frames whose writes are
  /// known follow those that compare all.
  bool isAskedSinceKept = false;
  /// The most steps that findAnew takes.
  static constexpr std::size_t kStepsAnew = heldPlaces::Owners::kReach / heldPlaces::Owners::kGrain + 1;
  /// Of a place that none found before, while what the last search found holds: finds the element that holds it among
  /// those that search walked (`owners`), and keeps it as the last of those found. False, keeping nothing, where no
  /// element of theirs begins as near before it as an element may reach: then only a walk can tell.
  bool findAnew(const void* at) {
    const void* nearest = nullptr;
    if (!owners.nearest(at, nearest, looked)) return false;
    // Each was offered as an Object.
    add(at, const_cast<Object*>(static_cast<const Object*>(nearest)));  // NOLINT(*-const-cast)
    return true;
  }

  /// Keeps `element` as a search of writes walks it: by where it begins, and among those compared in every frame where
  /// it is one (`isComparedEachFrame`), with the children that the walk goes on to, `searched`. A step each.
  void offer(Object& element, bool isComparedEachFrame, std::span<const Owned> searched = {}) {
    owners.offer(&element);
    ++looked;
    if (!isComparedEachFrame) return;
    if (eachFrame < kEachFrame) {
      keepSearchedOf(eachFrame, element, searched);
      comparedEachFrame[eachFrame++] = &element;
    } else {
      isWhole = false;
    }
  }
  /// keepSearched, of the children of `element`, where it is a group.
  void keepSearchedOf(std::size_t index, const Object& element, std::span<const Owned> searched);
  /// Where `element` is among those compared in every frame, or `eachFrame` where it is none of them.
  std::size_t indexOfEachFrame(const Object& element) const {
    return static_cast<std::size_t>(std::find(comparedEachFrame, comparedEachFrame + eachFrame, &element) -
                                    comparedEachFrame);
  }
  /// Of each of them, a bit: whether one of the children that the walk goes on to is hidden, as a list's row may be.
  /// The walk reaches nothing below it, while a list measures its rows whether they show or not.
  std::uint64_t holdsHidden = 0;
  /// Keeps that the one at `index` among them goes on to `searched` of its `children`: a span of them, or none.
  void keepSearched(std::size_t index, std::span<const Owned> searched, std::span<const Owned> children) {
    const bool isAmong = !searched.empty() && searched.data() >= children.data() &&
                         searched.data() + searched.size() <= children.data() + children.size();
    if (!searched.empty() && !isAmong) isWhole = false;
    searchedFrom[index] = isAmong ? static_cast<std::uint32_t>(searched.data() - children.data()) : 0;
    searchedTo[index] = isAmong ? searchedFrom[index] + static_cast<std::uint32_t>(searched.size()) : 0;
    noteHidden(index, searched);
  }
  /// Keeps whether one of `searched`, the children that the one at `index` goes on to, is hidden.
  void noteHidden(std::size_t index, std::span<const Owned> searched) {
    const std::uint64_t bit = std::uint64_t{1} << index;
    holdsHidden &= ~bit;
    for (const Owned& child : searched) {
      if (!child->isVisible) {
        holdsHidden |= bit;
        return;
      }
    }
  }
  /// Whether `element` is one of them that goes on to a hidden child.
  bool goesOnToHidden(const Object& element) const {
    if (holdsHidden == 0) return false;
    const std::size_t index = indexOfEachFrame(element);
    return index < eachFrame && (holdsHidden >> index & 1U) != 0;
  }
  /// Takes the one at `index` out of them, the others keeping their order and their bits of `resting` and
  /// `holdsHidden`.
  void dropEachFrame(std::size_t index) {
    const std::uint64_t below = (std::uint64_t{1} << index) - 1;
    resting = (resting & below) | ((resting >> 1U) & ~below);
    holdsHidden = (holdsHidden & below) | ((holdsHidden >> 1U) & ~below);
    for (std::size_t each = index + 1; each < eachFrame; ++each) {
      comparedEachFrame[each - 1] = comparedEachFrame[each];
      searchedFrom[each - 1] = searchedFrom[each], searchedTo[each - 1] = searchedTo[each];
    }
    --eachFrame;
  }
  /// Found anew under `under`, nothing yet, keeping the room.
  /// This thread's frames as they compare (display::comparing), kept here, in the thread's own memory, as a
  /// game loaded as a shared library and its GPU driver find room for thread storage only in what the C library keeps.
  Comparing comparing{0, false, false, 0};

  void restart(const Object* under, epoch::Stamp at) {
    root = under, stamp = at;
    places = eachFrame = indexed = 0;
    isWhole = true, isAskedSinceKept = false;
    resting = holdsHidden = 0;
    owners.restart();
  }
  /// Every element that the last search walked, by where it begins.
  heldPlaces::Owners owners;
};
extern constinit thread_local Found* foundNow;
/// Whether every place written since `writes::count` stood at `since` lay, as the last search under the tree that holds
/// `element` found it, in an element that is neither `element` nor below it: false where that search no longer holds,
/// doesn't reach `element`, goes on from it to a hidden child, or a place is none of those it found. With
/// `letsTextsInPlace`, where one count at most was taken since, a place may also be the text of an element below it,
/// each text set since a frame last compared it taken in place, as a countdown in a row of a list: its size is as it
/// was then, and as it was measured before.
bool isWrittenOnlyOutside(const Object& element, std::uint64_t since, bool letsTextsInPlace = false);
/// Whether `place` lies in `element`, not a group, as its text, each set since a frame last compared it taken in
/// place: as isWrittenOnlyOutside lets it pass.
bool isTextTakenInPlace(const Object& element, const void* place);
/// Says that `element`, compared in every frame, rests in the frame in progress as the frame before left it: it draws
/// as it drew, and nothing was written in it or below it: a role of the library's lists alone (LibraryRole).
void noteRestingAsLeft(const Object& element, LibraryRole key);
/// Makes the thread's, where it has none yet.
Found& makeFound();
/// The thread's.
inline Found& foundKept() { return foundNow ? *foundNow : makeFound(); }

}  // namespace display
