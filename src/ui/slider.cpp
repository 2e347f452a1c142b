#include "ui/slider.hpp"

#include <algorithm>

namespace ui {

Slider::Slider(const SliderOptions& options)
    : progressBgPath(options.progressBgPath),
      progressPath(options.progressPath),
      circlePath(options.circlePath),
      isMove(options.isMove.valueOr(1) != 0),
      shutSetAnchor(static_cast<int>(options.shutSetAnchor.value())) {
  place(options);
  setValue(options.value.value());
}

void Slider::setValue(float fraction) { value_ = fraction > 0 ? std::min(fraction, 1.0F) : 0; }

void Slider::describeOptions(display::Inspector& out) const {
  out.optional("progressBgPath", progressBgPath);
  out.optional("progressPath", progressPath);
  out.optional("circlePath", circlePath);
  out.number("value", value_);
  out.number("isMove", isMove);
  out.number("shutSetAnchor", static_cast<float>(shutSetAnchor));
}

}  // namespace ui
