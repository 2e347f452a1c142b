/*
 * Turns alignment words into fractions and brings option numbers into range, settling NaN along
 * the way.
 */
#include "ui/options.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "display/scrollView.hpp"

namespace ui {

Align::Align(const char* word) {
  std::string_view name = word;
  if (name == "left") {
    fraction = 0;
  } else if (name == "center") {
    fraction = 0.5;
  } else if (name == "right") {
    fraction = 1;
  } else {
    throw std::invalid_argument("align is \"left\", \"center\" or \"right\", not \"" + std::string(name) + "\"");
  }
}

int wholeWithin(Num number, int least, int most) {
  const float value = std::isnan(number.value()) ? 0 : number.value();
  // Clamped as double because float can't hold 2147483647: it would round to 2147483648, which
  // overflows the cast to int.
  return static_cast<int>(std::clamp<double>(value, least, most));
}

Num sideWithin(Num side) {
  if (!side.isGiven() || std::isnan(side.value())) return {};
  return std::max(0.0F, display::ScrollView::within(side.value()));
}

Insets insetsWithin(Insets insets) {
  if (!insets.isGiven) return insets;
  // With 0.0F first, std::max gives 0 even if the inner call returns NaN, since 0 < NaN is false.
  auto within = [](float inset) { return std::max(0.0F, display::ScrollView::within(inset)); };
  return {within(insets.top), within(insets.left), within(insets.bottom), within(insets.right)};
}

}  // namespace ui
