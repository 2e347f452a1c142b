// A road on a map, drawn as dashes at even steps along its course, each turned to follow the course where it lies.
//
//   const families::DashedLine road({{0, 0}, {80, -40}, {200, -20}}, 12);
//   for (int step = 0; step < 12; ++step) road.addDash(group, Joined("d", step + 1), step);
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

class DashedLine {
 public:
  /// Each course's dashes are worked out the first time that its thread asks for it, and kept for the next time, as a
  /// screen is built again and again; a thread keeps those of kCoursesKept courses.
  static constexpr std::size_t kCoursesKept = 64;

  /// Straight from corner to corner. A dash lies on every corner, the first and the last included; each leg takes
  /// a share of the steps by its length, so that the dashes stand nearly as far apart on every leg.
  DashedLine(std::initializer_list<Point> corners, int dashCount);

  /// A curve from `from` to `to` that sets off towards `fromHandle` and comes in from `toHandle`.
  static DashedLine curved(Point from, Point fromHandle, Point toHandle, Point to, int dashCount);

  /// `step` counts from 0 along the course.
  Handle addDash(Handle parent, std::string_view tag, int step) const;

 private:
  struct Dash {
    double x, y;
    double rotation;
  };
  using Dashes = std::vector<Dash>;
  explicit DashedLine(std::shared_ptr<const Dashes> dashes) : dashes_(std::move(dashes)) {}

  /// The dashes of a course through `points` (x and y of each corner, or of a curve's four control points): those kept
  /// if its thread has worked them out before, else worked out now and kept.
  static std::shared_ptr<const Dashes> dashesOf(bool isCurved, std::span<const float> points, int dashCount);
  static Dashes straightDashes(std::span<const float> corners, int dashCount);
  static Dashes curvedDashes(std::span<const float> controls, int dashCount);

  std::shared_ptr<const Dashes> dashes_;
};

}  // namespace assets::fabs::families
