#include "display/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace display {

Box Box::joined(Box other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Box Box::cutTo(Box other) const {
  Box common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
             std::min(bottom, other.bottom)};
  return common.isEmpty() ? Box{} : common;
}

Box Transform::operator()(Box box) const {
  if (box.isEmpty()) return {};
  Vec size{std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height(),
           std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()};
  return Box::around((*this)(box.centre()), size);
}

std::optional<Vec> Transform::undo(Vec image) const {
  float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!std::isnormal(area)) return std::nullopt;
  Vec arm = image - origin;
  return Vec{(arm.x * yAxis.y - arm.y * yAxis.x) / area, (arm.y * xAxis.x - arm.x * xAxis.y) / area};
}

}  // namespace display
