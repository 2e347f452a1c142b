#include "assets/fabs/common/families/dashedLine.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace assets::fabs::families {
namespace {

/// How far the stroke in the dash's picture is turned from the horizontal, in degrees.
constexpr double kArtSlant = 28;

/// Points along a curve, enough for its length to be right to a hundredth of a unit.
constexpr int kCurveSamples = 512;

struct Vector {
  double x, y;
};

/// The `index`th point of a table of x and y.
Vector pointAt(std::span<const float> points, std::size_t index) { return {points[2 * index], points[2 * index + 1]}; }
Vector between(Vector a, Vector b) { return {b.x - a.x, b.y - a.y}; }
double lengthOf(Vector v) { return std::hypot(v.x, v.y); }
double turnAlong(Vector v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi - kArtSlant; }

/// The cubic curve through four control points, at `t` from 0 to 1, and the way it runs there.
struct Bezier {
  std::array<Vector, 4> p;

  Vector at(double t) const {
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
  }
  Vector heading(double t) const {
    const double u = 1 - t, a = 3 * u * u, b = 6 * u * t, c = 3 * t * t;
    return {a * (p[1].x - p[0].x) + b * (p[2].x - p[1].x) + c * (p[3].x - p[2].x),
            a * (p[1].y - p[0].y) + b * (p[2].y - p[1].y) + c * (p[3].y - p[2].y)};
  }
};

}  // namespace

DashedLine::DashedLine(std::initializer_list<Point> corners, int dashCount) {
  std::vector<float> points;
  points.reserve(2 * corners.size());
  for (const Point& corner : corners) points.insert(points.end(), {corner.x.value(), corner.y.value()});
  dashes_ = dashesOf(false, points, dashCount);
}

DashedLine::Dashes DashedLine::straightDashes(std::span<const float> corners, int dashCount) {
  const std::size_t count = corners.size() / 2;
  std::vector<Vector> legs;
  double total = 0;
  for (std::size_t i = 1; i < count; ++i)
    total += lengthOf(legs.emplace_back(between(pointAt(corners, i - 1), pointAt(corners, i))));

  // Whole steps for each leg, the steps left over going to the legs that lost the most by rounding down.
  const int steps = dashCount - 1;
  std::vector<int> legSteps;
  std::vector<double> shortfall;
  for (const Vector& leg : legs) {
    const double share = steps * lengthOf(leg) / total;
    legSteps.push_back(std::max(1, static_cast<int>(share)));
    shortfall.push_back(share - legSteps.back());
  }
  for (int given = std::accumulate(legSteps.begin(), legSteps.end(), 0); given < steps; ++given) {
    const auto most = std::max_element(shortfall.begin(), shortfall.end()) - shortfall.begin();
    ++legSteps[most];
    shortfall[most] -= 1;
  }

  Dashes dashes;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const Vector& leg = legs[i];
    const double x = pointAt(corners, i).x, y = pointAt(corners, i).y;
    double rotation = turnAlong(leg);
    if (i > 0) {  // on a corner the dash takes the way halfway between the legs that meet there
      const Vector& before = legs[i - 1];
      rotation = turnAlong(
          {before.x / lengthOf(before) + leg.x / lengthOf(leg), before.y / lengthOf(before) + leg.y / lengthOf(leg)});
    }
    dashes.push_back({x, y, rotation});
    for (int step = 1; step < legSteps[i]; ++step) {
      const double share = static_cast<double>(step) / legSteps[i];
      dashes.push_back({x + share * leg.x, y + share * leg.y, turnAlong(leg)});
    }
  }
  const Vector last = pointAt(corners, count - 1);
  dashes.push_back({last.x, last.y, turnAlong(legs.back())});
  return dashes;
}

DashedLine DashedLine::curved(Point from, Point fromHandle, Point toHandle, Point to, int dashCount) {
  const float controls[] = {from.x.value(),     from.y.value(),     fromHandle.x.value(), fromHandle.y.value(),
                            toHandle.x.value(), toHandle.y.value(), to.x.value(),         to.y.value()};
  return DashedLine(dashesOf(true, controls, dashCount));
}

DashedLine::Dashes DashedLine::curvedDashes(std::span<const float> controls, int dashCount) {
  const Bezier curve{{pointAt(controls, 0), pointAt(controls, 1), pointAt(controls, 2), pointAt(controls, 3)}};

  // The length from the start to each sample, so that the dashes can be set at even lengths.
  std::array<double, kCurveSamples + 1> lengthTo{};
  Vector previous = curve.at(0);
  for (int i = 1; i <= kCurveSamples; ++i) {
    const Vector next = curve.at(static_cast<double>(i) / kCurveSamples);
    lengthTo[i] = lengthTo[i - 1] + lengthOf({next.x - previous.x, next.y - previous.y});
    previous = next;
  }

  Dashes dashes;
  int sample = 0;
  for (int step = 0; step < dashCount; ++step) {
    const double wanted = lengthTo.back() * step / (dashCount - 1);
    while (sample < kCurveSamples - 1 && lengthTo[sample + 1] < wanted) ++sample;
    const double within = (wanted - lengthTo[sample]) / (lengthTo[sample + 1] - lengthTo[sample]);
    const double t = step == dashCount - 1 ? 1 : (sample + std::clamp(within, 0.0, 1.0)) / kCurveSamples;
    const Vector point = curve.at(t);
    dashes.push_back({point.x, point.y, turnAlong(curve.heading(t))});
  }
  return dashes;
}

std::shared_ptr<const DashedLine::Dashes> DashedLine::dashesOf(bool isCurved, std::span<const float> points,
                                                               int dashCount) {
  struct Course {
    bool isCurved;
    int dashCount;
    std::vector<float> points;
    std::shared_ptr<const Dashes> dashes;

    // Bit for bit, as a zero's sign turns a dash.
    bool is(bool curved, std::span<const float> others, int count) const {
      return isCurved == curved && dashCount == count && points.size() == others.size() &&
             std::memcmp(points.data(), others.data(), others.size_bytes()) == 0;
    }
  };
  thread_local std::vector<Course> kept;
  thread_local std::size_t nextReplaced = 0;

  for (const Course& course : kept) {
    if (course.is(isCurved, points, dashCount)) return course.dashes;
  }
  auto dashes =
      std::make_shared<const Dashes>(isCurved ? curvedDashes(points, dashCount) : straightDashes(points, dashCount));
  Course course{isCurved, dashCount, {points.begin(), points.end()}, dashes};
  if (kept.size() < kCoursesKept) {
    kept.push_back(std::move(course));
  } else {  // past the bound each new course takes the place of the one kept longest
    kept[nextReplaced] = std::move(course);
    nextReplaced = (nextReplaced + 1) % kCoursesKept;
  }
  return dashes;
}

Handle DashedLine::addDash(Handle parent, std::string_view tag, int step) const {
  const Dash& dash = dashes_->at(static_cast<std::size_t>(step));
  return parent.insertWithTag(tag, newImage("assets/image/scene2/whiteReligion/other/line3.png"))
      .at(dash.x, dash.y)
      .rotated(dash.rotation);
}

}  // namespace assets::fabs::families
