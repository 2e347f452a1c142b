// The way drawn at the ends: a frame whose writes lie in the elements that the patched frame before drew anew, which
// draws only those, each on the canvas that frame kept for it (KeptEnds).
#include <cassert>
#include <cstdint>

#include "display/framePatch.hpp"
#include "display/frameSlot.hpp"
#include "display/keptEnds.hpp"
#include "display/object.hpp"
#include "display/patchSteps.hpp"

namespace display {

bool ElementFrame::PatchSteps::drawAtEnds(Patch& patch, KeptEnds& ends) {
  // In the order they drew, each in its place: the frame before stands as it was around them. Each must draw as many
  // commands as it did, so that one that is no group draws them over its own run (Patch::inPlaceTo).
  patch.drawsInPlace = true;
  for (KeptEnds::End& end : ends.ends) {
    if (end.written == 0) continue;
    const Object& element = *end.element;
    const std::uint32_t drawnFrom = slot(element).drawnFrom, drawnCount = slot(element).drawnCount;
    patch.at = end.start;
    assert(end.canvas.patch() == &patch);
    drawPatched(element, end.canvas.record(), patch);
    if (!patch.isSound || patch.shift != 0 || patch.at != end.start + drawnCount) {
      slot(element).drawnFrom = drawnFrom;
      slot(element).drawnCount = drawnCount;
      patch.drawsInPlace = false;
      return false;
    }
  }
  patch.drawsInPlace = false;
  patch.at = patch.before->size();
  return true;
}

}  // namespace display
