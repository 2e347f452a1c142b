#include "display/scrollAxis.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {

namespace {

/// The laws of the coast are given for a tick, a 60th of a second: over any time the content goes where they take it
/// in so many ticks, however the time is cut into frames.
constexpr double kTicksASecond = 60;
/// The speed, a second, below which the content stops.
constexpr double kSlowest = 10;
/// Past an end, the share of its distance past it that the content keeps a tick, and of its speed besides what the
/// friction takes.
constexpr double kKeptPast = 0.8;
constexpr double kSpeedKeptPast = 0.5;
/// How near an end a content past it, with no speed left, comes to rest there.
constexpr double kNear = 0.25;
/// As many stretches of one law as a frame may go through: out past an end, held at its give, back, still, and in.
constexpr int kMostStretches = 16;
constexpr double kNever = std::numeric_limits<double>::infinity();

/// A distance that keeps the share `p` of itself a tick, driven by a speed that keeps `q` of itself a tick. Within the
/// range it is the offset (p = 1), its speed slowed by the friction; past an end, the distance past it, which springs
/// back while its speed is slowed more. After y ticks the distance d and the speed v are
///     p^y (d + v p (1 - (q/p)^y) / (60 (p - q))) and q^y v,
/// so one tick makes them p (d + v / 60) and q v, the step of a frame at 60 Hz, and two stretches of time make what
/// their sum does.
class Law {
 public:
  /// Both shares lie from above 0 to 1, and `kept` above `speedKept` or both at 1.
  Law(double kept, double speedKept)
      : p_(kept), q_(speedKept), logP_(kept == 1 ? 0 : std::log(kept)), logQ_(std::log(speedKept)) {}

  double speedAfter(double ticks, double speed) const { return speed * std::exp(logQ_ * ticks); }
  double distanceAfter(double ticks, double distance, double speed) const {
    const double driven = speed == 0 ? 0 : speed * drivenBy(ticks);
    return std::exp(logP_ * ticks) * (distance + driven);
  }
  /// The ticks until a speed of `from` slows to `to`, both above 0: none where it is there already, and never where
  /// the speed is kept whole.
  double ticksToSlow(double from, double to) const {
    if (from <= to) return 0;
    return logQ_ == 0 ? kNever : std::log(to / from) / logQ_;
  }
  /// The ticks until a distance of `from` with no speed behind it shrinks to `to`, both above 0.
  double ticksToShrink(double from, double to) const {
    if (from <= to) return 0;
    return logP_ == 0 ? kNever : std::log(to / from) / logP_;
  }
  /// The speed, from 0, that holds a distance of `distance` still: a faster one drives it farther.
  double speedHolding(double distance) const { return distance * -logP_ / pull(); }

  /// Within the range (p = 1): the ticks until a speed of `speed` has gone `distance` its way, above 0, or never where
  /// it slows before.
  double ticksToGo(double distance, double speed) const {
    const double share = distance / std::abs(speed);
    if (logQ_ == 0) return kTicksASecond * share;
    const double left = -kTicksASecond * (1 - q_) * share;  // of the share of the speed that slowing takes away
    return left <= -1 ? kNever : std::log1p(left) / logQ_;
  }
  /// Past an end: the ticks until a distance of `distance` comes back to 0 at a speed of `speed` towards it, or never
  /// where that speed is too little to bring it back: the spring alone only nears the end.
  double ticksToCross(double distance, double speed) const {
    const double b = speed * scale(), a = distance + b;
    return a != 0 && (a > 0) != (distance > 0) ? std::log(a / b) / (logQ_ - logP_) : kNever;
  }
  /// Past an end: the ticks until a distance of `distance` driven further out by a speed of `speed` is farthest out.
  double ticksToFarthest(double distance, double speed) const {
    const double b = speed * scale(), a = distance + b;
    return std::max(0.0, std::log(a * logP_ / (b * logQ_)) / (logQ_ - logP_));
  }

