// Which element held each place written, as a frame that compares only what was written last found it, and the count
// of changes that would move or hide what it found: what the ways of a patched frame ask of where a written place lies.
// The rule that finds it, and the walk it is found in, are display/writtenPlaces.hpp's; what is not inline here is
// defined in display/writtenPlaces.cpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/epoch.hpp"
#include "display/field.hpp"
#include "display/object.hpp"
#include "display/placeOwners.hpp"

namespace display {

/// Which object each of the places last written was found in, under which root, and the objects compared in every
/// frame found on the way; good while no write of an unknown place was taken, so that the elements are those it found,
/// each where it was; kept anew, with no place yet, by a frame that compares the whole tree
/// (ElementFrame::CheckSteps::checkDrawn); and kept as a walk would find it by a frame whose comparison finds an
/// element shown or hidden, or a list that draws other rows (ElementFrame::SearchSteps::keepSearchedAsShown).
struct Found {
  /// The most objects compared in every frame that the places found keep: a screen of several lists, or a list whose
  /// rows hold lists, has a few dozen at most. Past them each frame searches the whole tree.
  static constexpr std::size_t kEachFrame = 32;
  const Object* root = nullptr;
  epoch::Stamp stamp = 0;  ///< holds while epoch::dependsOn::kPlacesFound does
  std::size_t places = 0, eachFrame = 0;
  /// The first `places` of them, in room that grows as a frame's writes do, kept with the thread's.
  std::vector<const void*> place = std::vector<const void*>(std::size_t{2} * writes::kKnown);
  std::vector<Object*> in = std::vector<Object*>(std::size_t{2} * writes::kKnown);
  /// For each of them, the end of the frame drawn at its ends (KeptEnds) that it last lay in, or kNoEnd: where the same
  /// places are written in frame after frame, each is found there at once, wherever the ends about it lie.
  static constexpr std::uint8_t kNoEnd = 0xFF;
  std::vector<std::uint8_t> endAt = std::vector<std::uint8_t>(std::size_t{2} * writes::kKnown, kNoEnd);
  Object* comparedEachFrame[kEachFrame] = {};
  /// Of each of them, the children that the walk went on to, from and to an index of its children: as a list draws
  /// the rows near its view, those of its rows that are among the owners.
  std::uint32_t searchedFrom[kEachFrame] = {}, searchedTo[kEachFrame] = {};
  bool isWhole = true;  ///< whether every object compared in every frame is among those
  /// How often a comparison kept it across an element that began showing, one that stopped, and a list that draws
  /// other rows, on this thread: what a test counts to see that its random frames reach each.
  struct KeptAcross {
    std::uint64_t shown = 0, hidden = 0, otherRows = 0;
  } keptAcross;
  /// Whether a frame marked its writes by what was found (ElementFrame::SearchSteps::markWritten) since the search or
  /// the comparison that kept it: a comparison of the whole tree keeps it anew only then, where frames whose writes are
  /// known follow those that compare all.
  bool isAskedSinceKept = false;
  /// Of the frame in progress: which of the objects compared in every frame rest as the frame before left them, by
  /// bit, each as its own update says (`noteRestingAsLeft`); and whether the update was passed over, which leaves them
  /// all so, as the frame's comparison says. Cleared as an update begins, and as the search begins anew.
  std::uint64_t resting = 0;
  bool isUpdatePassedOver = false;
  /// The places looked at to find those written, the ends they lie in (checkWrittenAtEnds) and the elements that a
  /// search walks, on this thread: the work of finding them, which a test holds to a few steps a write, and to steps
  /// as many as the elements and places of a tree where none was found before.
  std::uint64_t looked = 0;

  /// Whether what the last search found holds: every object compared in every frame is among those it kept, and
  /// nothing was inserted, taken out or freed since (epoch::dependsOn::kPlacesFound), so that each place lies where it
  /// was found, and one not found before lies in the element of `owners` that begins nearest before it.
  bool holds() const { return isWhole && epoch::holds(stamp, epoch::dependsOn::kPlacesFound); }
  /// And the search was of the tree under `top`: the guard of every way that takes a place where it was found.
  bool holdsFor(const Object& top) const { return root == &top && holds(); }
  /// And each object compared in every frame rests as the frame before left it: the guard of the ways that compare
  /// only the elements that a frame before kept, passing over the lists.
  bool holdsAtRestFor(const Object& top) const { return holdsFor(top) && isEachComparedAtRest(); }

  /// Whether each object compared in every frame rests so: then what the places found lay in is what they lie in now,
  /// and nothing draws otherwise but what was written there, so that a frame may compare only that.
  bool isEachComparedAtRest() const {
    return eachFrame == 0 || isUpdatePassedOver || resting == (std::uint64_t{1} << eachFrame) - 1;
  }
  /// Whether the one at `index` among them rests so.
  bool isAtRest(std::size_t index) const { return isUpdatePassedOver || (resting >> index & 1U) != 0; }

