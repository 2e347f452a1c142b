/*
 * Intersects boxes and inverts affine maps, the latter by Cramer's rule.
 */
#include "display/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace display {

Box Box::cutTo(Box other) const {
  Box common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
             std::min(bottom, other.bottom)};
  // Boxes apart leave crossed edges, which become the zero box.
  return common.isEmpty() ? Box{} : common;
}

std::optional<Vec> Transform::undo(Vec image) const {
  float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Zero, subnormal, infinite and NaN areas give none; a mirror's negative area passes.
  if (!std::isnormal(area)) return std::nullopt;
  Vec arm = image - origin;
  return Vec{(arm.x * yAxis.y - arm.y * yAxis.x) / area, (arm.y * xAxis.x - arm.x * xAxis.y) / area};
}

}  // namespace display