 private:
  /// p (1 - (q/p)^y) / (60 (p - q)), what a speed of 1 adds to the distance before it is kept.
  double drivenBy(double ticks) const {
    if (logP_ == logQ_) return ticks / kTicksASecond;
    return -std::expm1((logQ_ - logP_) * ticks) * scale();
  }
  double scale() const { return p_ / (kTicksASecond * (p_ - q_)); }
  double pull() const { return logP_ == logQ_ ? 1 / kTicksASecond : scale() * (logP_ - logQ_); }

  double p_, q_, logP_, logQ_;
};

/// Where the content is and how fast it goes, let go.
struct Coast {
  double offset, speed;
};

/// Within the range, towards an end `toEnd` away, or never: how far it goes in at most `ticks`, to that end or until
/// its speed falls to kSlowest, and where it stops. The ticks that took. Apart, as `coastToAnEnd` is.
[[gnu::noinline]] double coastWithin(Coast& at, const Law& within, double ticks, double toEnd) {
  if (at.speed == 0) return ticks;
  const double slowed = within.ticksToSlow(std::abs(at.speed), kSlowest);
  const double reached = toEnd == kNever ? kNever : within.ticksToGo(toEnd, at.speed);
  const double step = std::min({ticks, slowed, reached});
  if (step == reached) {
    at = {at.offset + std::copysign(toEnd, at.speed), step == slowed ? 0 : within.speedAfter(step, at.speed)};
  } else {
    at = {within.distanceAfter(step, at.offset, at.speed), step == slowed ? 0 : within.speedAfter(step, at.speed)};
  }
  return step;
}

/// Past the end at `end`, on the side `side` (1 past the far end, -1 before the start), no farther than `give`, which
/// is above 0: in at most `ticks`, held at the give while its speed pushes it out, then springing back, until it comes
/// back within the range, to the give, to a stop or near enough the end to rest. The ticks that took.
double coastPast(Coast& at, const Law& past, double ticks, double end, double give, double side) {
  // At the give, where it was set at end + give and read back a rounding short of it, or beyond, as far as the give.
  const bool isAtGive = side * (at.offset - end) >= give - 1e-12 * (std::abs(end) + give);
  const double distance = isAtGive ? side * give : std::clamp(at.offset - end, -give, give), speed = at.speed;
  if (speed == 0) {
    const double rests = past.ticksToShrink(std::abs(distance), kNear);
    const double step = std::min(ticks, rests);
    at = {end + (step == rests ? 0 : past.distanceAfter(step, distance, 0)), 0};
    return step;
  }
  // Held at the give while its speed pushes it farther, till the speed slows to what the spring holds, or to a stop:
  // a speed let go there, a rounding above that, holds it no longer.
  const double holding = past.speedHolding(give);
  if (isAtGive && side * speed > 0 && std::abs(speed) > std::max(holding, kSlowest) * (1 + 1e-12)) {
    const double freed = past.ticksToSlow(std::abs(speed), std::max(holding, kSlowest));
    const double step = std::min(ticks, freed);
    at = {end + distance, step == freed && holding <= kSlowest ? 0 : past.speedAfter(step, speed)};
    return step;
  }
  const double slowed = past.ticksToSlow(std::abs(speed), kSlowest);
  const double step = std::min(ticks, slowed);
  if (side * speed < 0) {
    if (const double crossed = past.ticksToCross(distance, speed); crossed <= step) {
      at = {end, past.speedAfter(crossed, speed)};
      return crossed;
    }
  } else if (!isAtGive) {
    // Out to the give, if it gets there before it turns back: found by halves, as no closed form gives it. Let go at
    // the give, it turns back from there.
    if (double far = std::min(step, past.ticksToFarthest(distance, speed));
        far > 0 && side * past.distanceAfter(far, distance, speed) >= give) {
      double near = 0;
      for (int halving = 0; halving < 200; ++halving) {
        const double middle = near + (far - near) / 2;
        if (middle <= near || middle >= far) break;
        (side * past.distanceAfter(middle, distance, speed) >= give ? far : near) = middle;
      }
      at = {end + side * give, past.speedAfter(far, speed)};
      return far;
    }
  }
  at = {end + past.distanceAfter(step, distance, speed), step == slowed ? 0 : past.speedAfter(step, speed)};
  return step;
}

/// Where it may reach an end of `limits`: from one law to the next at the moment it reaches an end, the give, the end
/// again or a stop, in at most `ticks`. Apart, so that a frame within the range costs little.
[[gnu::noinline]] Coast coastToAnEnd(Coast at, double ticks, double speedKept, ScrollAxis::Limits limits) {
  const Law within(1, speedKept), past(kKeptPast, kSpeedKeptPast * speedKept);
  double left = ticks;
  for (int stretch = 0; stretch < kMostStretches; ++stretch) {
    const double side = at.offset < 0 || (at.offset == 0 && at.speed < 0)                         ? -1
                        : at.offset > limits.range || (at.offset == limits.range && at.speed > 0) ? 1
                                                                                                  : 0;
    if (side == 0) {
      if (at.speed == 0) break;
      left -= coastWithin(at, within, left, at.speed > 0 ? limits.range - at.offset : at.offset);
    } else if (limits.give <= 0) {
      at = {std::clamp(at.offset, 0.0, limits.range), 0};  // it doesn't bounce: it stops at the end
      break;
    } else {
      left -= coastPast(at, past, left, side > 0 ? limits.range : 0, limits.give, side);
    }
    if (!(left > 0)) break;
  }
  return at;
}

}  // namespace

