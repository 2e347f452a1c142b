// Where each of a frame's writes lies among the ends that the patched frame before kept: each place is taken where the
// last search of writes found it, and looked for among the ends from where the one before led, so that a screen of
// timers that writes its texts in the order drawn costs a step a write. What lies below a group kept is marked as the
// search would mark it, and the places of each end are gathered for the comparison of the ends found
// (display/patchedEnds.hpp).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/elementFrame.hpp"
#include "display/endsSteps.hpp"
#include "display/foundView.hpp"
#include "display/group.hpp"
#include "display/keptEnds.hpp"
#include "display/object.hpp"
#include "display/patchedEnds.hpp"
#include "display/placesRoom.hpp"
#include "display/siblingReaders.hpp"

namespace display {

bool ElementFrame::EndsSteps::checkWrittenAtEnds(Object& root, std::span<const void* const> places, KeptEnds& ends,
                                                 bool& isEveryWriteNoted, bool& hasChanged) {
  if (places.empty()) return false;
  // As markWritten would find them: each where its last search found it, where nothing has changed since that would
  // move or hide what it found, and no child of the root fitted to its siblings.
  if (slot(root).holdsSiblingReader) return false;
  FoundView found = FoundView::atRestFor(root);
  if (found.size() == 0) return false;
  const std::span<KeptEnds::End> kept = ends.ends;
  for (KeptEnds::End& end : kept) end.written = 0;
  // Each written lies in an element that was shown and compared as known, of a kind that notes its writes, or below a
  // group kept so that drew all its children, and draws its whole tree on its canvas: a group that changed drew so in
  // the patched frame that kept it, and nothing below it was kept apart. A screen of timers writes them in the order
  // they draw, or in runs of that order, as one field of each building after another: each is looked for from where the
  // run leads, so that a run costs a step a write, where it lies in the end or in the group of the end just below it.
  ScratchPlaces<std::uint8_t> endOf(places.size());
  // What was written in or below a group kept, marked as markWritten would once each is found.
  struct InGroup {
    Object* written;
    const Object* group;
  };
  ScratchPlaces<InGroup> inGroups(places.size());
  std::size_t writtenInGroups = 0;
  static_assert(KeptEnds::kMost <= 64);
  // Which ends take more than one place (`again`, a bit an end), and where the first of those was first written at
  // another: before that, each of them took only its first.
  std::uint64_t again = 0;
  std::size_t againFrom = places.size();
  // The end that the one before leads to is where the one before it lay as far on again (`stride`), as in a run of
  // the order drawn, of every other end drawn, or of their reverse.
  std::size_t endsWritten = 0, last = 0;
  std::ptrdiff_t stride = 0;
  for (std::size_t each = 0, nextFound = 0; each < places.size(); ++each) {
    const void* const place = places[each];
    const std::size_t at = found.indexOf(place, nextFound);
    const Object* const in = at < found.size() ? found.in(at) : nullptr;
    if (in == nullptr) return false;
    nextFound = at + 1;
    const Object* const above = in->parent_;
    std::size_t next = last + static_cast<std::size_t>(stride);
    if (next < kept.size() && (kept[next].element == in || kept[next].element == above)) {
      ++found.looked();
    } else if (const std::uint8_t lastIn = found.endAt(at);
               lastIn < kept.size() && (kept[lastIn].element == in || kept[lastIn].element == above)) {
      // Where the run breaks, as at a building with an end more than the others: where a frame before had to look.
      next = lastIn;
      ++found.looked();
    } else {
      next = ends.nearest(next, in, above, found.looked());
      // Deeper in a group kept, as a text in a panel of a building that moved.
      for (const Object* group = above && above != &root ? above->parent_ : nullptr;
           next == kept.size() && group != nullptr && group != &root; group = group->parent_) {
        next = ends.nearest(last, group, nullptr, found.looked());
      }
      if (next == kept.size()) return false;
      found.endAt(at) = static_cast<std::uint8_t>(next);
    }
    stride = each == 0 ? 1 : static_cast<std::ptrdiff_t>(next - last);
    last = next;
    KeptEnds::End& end = kept[next];
    const Object& element = *end.element;
    // A text written again counts once, as its places are the one written first; a group takes none of them.
    endOf[each] = static_cast<std::uint8_t>(next);
    if (end.written == 0) {
      const FrameSlot& own = slot(element);
      if (own.keepsDrawn || !own.isKnownAsShown() || own.isComparedEachFrame || !element.isPresent() ||
          own.drawnCount == FrameSlot::kRunTooLong || (own.isGroup && !own.wasAllDrawn)) {
        return false;
      }
      end.firstWritten = place, end.written = 1, ++endsWritten;
    } else if (place != end.firstWritten && !slot(element).isGroup) {
      ++end.written;
      again |= std::uint64_t{1} << next;
      againFrom = std::min(againFrom, each);
    }
    if (slot(element).isGroup) {
      if (slot(*in).keepsDrawn || slot(*in).isComparedEachFrame) return false;
      inGroups[writtenInGroups++] = {const_cast<Object*>(in), &element};
    }
  }
  // Where they lie in one, the way to it is kept instead (checkWrittenIn), which draws less.
  if (endsWritten < 2) return false;
  // Each written in a group kept is marked, and each group from it up to that one holds writes below it, as in several
  // of its children, so that the group's comparison visits every child marked and compares only those.
  for (const InGroup& each : inGroups.first(writtenInGroups)) {
    slot(*each.written).isWritten = 1;
    for (Object* below = each.written; below != each.group;) {
      Group* const above = below->parent_;
      if (slot(*above).holdsSiblingReader && !slot(*above).isWrittenBelow) [[unlikely]]
        SiblingReaders::mark(*above);
      slot(*above).isWrittenBelow = slot(*above).isWrittenInSeveral = 1;
      below = above;
    }
  }
  // The places of each end written at more than one are gathered by end (PlacesByEnd), from where the first of them
  // took another: only those ends and those places are looked at again, so that a frame in which a name written at
  // last also moved pays for that name's places alone.
  std::uint32_t startOf[KeptEnds::kMost], filled[KeptEnds::kMost];
  const auto isAgain = [&](std::size_t each) {
    return ((again >> endOf[each]) & 1) != 0 && places[each] != kept[endOf[each]].firstWritten;
  };
  for (std::uint64_t left = again; left != 0; left &= left - 1) filled[std::countr_zero(left)] = 1;
  for (std::size_t each = againFrom; each < places.size(); ++each) {
    if (isAgain(each)) ++filled[endOf[each]];
  }
  std::uint32_t gathered = 0;
  for (std::uint64_t left = again; left != 0; left &= left - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(left));
    startOf[index] = gathered;
    gathered += filled[index];
  }
  ScratchPlaces<const void*> byEnd(gathered);
  for (std::uint64_t left = again; left != 0; left &= left - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(left));
    byEnd[startOf[index]] = kept[index].firstWritten;
    filled[index] = startOf[index] + 1;
  }
  for (std::size_t each = againFrom; each < places.size(); ++each) {
    if (isAgain(each)) byEnd[filled[endOf[each]]++] = places[each];
  }
  found.looked() += 2 * (places.size() - againFrom);
  // Then the ends found are compared.
  hasChanged = compareEnds(ends, {byEnd.data(), startOf, filled}, isEveryWriteNoted);
  return true;
}

}  // namespace display
