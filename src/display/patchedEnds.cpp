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
  const void* const* const first = found.place.data();
  const void* const* const known = first + found.places;
  const std::span<KeptEnds::End> kept = ends.ends;
  for (KeptEnds::End& end : kept) end.written = 0;
  // Each written, in the order of those kept where a screen of timers writes them in the order they draw, lies in a
  // text that was shown and compared as known, of a kind that notes its writes.
  std::size_t next = 0, endsWritten = 0;
  for (std::size_t each = 0; each < places.size(); ++each) {
    const void* const place = places[each];
    const void* const* at = each < found.places && first[each] == place ? first + each : std::find(first, known, place);
    if (at == known || found.in[at - first] == nullptr) return false;
    const Object* const in = found.in[at - first];
    if (next >= kept.size() || kept[next].element != in) {
      next = 0;
      while (next < kept.size() && kept[next].element != in) ++next;
      if (next == kept.size()) return false;
    }
    if (in->isGroup_ || in->keepsDrawn_ || !in->addsDrawnState_ || !in->notesWrites_ || !in->wasShown_ ||
        in->drawnState_ == 0 || in->isComparedEachFrame_ || !in->isPresent() || in->drawnCount_ == kRunTooLong) {
      return false;
    }
    // A text written again counts once, as its places are the one written first.
    KeptEnds::End& end = kept[next++];
    if (end.written == 0) {
      end.firstWritten = place, end.written = 1, ++endsWritten;
    } else if (place != end.firstWritten) {
      ++end.written;
    }
  }
  // Where they lie in one, the way to it is kept instead (checkWrittenIn), which draws less.
  if (endsWritten < 2) return false;
  // The groups above them were not written, and are left as their last comparison found them. Each takes its own
  // places as its text's, comparing nothing else; one that doesn't is compared as checkDrawn compares it.
  bool changed = false;
  for (KeptEnds::End& end : kept) {
    auto& element = const_cast<Object&>(*end.element);
    if (end.written == 0) {
      element.hasChanged_ = element.hasChangedBelow_ = 0;
      continue;
    }
    ScratchPlaces<const void*> own(places.size());
    std::size_t owned = 0;
    if (end.written == 1) {
      own[owned++] = end.firstWritten;
    } else {
      for (const void* place : places) {
        if (found.in[std::find(first, known, place) - first] == &element) own[owned++] = place;
      }
    }
    if (!element.takeMarkedWrites(own.first(owned))) {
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
