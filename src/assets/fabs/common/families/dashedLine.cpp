#include "assets/fabs/common/families/dashedLine.hpp"

#include <cmath>
#include <numbers>

namespace assets::fabs::families {
namespace {

/// How far the stroke in the dash's picture is turned from the horizontal, in degrees.
constexpr double kArtSlant = 28;

struct Leg {
  Leg(Point from, Point to) : x(from.x.value()), y(from.y.value()), dx(to.x.value() - x), dy(to.y.value() - y) {}
  double length() const { return std::hypot(dx, dy); }

  double x, y, dx, dy;
};

}  // namespace

Handle DashedLine::addDash(Handle parent, std::string_view tag, int step) const {
  double length = 0;
  for (std::size_t i = 1; i < corners_.size(); ++i) length += Leg(corners_[i - 1], corners_[i]).length();

  double distance = length * step / (dashCount_ - 1);
  Leg leg(corners_[0], corners_[1]);
  for (std::size_t i = 2; i < corners_.size() && distance > leg.length(); ++i) {
    distance -= leg.length();
    leg = Leg(corners_[i - 1], corners_[i]);
  }
  const double share = distance / leg.length();
  return parent.insertWithTag(tag, newImage("assets/image/scene2/whiteReligion/other/line3.png"))
      .at(leg.x + share * leg.dx, leg.y + share * leg.dy)
      .rotated(std::atan2(leg.dy, leg.dx) * 180 / std::numbers::pi - kArtSlant);
}

}  // namespace assets::fabs::families
