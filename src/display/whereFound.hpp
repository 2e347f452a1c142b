// Where each place last written was found, as a frame that compares only what was written last found it, and whether
// that still holds: what the ways of a patched frame ask of where a written place lies, which they read through a view
// (display/foundView.hpp). The search that finds them is kept with it (display/placesFound.hpp); what is not inline
// here is defined in display/writtenPlaces.cpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/epoch.hpp"
#include "display/writeCount.hpp"

namespace display {

class Object;

/// Which object each of the places last written was found in, under which root, and whether that holds: while no write
/// of an unknown place was taken, so that the elements are those it found, each where it was, and every object
/// compared in every frame was found on the way (Found, which keeps the search).
struct WhereFound {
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
  bool isWhole = true;  ///< whether every object compared in every frame is among those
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

  /// Lets go of every place found, keeping the elements: where these changed, each place written next is found
  /// anew among them, as a walk would find it now.
  void forgetPlaces() { places = 0, indexed = 0; }

  /// Keeps that `at` lay in `element`.
  void add(const void* at, Object* element) {
    if (places == place.size()) [[unlikely]]
      place.resize(2 * places), in.resize(2 * places), endAt.resize(2 * places);
    endAt[places] = kNoEnd;
    place[places] = at, in[places++] = element;
  }
};
}  // namespace display
