// The patcher's steps on the elements of a frame drawn into the frame before (display/patch.cpp): how each element
// draws into the patch, and the ways that draw only the elements kept from the frame before.
#pragma once

#include <span>

#include "display/elementFrame.hpp"

namespace display {

class CanvasRecord;
struct KeptEnds;
struct KeptWay;
struct Patch;

struct ElementFrame::PatchSteps {
  /// Object::drawInParent, where its parent's canvas patches the frame before.
  static void drawPatched(const Object& element, const CanvasRecord& parentCanvas, Patch& patch);
  /// Object::drawAll, likewise.
  static void drawAllPatched(std::span<const Owned> children, const CanvasRecord& canvas, Patch& patch);
  /// Draws into `patch` only `way.end`, on the canvas kept, where the frame that kept it made the frame before, and
  /// nothing has been inserted, taken out, shown or hidden since: whether the patch is whole, as it is where the
  /// element drew as many commands as before. Where it isn't, the element is left as it was, to be drawn otherwise.
  static bool drawWritten(Patch& patch, KeptWay& way);
  /// Draws into `patch` only the elements that EndsSteps::checkWrittenAtEnds marked, each on the canvas kept for it:
  /// whether the patch is whole, as it is where each drew as many commands as before. Where it isn't, the ends are
  /// refused, and the tree is left as the walk down to what changed takes it (FrameWay::patched).
  static bool drawAtEnds(Patch& patch, KeptEnds& ends);
};

}  // namespace display
