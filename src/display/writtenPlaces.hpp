// Which element holds a place written, the one rule that every part finds it by, and the one walk of the elements it
// finds it among; which element held each place, as a frame that compares only what was written last found it, and
// the count of changes that would move or hide what it found: what the ways of a patched frame share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "display/epoch.hpp"
#include "display/field.hpp"
#include "display/group.hpp"
#include "display/object.hpp"
#include "display/placeOwners.hpp"
#include "display/placesRoom.hpp"

namespace display {

/// A write is noted at a place in the memory of the element written, its own or one of its fields' (display/field.hpp),
/// and no two elements overlap: of any elements among which the one written is, the one that holds a place is the one
/// that begins nearest before it. One that lies in none of them, as in an element out of the tree, is taken to lie in
/// the one that begins nearest before it all the same, which is then compared in vain.
namespace heldPlaces {

/// Whether `element`, of `bytes`, holds `place`.
inline bool holds(const void* element, std::size_t bytes, const void* place) {
  const auto begins = reinterpret_cast<std::uintptr_t>(element), at = reinterpret_cast<std::uintptr_t>(place);
  return begins <= at && at - begins < bytes;
}

/// Whether `element` begins at or before `place`, and after `nearest`, the one found so far (null for none): whether
/// it is nearer to holding it.
inline bool isNearer(const void* element, const void* place, const void* nearest) {
  const auto begins = reinterpret_cast<std::uintptr_t>(element);
  return begins <= reinterpret_cast<std::uintptr_t>(place) && begins > reinterpret_cast<std::uintptr_t>(nearest);
}

/// The rule for many places in one walk, whatever their count: each element that the walk offers becomes, for each
/// place, the nearest to holding it where it begins nearer than any offered before. The places are sorted by address
/// once, so an element finds the first place at or after its beginning in a binary search, and is kept there where it
/// begins after the one kept; the nearest of each place is then the one that begins last among those kept at it and
/// before it, read in one pass. A walk of n elements over m places so costs about n log m, not n m.
template <class Element>
class Nearest {
 public:
  explicit Nearest(std::span<const void* const> places)
      : count_(places.size()), order_(count_), sorted_(count_), kept_(count_), nearest_(count_) {
    for (std::size_t each = 0; each < count_; ++each) order_[each] = each;
    std::sort(order_.data(), order_.data() + count_,
              [places](std::size_t one, std::size_t other) { return address(places[one]) < address(places[other]); });
    for (std::size_t each = 0; each < count_; ++each) {
      sorted_[each] = address(places[order_[each]]);
      kept_[each] = nullptr;
    }
  }
  Nearest(const Nearest&) = delete;
  Nearest& operator=(const Nearest&) = delete;

  /// Offers `element`, as the walk reaches it.
  void offer(Element& element) {
    const std::uintptr_t begins = address(&element);
    const std::uintptr_t* first = std::lower_bound(sorted_.data(), sorted_.data() + count_, begins);
    if (first == sorted_.data() + count_) return;
    const void*& kept = kept_[static_cast<std::size_t>(first - sorted_.data())];
    if (!kept || address(kept) < begins) kept = &element;
  }
  /// Once the walk is done, finds the element nearest to holding each place.
  void finish() {
    const void* last = nullptr;
    for (std::size_t each = 0; each < count_; ++each) {
      if (kept_[each] && (!last || address(last) < address(kept_[each]))) last = kept_[each];
      nearest_[order_[each]] = last;
    }
  }
  /// After `finish`: the element nearest to holding the place at `index` of those given, null for a place before every
  /// element offered.
  Element* of(std::size_t index) {
    // Each was offered as an Element.
    return const_cast<Element*>(static_cast<const Element*>(nearest_[index]));  // NOLINT(*-const-cast)
  }

 private:
  static std::uintptr_t address(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

  // In room of the kinds that the frame's other parts take too, each of which a thread keeps once.
  std::size_t count_;
  ScratchPlaces<std::size_t> order_;
  ScratchPlaces<std::uintptr_t> sorted_;
  ScratchPlaces<const void*> kept_, nearest_;
};

/// The one walk of the elements among which the rule finds where places lie, whoever takes it: visits `element` with
/// the children that `reach` goes on to from it, then each of those in their order and what `reach` goes on to below
/// it, each element once. Where it goes is `reach`'s alone to say, and there are two:
/// - The search of a frame's writes goes where the frame compares (ElementFrame::childrenSearched, the rule of it): not
///   below what doesn't show, and of a list only to the rows it draws. A place it doesn't reach draws nothing, and is
///   taken to lie in an element that it reached, compared in vain; what it found is let go of as soon as what shows
///   changes (ElementFrame::keepSearchedAsShown), so it holds for the tree as it shows. Its forgetting goes where it
///   went then, as Found kept it, since what shows may have changed since (ElementFrame::childrenReached). The
///   comparison of the whole tree walks what each element draws, as it must to compare it, in a recursion of its own,
///   and asks the rule at each element to keep what the search would reach, or, where the two part, to walk next.
/// - A part that keeps where places lie across frames in which what shows may change (a scroll view's way, a list's
///   measured rows) goes to every child, shown or not (`everyChild`): a place in a hidden element is to be taken to
///   that element, as it lies there still once the element shows.
template <class Element, class Reach, class Visit>
void walk(Element& element, const Reach& reach, const Visit& visit);
/// Of walk: each of `children` and what `reach` goes on to below it, a call for each group that it goes on from, not
/// for each element, as most are leaves.
template <class Element, class Reach, class Visit>
void walkBelow(std::span<const Owned> children, const Reach& reach, const Visit& visit) {
  for (const Owned& child : children) {
    Element& each = *child;
    const std::span<const Owned> below = reach(each);
    visit(each, below);
    if (!below.empty()) walkBelow<Element>(below, reach, visit);
  }
}
template <class Element, class Reach, class Visit>
void walk(Element& element, const Reach& reach, const Visit& visit) {
  const std::span<const Owned> below = reach(element);
  visit(element, below);
  if (!below.empty()) walkBelow<Element>(below, reach, visit);
}

/// The reach of a walk that goes to every element below, shown or not.
inline constexpr auto everyChild = [](const Object& element) {
  const Group* const group = element.asGroup();
  return group ? group->children() : std::span<const Owned>();
};

/// Offers `element` and every element below it, shown or not, to `found`, each once.
template <class Element>
void offerSubtree(std::type_identity_t<Element>& element, Nearest<Element>& found) {
  walk<Element>(element, everyChild, [&found](Element& each, std::span<const Owned> /*below*/) { found.offer(each); });
}

/// Of a build with checks: whether `element` holds `place`, where its kind is one of those made with `makeOwned`,
/// which note their sizes (`noteKindBytes`); true where it is not.
bool holds(const Object& element, const void* place);

}  // namespace heldPlaces

/// Which object each of the places last written was found in, under which root, and the objects compared in every
/// frame found on the way; good while no write of an unknown place was taken, so that the elements are those it found,
/// each where it was; kept anew, with no place yet, by a frame that compares the whole tree (ElementFrame::checkDrawn);
/// and kept as a walk would find it by a frame whose comparison finds an element shown or hidden, or a list that
/// draws other rows (ElementFrame::keepSearchedAsShown).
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
  /// Whether a frame marked its writes by what was found (ElementFrame::markWritten) since the search or the comparison
  /// that kept it: a comparison of the whole tree keeps it anew only then, where frames whose writes are known follow
  /// those that compare all.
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
