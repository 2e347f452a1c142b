// The way drawn alone: a frame whose writes lie on the one way that those of the patched frame before lay on, which
// draws only the element at its end, on the canvas that frame kept for it (KeptWay).
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/framePatch.hpp"
#include "display/frameSlot.hpp"
#include "display/group.hpp"
#include "display/keptWay.hpp"
#include "display/object.hpp"
#include "display/patchSteps.hpp"

namespace display {

bool ElementFrame::PatchSteps::drawWritten(Patch& patch, KeptWay& way) {
  if (!way.isCanvasKept()) return false;
  auto& end = const_cast<Object&>(*way.end);
  // A scroll view, whose content may draw more or fewer commands as it moves, draws on the kept canvas only where it
  // keeps for no view around it, and where each group above it notes its run.
  const bool mayGrow = slot(end).keepsDrawn;
  if (mayGrow) {
    if (way.canvas->isInKeptContent()) return false;
    for (const Group* above = end.parent_; above; above = above->parent_) {
      if (slot(*above).drawnCount >= FrameSlot::kRunTooLong / 2) return false;
    }
  }
  const std::uint32_t drawnFrom = slot(end).drawnFrom, drawnCount = slot(end).drawnCount;
  patch.at = way.start;
  assert(way.canvas->patch() == &patch);  // kept as a walk of this patch drew on it
  drawPatched(end, way.canvas->record(), patch);
  if (patch.isSound && patch.at == way.start + drawnCount &&
      (patch.shift == 0 || (mayGrow && slot(end).drawnCount < FrameSlot::kRunTooLong))) {
    // What follows it in the frame moves along: so do the runs of the groups above it, and of their children after.
    if (patch.shift != 0) {
      for (Object* below = &end; Group* above = below->parent_; below = above) {
        slot(*above).drawnCount = static_cast<std::uint32_t>(slot(*above).drawnCount + patch.shift);
        const std::span<const Owned> drawn = above->drawnChildren();
        std::size_t at = 0;
        while (at < drawn.size() && drawn[at].get() != below) ++at;
        for (++at; at < drawn.size(); ++at) {
          slot(*drawn[at]).drawnFrom = static_cast<std::uint32_t>(slot(*drawn[at]).drawnFrom + patch.shift);
        }
      }
    }
    patch.at = patch.before->size();
    return true;
  }
  slot(end).drawnFrom = drawnFrom;
  slot(end).drawnCount = drawnCount;
  return false;
}

}  // namespace display
