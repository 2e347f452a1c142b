// The way drawn at the ends: a frame whose writes lie in the elements that the patched frame before drew anew, which
// draws only those, each on the canvas that frame kept for it (KeptEnds); and, where one of them draws another count of
// commands, refuses them, the tree left as the walk down to what changed takes it.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/framePatch.hpp"
#include "display/frameSlot.hpp"
#include "display/keptEnds.hpp"
#include "display/object.hpp"
#include "display/patchSteps.hpp"

namespace display {

bool ElementFrame::PatchSteps::drawAtEnds(Patch& patch, KeptEnds& ends) {
  // In the order they drew, each in its place: the frame before stands as it was around them. Each must draw as many
  // commands as it did, so that one that is no group draws them over its own run (Patch::inPlaceTo).
  const std::span<KeptEnds::End> kept = ends.ends;
  patch.drawsInPlace = true;
  for (std::size_t index = 0; index < kept.size(); ++index) {
    const KeptEnds::End& end = kept[index];
    if (end.written == 0) continue;
    const Object& element = *end.element;
    const std::uint32_t drawnFrom = slot(element).drawnFrom, drawnCount = slot(element).drawnCount;
    patch.at = end.start;
    assert(end.canvas.patch() == &patch);
    drawPatched(element, end.canvas.record(), patch);
    if (!patch.isSound || patch.shift != 0 || patch.at != end.start + drawnCount) {
      // Refused. The ends tried drew over no run of the frame before but their own, each noting its run as it had it,
      // but for this one, which takes its run back; yet each noted the runs of what lies below it as it drew now, and
      // a scroll view below one moved its content where it stood. So each of them that changed draws its whole tree
      // anew in the walk, over its own run, and the walk reads nothing below it that this try left.
      slot(element).drawnFrom = drawnFrom;
      slot(element).drawnCount = drawnCount;
      for (const KeptEnds::End& tried : kept.first(index + 1)) {
        if (tried.written != 0 && slot(*tried.element).isTouched()) slot(*tried.element).hasChanged = 1;
      }
      patch.drawsInPlace = false;
      return false;
    }
  }
  patch.drawsInPlace = false;
  patch.at = patch.before->size();
  return true;
}

}  // namespace display
