// The comparison of a frame whose writes lie in the elements that the patched frame before drew anew, each kept with
// the canvas it was drawn on then: as a screen of several timers writes its texts, each costs about what one alone
// does. The patcher draws them (display/patch.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/canvas.hpp"
#include "display/epoch.hpp"
#include "display/object.hpp"
#include "display/placesRoom.hpp"
#include "display/writtenPlaces.hpp"

namespace display {

namespace {

/// Where `element` is among `kept`, or `kept.size()`: looked for on either side of `near` by turns, as writes in runs
/// of the order drawn, or of its reverse, find each a step or two from the one after the last; each look counted in
/// `looked`.
std::size_t nearestKept(std::span<const KeptEnds::End> kept, std::size_t near, const Object* element,
                        std::uint64_t& looked) {
  const std::size_t size = kept.size();
  near = std::min(near, size);
  for (std::size_t step = 0; step <= size; ++step) {
    const std::size_t after = near + step, before = near + size - step;
    if (after < size + near && kept[after % size].element == element) {
      looked += 2 * step + 1;
      return after % size;
    }
    if (step > 0 && kept[before % size].element == element) {
      looked += 2 * step + 2;
      return before % size;
    }
  }
  looked += 2 * size;
  return size;
}

}  // namespace

bool Object::checkWrittenAtEnds(std::span<const void* const> places, KeptEnds& ends, bool& isEveryWriteNoted,
                                bool& hasChanged) {
  Found& found = foundKept();
  // As markWritten would find them: each where its last search found it, where nothing has changed since that would
  // move or hide what it found, and the frame before kept the canvas of each element it lies in.
  if (places.empty() || !ends.isWhole || !epoch::holds(ends.stamp, epoch::dependsOn::kPlacesFound) ||
      found.root != this || !found.isWhole || found.eachFrame != 0 ||
      !epoch::holds(found.stamp, epoch::dependsOn::kPlacesFound)) {
    return false;
  }
  const std::span<KeptEnds::End> kept = ends.ends;
  for (KeptEnds::End& end : kept) end.written = 0;
  // Each written lies in a text that was shown and compared as known, of a kind that notes its writes. A screen of
  // timers writes them in the order they draw, or in runs of that order, as one field of each building after another:
  // each is looked for from where the run leads, so that a run costs a step a write.
  ScratchPlaces<std::uint8_t> endOf(places.size());
  static_assert(KeptEnds::kMost <= 256);
  // The end that the one before leads to is where the one before it lay as far on again (`stride`), as in a run of
  // the order drawn, of every other end drawn, or of their reverse.
  std::size_t endsWritten = 0, writtenAgain = 0, last = 0;
  std::ptrdiff_t stride = 0;
  for (std::size_t each = 0, nextFound = 0; each < places.size(); ++each) {
    const void* const place = places[each];
    const std::size_t at = found.indexOf(place, nextFound);
    if (at == found.places || found.in[at] == nullptr) return false;
    nextFound = at + 1;
    const Object* const in = found.in[at];
    std::size_t next = last + static_cast<std::size_t>(stride);
    if (next < kept.size() && kept[next].element == in) {
      ++found.looked;
    } else {
      next = nearestKept(kept, next, in, found.looked);
      if (next == kept.size()) return false;
    }
    stride = each == 0 ? 1 : static_cast<std::ptrdiff_t>(next - last);
    last = next;
    if (in->isGroup_ || in->keepsDrawn_ || !in->addsDrawnState_ || !in->notesWrites_ || !in->wasShown_ ||
        in->drawnState_ == 0 || in->isComparedEachFrame_ || !in->isPresent() || in->drawnCount_ == kRunTooLong) {
      return false;
    }
    // A text written again counts once, as its places are the one written first.
    endOf[each] = static_cast<std::uint8_t>(next);
    KeptEnds::End& end = kept[next];
    if (end.written == 0) {
      end.firstWritten = place, end.written = 1, ++endsWritten;
    } else if (place != end.firstWritten) {
      writtenAgain += end.written++ == 1;
    }
  }
  // Where they lie in one, the way to it is kept instead (checkWrittenIn), which draws less.
  if (endsWritten < 2) return false;
  // The places of each end written at more than one are gathered by end, in the order written, in one pass: those of
  // the end at `index` from `startOf[index]` on in `byEnd`.
  ScratchPlaces<const void*> byEnd(writtenAgain != 0 ? places.size() : 0);
  std::uint32_t startOf[KeptEnds::kMost + 1];
  if (writtenAgain != 0) {
    std::fill_n(startOf, kept.size() + 1, 0);
    for (std::size_t each = 0; each < places.size(); ++each) ++startOf[endOf[each] + 1];
    for (std::size_t index = 0; index < kept.size(); ++index) startOf[index + 1] += startOf[index];
    std::uint32_t filled[KeptEnds::kMost];
    std::copy_n(startOf, kept.size(), filled);
    for (std::size_t each = 0; each < places.size(); ++each) byEnd[filled[endOf[each]]++] = places[each];
  }
  // The groups above them were not written, and are left as their last comparison found them. Each takes its own
  // places as its text's, comparing nothing else; one that doesn't is compared as checkDrawn compares it.
  bool changed = false;
  for (std::size_t index = 0; index < kept.size(); ++index) {
    KeptEnds::End& end = kept[index];
    auto& element = const_cast<Object&>(*end.element);
    if (end.written == 0) {
      element.hasChanged_ = element.hasChangedBelow_ = 0;
      continue;
    }
    const std::span<const void* const> own =
        end.written == 1
            ? std::span<const void* const>(&end.firstWritten, 1)
            : std::span<const void* const>(byEnd.data() + startOf[index], startOf[index + 1] - startOf[index]);
    if (!element.takeMarkedWrites(own)) {
      element.isWritten_ = 1;
      changed = element.checkDrawn(isEveryWriteNoted, true) || changed;
      continue;
    }
    element.hasChangedBelow_ = 0;
    // Where it drew nothing in the frame before, on the canvas kept for it, and draws nothing on that canvas now, it
    // is as it was.
    if (element.drawnCount_ == 0 && element.drawsNothingOn(end.canvas, end.drewNothingIn == ends.list)) {
      element.hasChanged_ = 0;
      end.written = 0;
      end.drewNothingIn = ends.list;
      continue;
    }
    end.drewNothingIn = 0;
    element.hasChanged_ = element.hasChangedOnlyMarked_ = 1;
    changed = true;
  }
  hasChanged = changed;
  return true;
}

}  // namespace display
