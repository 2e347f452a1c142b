// Points, boxes and transforms in the plane; y grows downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace display {

enum Axis { kX, kY };

constexpr Axis across(Axis axis) { return axis == kX ? kY : kX; }

/// A point, a displacement or a size.
struct Vec {
  float x = 0, y = 0;

  float& operator[](Axis axis) { return axis == kX ? x : y; }
  float operator[](Axis axis) const { return axis == kX ? x : y; }
  Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  Vec operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec&) const = default;
};

/// An upright rectangle.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;

  static Box at(Vec corner, Vec size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }
  static Box around(Vec centre, Vec size) { return at(centre - size * 0.5F, size); }

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  Vec size() const { return {width(), height()}; }
  Vec corner() const { return {left, top}; }
  Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool isEmpty() const { return !(left < right && top < bottom); }
  bool contains(Vec point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
  bool overlaps(Box other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  Box grown(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  /// The smallest box around both; an empty box doesn't count. Inline, as a measure joins many.
  Box joined(Box other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  Box cutTo(Box other) const;
  bool operator==(const Box&) const = default;
};

/// An affine map: where the two unit vectors and the origin go.
struct Transform {
  Vec xAxis{1, 0}, yAxis{0, 1}, origin;

  static Transform shift(Vec by) { return {.origin = by}; }
  static Transform zoom(float factor, Vec thenShift = {}) { return {{factor, 0}, {0, factor}, thenShift}; }

  Vec operator()(Vec point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// The upright box around the image of `box`.
  Box operator()(Box box) const {
    if (box.isEmpty()) return {};
    Vec size{std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height(),
             std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()};
    return Box::around((*this)(box.centre()), size);
  }
  /// First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }
  /// The point that goes to `image`; none if the plane is squashed flat.
  std::optional<Vec> undo(Vec image) const;
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  bool operator==(const Transform&) const = default;
};

}  // namespace display
