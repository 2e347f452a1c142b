#include "ui/layout.hpp"

#include <cmath>
#include <stdexcept>

namespace layout {
namespace {

Screen current;

double extraHeight() { return current.height - kDesignScreen.height; }

}  // namespace

Screen screen() { return current; }

void setScreen(Screen size) {
  auto isLength = [](double side) { return std::isfinite(side) && side > 0; };
  if (!isLength(size.width) || !isLength(size.height)) throw std::invalid_argument("a screen's sides must be positive");
  current = size;
}

double W() { return current.width; }
double H() { return current.height; }

double getRelativeOffsetY(double y) { return y + extraHeight(); }
double getRelativeOffsetMiddleY(double y) { return y + extraHeight() / 2; }
double getRelativeOffsetHeight(double height) { return height + extraHeight(); }

}  // namespace layout
