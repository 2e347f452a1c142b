#include "display/scrollAxis.hpp"

#include <algorithm>
#include <cmath>

namespace display {

void ScrollAxis::drag(double distance, Limits limits) {
  bool isPastAnEnd = offset < 0 || offset > limits.range;
  offset = std::clamp(offset + (isPastAnEnd ? distance / 3 : distance), -limits.give, limits.range + limits.give);
  dragged += distance;
}

bool ScrollAxis::update(double seconds, bool isHeld, double friction, const Content& content) {
  constexpr double kSlowest = 10;
  // A clock that reads infinity, NaN or a step back lets no time pass, and a friction beyond 0 to 1 is the nearest
  // within (a NaN stops at once), so that no offset becomes NaN (no speed for infinite seconds) and none runs away.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  friction = std::isnan(friction) ? 0 : std::clamp(friction, 0.0, 1.0);
  double frames = 60 * seconds;
  if (isHeld) {
    if (seconds <= 0) return false;
    speed = std::lerp(dragged / seconds, speed, std::pow(0.5, frames));
    dragged = 0;
    return false;
  }
  offset += speed * seconds;
  // At rest, nothing to slow: the power is the dearest step of a view's frame at rest.
  if (speed != 0) speed *= std::pow(friction, frames);
  // Within its range the offset needs nothing else of the content: the give, and the range itself, only past an end.
  bool isWithin = true;
  if (!content.holds(offset)) {
    const Limits limits = content.limits();
    double inside = std::clamp(offset, 0.0, limits.range);
    if (offset != inside) {
      double excess = std::clamp(offset - inside, -limits.give, limits.give) * std::pow(0.8, frames);
      offset = inside + (std::abs(excess) < 0.25 ? 0 : excess);
      speed *= limits.give > 0 ? std::pow(0.5, frames) : 0;
      isWithin = offset == inside;
    }
  }
  if (std::abs(speed) < kSlowest) speed = 0;
  return isWithin && speed == 0;
}

}  // namespace display
