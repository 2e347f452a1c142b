// A road on a map, drawn as dashes at even steps along its course, each turned to follow the course where it lies.
//
//   const families::DashedLine road({{0, 0}, {80, -40}, {200, -20}}, 12);
//   for (int step = 0; step < 12; ++step) road.addDash(group, Joined("d", step + 1), step);
#pragma once

#include <initializer_list>
#include <vector>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

class DashedLine {
 public:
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
  DashedLine() = default;

  std::vector<Dash> dashes_;
};

}  // namespace assets::fabs::families
