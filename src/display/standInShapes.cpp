#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "display/picture.hpp"

namespace display {
namespace {

/// A white shape with a rim, named in the log by `name`. `depth` says how far inside the shape a point lies, counted
/// from the picture's centre.
Picture drawShape(std::string_view name, int side, float rim, float (*depth)(Vec point)) {
  constexpr float kInsideAlpha = 0.55F;
  Picture shape{.size = Vec{1, 1} * side, .builtIn = Bitmap(side, side), .builtInName = name};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      float inside = depth(Vec{x + 0.5F, y + 0.5F} - shape.size * 0.5F) + 0.5F;
      float alpha = std::clamp(inside, 0.0F, 1.0F) - (1 - kInsideAlpha) * std::clamp(inside - rim, 0.0F, 1.0F);
      shape.builtIn.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * alpha)};
    }
  }
  return shape;
}

}  // namespace

const Picture& pictureOf(StandIn::Shape shape) {
  static const Picture plate = drawShape("stand-in plate", 20, 1.5F, [](Vec point) {
    return 6 - std::hypot(std::max(std::abs(point.x) - 4, 0.0F), std::max(std::abs(point.y) - 4, 0.0F));
  });
  static const Picture disc =
      drawShape("stand-in disc", 64, 3, [](Vec point) { return 31.5F - std::hypot(point.x, point.y); });
  static const Picture arrow = drawShape("stand-in arrow", 64, 3, [](Vec point) {
    return std::min(point.x + 31, (31 - point.x - 2 * std::abs(point.y)) * 0.45F);
  });
  // A band about the diagonal, half the side wide, its ends rounded inside the corners: stretched to a dash's
  // box, it is about a third as wide as it is long.
  static const Picture stroke = drawShape("stand-in stroke", 64, 3, [](Vec point) {
    constexpr float kHalfLength = 40, kHalfWidth = 16;
    const float along = std::abs(point.x + point.y) / std::numbers::sqrt2_v<float>;
    const float across = std::abs(point.x - point.y) / std::numbers::sqrt2_v<float>;
    return kHalfWidth - std::hypot(std::max(along - (kHalfLength - kHalfWidth), 0.0F), across);
  });
  if (shape == StandIn::kDisc) return disc;
  if (shape == StandIn::kStroke) return stroke;
  return shape == StandIn::kArrow ? arrow : plate;
}

}  // namespace display