  /// Where `at` is among the first `places`, or `places` where it is none of them: looked for from `from` on, and then
  /// from the first, as a frame that writes the places found in the order found, or in runs of it, finds each at once.
  std::size_t indexOf(const void* at, std::size_t from) {
    if (from < places && place[from] == at) [[likely]] {
      ++looked;
      return from;
    }
    return lookFor(at, from);
  }
  /// Of indexOf, where `at` is not at `from`: among a few places, from `from` on; among more, in `byPlace`, so that a
  /// frame that writes many of the places found in another order than they were found finds each in a step or two,
  /// not in a walk over them all.
  std::size_t lookFor(const void* at, std::size_t from);
  static constexpr std::size_t kWalkedMost = 32;
  /// Of lookFor: the index of each of the first `indexed` places, or ~0 for none, in the slot that its address leads
  /// to or one after it.
  std::vector<std::uint32_t> byPlace;
  std::size_t indexed = 0;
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

  /// Keeps only `written`, each found already at the index of it in `at`, in their order, with the element and end
  /// each lay in: as a walk would keep them, the elements walked being as they are. Put after those kept, and then
  /// moved to the first, so that it takes no room of its own.
  void keepInOrder(std::span<const void* const> written, std::span<const std::size_t> at) {
    const std::size_t after = places;
    for (std::size_t each = 0; each < written.size(); ++each) {
      add(written[each], in[at[each]]);
      endAt[after + each] = endAt[at[each]];
    }
    const auto from = static_cast<std::ptrdiff_t>(after), to = static_cast<std::ptrdiff_t>(after + written.size());
    std::copy(place.begin() + from, place.begin() + to, place.begin());
    std::copy(in.begin() + from, in.begin() + to, in.begin());
    std::copy(endAt.begin() + from, endAt.begin() + to, endAt.begin());
    places = written.size(), indexed = 0;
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
  /// Keeps that the one at `index` among them goes on to `searched` of its `children`: a span of them, or none.
  void keepSearched(std::size_t index, std::span<const Owned> searched, std::span<const Owned> children) {
    const bool isAmong = !searched.empty() && searched.data() >= children.data() &&
                         searched.data() + searched.size() <= children.data() + children.size();
    if (!searched.empty() && !isAmong) isWhole = false;
    searchedFrom[index] = isAmong ? static_cast<std::uint32_t>(searched.data() - children.data()) : 0;
    searchedTo[index] = isAmong ? searchedFrom[index] + static_cast<std::uint32_t>(searched.size()) : 0;
  }
  /// Takes the one at `index` out of them, the others keeping their order and their bits of `resting`.
  void dropEachFrame(std::size_t index) {
    const std::uint64_t below = (std::uint64_t{1} << index) - 1;
    resting = (resting & below) | ((resting >> 1U) & ~below);
    for (std::size_t each = index + 1; each < eachFrame; ++each) {
      comparedEachFrame[each - 1] = comparedEachFrame[each];
      searchedFrom[each - 1] = searchedFrom[each], searchedTo[each - 1] = searchedTo[each];
    }
    --eachFrame;
  }
  /// Lets go of every place found, keeping the elements: where these changed, each place written next is found
  /// anew among them, as a walk would find it now.
  void forgetPlaces() { places = 0, indexed = 0; }

  /// Found anew under `under`, nothing yet, keeping the room.
  void restart(const Object* under, epoch::Stamp at) {
    root = under, stamp = at;
    places = eachFrame = indexed = 0;
    isWhole = true, isAskedSinceKept = false;
    resting = 0;
    owners.restart();
  }
  /// Keeps that `at` lay in `element`.
  void add(const void* at, Object* element) {
    if (places == place.size()) [[unlikely]]
      place.resize(2 * places), in.resize(2 * places), endAt.resize(2 * places);
    endAt[places] = kNoEnd;
    place[places] = at, in[places++] = element;
  }

  /// Every element that the last search walked, by where it begins.
  heldPlaces::Owners owners;
};
extern constinit thread_local Found* foundNow;
/// Whether every place written since `writes::count` stood at `since` lay, as the last search under the tree that holds
/// `element` found it, in an element that is neither `element` nor below it: false where that search no longer holds,
/// or a place is none of those it found. With `letsTextsInPlace`, where one count at most was taken since, a place may
/// also be the text of an element below it, each text set since a frame last compared it taken in place, as a countdown
/// in a row of a list: its size is as it was then, and as it was measured before.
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