void ScrollAxis::drag(double distance, Limits limits) {
  bool isPastAnEnd = offset < 0 || offset > limits.range;
  offset = std::clamp(offset + (isPastAnEnd ? distance / 3 : distance), -limits.give, limits.range + limits.give);
  dragged += distance;
}

void ScrollAxis::learnSpeed(double seconds) {
  if (!(seconds > 0 && seconds < kNever)) return;
  const double learnt = std::lerp(dragged / seconds, speed, std::pow(0.5, kTicksASecond * seconds));
  dragged = 0;
  // A distance over a time far below a tick, as a game's clock may give two touches, is no speed a finger has.
  if (std::isfinite(learnt)) speed = learnt;
}

bool ScrollAxis::update(double seconds, bool isHeld, double friction, const Content& content) {
  // A clock that reads infinity, NaN or a step back lets no time pass, and a friction beyond 0 to 1 is the nearest
  // within (a NaN stops at once), so that no offset becomes NaN (no speed for infinite seconds) and none runs away.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  friction = std::isnan(friction) ? 0 : std::clamp(friction, 0.0, 1.0);
  if (isHeld) return false;
  const double ticks = kTicksASecond * seconds;
  // A friction of 0 takes the speed at once, as the step of a 60th of a second with the speed at its start did: the
  // least share above 0 keeps the laws finite.
  const double speedKept = std::max(friction, std::numeric_limits<double>::min());
  // Within its range the offset needs nothing else of the content: where it starts and ends within, the way between
  // is. At rest, nothing to slow: the laws' logarithms are the dearest step of a view's frame at rest.
  Coast at{offset, speed};
  if (speed != 0) coastWithin(at, Law(1, speedKept), ticks, kNever);
  if (offset >= 0 && at.offset >= 0 && content.holds(std::max(offset, at.offset))) {
    offset = at.offset + 0.0;  // -0 as 0, which the view takes as still
    speed = std::abs(at.speed) < kSlowest ? 0 : at.speed;
    return speed == 0;
  }
  // Otherwise it may reach an end, where the range and the give are asked.
  const Limits limits = content.limits();
  at = coastToAnEnd({offset, speed}, ticks, speedKept, limits);
  offset = at.offset + 0.0;
  speed = std::abs(at.speed) < kSlowest ? 0 : at.speed;
  return speed == 0 && offset >= 0 && offset <= limits.range;
}

}  // namespace display
