// The comparison of the ends that a frame's writes were found in, among those that the patched frame before drew anew,
// each kept with the canvas it was drawn on then: as a screen of several timers writes its texts, each costs about
// what one alone does, and a group that moved, which draws its whole tree anew, about what drawing that tree does.
// Where each write lies is found first (display/writtenEnds.cpp), which takes this inline: a call between the halves
// would cost a frame of two texts at the ends a seventieth more. The patcher draws the ends (display/patch.cpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "display/elementFrame.hpp"
#include "display/endsSteps.hpp"
#include "display/keptEnds.hpp"
#include "display/object.hpp"
#include "display/textAlone.hpp"

namespace display {

inline bool ElementFrame::EndsSteps::isMovedText(const Object& element, std::span<const void* const> places) {
  const void* const text = element.sizeKeepingWrites().place;
  return text != nullptr && std::ranges::all_of(places, [&](const void* place) {
           return place == text || place == &element.x || place == &element.y || place == &element.rotation ||
                  place == &element.xScale || place == &element.yScale;
         });
}

// The groups above them were not written, and are left as their last comparison found them. Each takes its own places
// as its text's, comparing nothing else; one that doesn't is compared as what was marked is (checkMarked), and so is a
// group: it draws what changed in it, or its whole tree where it changed itself.
[[gnu::always_inline]] inline bool ElementFrame::EndsSteps::compareEnds(KeptEnds& ends, PlacesByEnd byEnd,
                                                                        bool& isEveryWriteNoted) {
  const std::span<KeptEnds::End> kept = ends.ends;
  bool changed = false;
  for (std::size_t index = 0; index < kept.size(); ++index) {
    KeptEnds::End& end = kept[index];
    auto& element = const_cast<Object&>(*end.element);
    if (end.written == 0) {
      slot(element).hasChanged = slot(element).hasChangedBelow = 0;
      continue;
    }
    if (slot(element).isGroup) {
      changed = checkMarked(element, isEveryWriteNoted) || changed;
      continue;
    }
    const std::span<const void* const> own =
        end.written == 1 ? std::span<const void* const>(&end.firstWritten, 1) : byEnd.of(index);
    if (!TextAlone::take(element, own)) {
      slot(element).isWritten = 1;
      changed = checkMarked(element, isEveryWriteNoted) || changed;
      // Moved, turned or scaled besides its text, as a name that moves: the rest of it is as it was, and it may draw
      // where it stands, seen through its transform now (Object::drawTakenInPlace).
      if (slot(element).hasChanged && isMovedText(element, own)) slot(element).hasChangedOnlyMarked = 1;
      continue;
    }
    // Where it drew nothing in the frame before, on the canvas kept for it, and draws nothing on that canvas now, it
    // is as it was.
    if (slot(element).drawnCount == 0 && element.drawsNothingOn(end.canvas.record(), end.drewNothingIn == ends.list)) {
      slot(element).hasChanged = 0;
      end.written = 0;
      end.drewNothingIn = ends.list;
      continue;
    }
    end.drewNothingIn = 0;
    changed = true;
  }
  return changed;
}

}  // namespace display
