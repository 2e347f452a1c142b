// A road on a map, drawn as evenly spaced dashes that are each turned to follow its course.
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
  /// The first dash lies on the first corner and the last on the last.
  DashedLine(std::initializer_list<Point> corners, int dashCount) : corners_(corners), dashCount_(dashCount) {}

  /// `step` counts from 0 along the course.
  Handle addDash(Handle parent, std::string_view tag, int step) const;

 private:
  std::vector<Point> corners_;
  int dashCount_;
};

}  // namespace assets::fabs::families
