// The sink's notes of sight and its shifts in a patch (display/canvasSink.hpp).
#include "display/canvasRecord.hpp"

#include <algorithm>
#include <variant>

#include "display/canvasSink.hpp"
#include "display/drawList.hpp"
#include "display/framePatch.hpp"
#include "display/geometry.hpp"
#include "display/keptContent.hpp"

namespace display {

namespace {

/// How far what a box is tested against may move, each way along each axis, before the box stops overlapping it; and,
/// where it doesn't, before it starts to: while the widest gap between them stays, which a move away from the box
/// only widens.
Box overlapLeeway(Box box, Box visible) {
  return {visible.left - box.right, visible.top - box.bottom, visible.right - box.left, visible.bottom - box.top};
}
Box gapLeeway(Box box, Box visible) {
  constexpr float kFar = KeptContent::kFarthest;
  const float left = visible.left - box.right, right = box.left - visible.right;
  const float above = visible.top - box.bottom, below = box.top - visible.bottom;
  const float widest = std::max(std::max(left, right), std::max(above, below));
  if (widest == left) return {-kFar, -kFar, left, kFar};
  if (widest == right) return {-right, -kFar, kFar, kFar};
  if (widest == above) return {-kFar, -kFar, kFar, above};
  return {-kFar, -below, kFar, kFar};
}
}  // namespace

void Sink::noteSight(Box seen, bool inSight, Box visible) const {
  KeptContent::Sight& sight = kept_->sights[sight_];
  sight.isOwnTested = true;
  sight.note(inSight ? overlapLeeway(seen, visible) : gapLeeway(seen, visible), kept_->shift);
}

void Sink::noteLeeway(Box room, const Transform& transform) const {
  if (!notesSight()) return;
  // The part that can show moves back where the view moves on, by the view's move over the scale along that axis; a
  // mirrored axis turns back and on about.
  const float across = transform.xAxis.x, down = transform.yAxis.y;
  const float left = -room.right * across, right = -room.left * across;
  const float top = -room.bottom * down, bottom = -room.top * down;
  kept_->sights[sight_].note(
      Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}, kept_->shift);
}

void Sink::beginShift(Vec by) const {
  if (!patch_) {
    add([&] { return BeginShift{by}; });
    return;
  }
  // As in the frame before, but for what it shifts by: given where it stands.
  DrawList& before = *patch_->before;
  auto* const shift = patch_->at < before.size() ? std::get_if<BeginShift>(&before[patch_->at]) : nullptr;
  if (shift) {
    shift->by = by;
  } else {
    patch_->isSound = false;
  }
  passed(1);
}

}  // namespace display
