// The sink's notes of sight and its shifts in a patch (display/canvasSink.hpp).
#include "display/canvasRecord.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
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
/// How far a turned part's leeway reaches at most: far more than a view moves in a frame, and no more, so that the
/// sums of its sides stay finite.
constexpr float kTurnedReach = 1e7F;

}  // namespace

void Sink::noteSight(Box seen, bool inSight, Box visible) const {
  KeptContent::Sight& sight = kept_->sights[sight_];
  sight.isOwnTested = true;
  sight.note(inSight ? overlapLeeway(seen, visible) : gapLeeway(seen, visible), kept_->shift);
}

void Sink::noteLeeway(Box room, const Transform& transform) const {
  if (!notesSight()) return;
  if (!transform.isUpright()) [[unlikely]]
    return noteLeewayTurned(room, transform);
  // The part that can show moves back where the view moves on, by the view's move over the scale along that axis; a
  // mirrored axis turns back and on about.
  const float across = transform.xAxis.x, down = transform.yAxis.y;
  const float left = -room.right * across, right = -room.left * across;
  const float top = -room.bottom * down, bottom = -room.top * down;
  kept_->sights[sight_].note(
      Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}, kept_->shift);
}

void Sink::noteLeewayTurned(Box room, const Transform& transform) const {
  // The part that can show, the box around what shows taken back through the turn, moves back by the view's move taken
  // back through the turn's axes (`back`). Each axis of the view's move takes its room from the side of the part along
  // which it mostly moves it, as the upright do; and, as each moves it along the other axis a little too, the box of
  // moves shrinks about no move till every side keeps to its room.
  const Vec xAxis = transform.xAxis, yAxis = transform.yAxis;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  KeptContent::Sight& sight = kept_->sights[sight_];
  if (!std::isnormal(area)) return sight.note(Box{}, kept_->shift);
  const float back[2][2] = {{yAxis.y / area, -yAxis.x / area}, {-xAxis.y / area, xAxis.x / area}};
  // The moves by which `-along` times each lies from `least` to `most`.
  auto within = [](float along, float least, float most) {
    if (along == 0) return std::pair(-kTurnedReach, kTurnedReach);
    const float one = -most / along, other = -least / along;
    return std::pair(std::clamp(std::min(one, other), -kTurnedReach, 0.0F),
                     std::clamp(std::max(one, other), 0.0F, kTurnedReach));
  };
  const bool isSwapped = std::abs(back[0][1] * back[1][0]) > std::abs(back[0][0] * back[1][1]);
  auto [left, right] =
      isSwapped ? within(back[1][0], room.top, room.bottom) : within(back[0][0], room.left, room.right);
  auto [top, bottom] =
      isSwapped ? within(back[0][1], room.left, room.right) : within(back[1][1], room.top, room.bottom);
  float kept = 1;
  auto keepTo = [&](float reached, float side) {
    if (reached != 0 && side / reached < kept) kept = std::max(side / reached, 0.0F);
  };
  for (int axis = 0; axis < 2; ++axis) {
    const float across = back[axis][0], down = back[axis][1];
    const float most = std::max(-across * left, -across * right) + std::max(-down * top, -down * bottom);
    const float least = std::min(-across * left, -across * right) + std::min(-down * top, -down * bottom);
    keepTo(most, axis == 0 ? room.right : room.bottom);
    keepTo(least, axis == 0 ? room.left : room.top);
  }
  sight.note(Box{left * kept, top * kept, right * kept, bottom * kept}, kept_->shift);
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
