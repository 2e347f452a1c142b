/*
 * Draws a track with a knob and turns touches into a value from 0 to 1. A touch becomes a fraction
 * of the track's width, setValue limits it, and onChange is called from touched() alone, so a
 * value set by code is not announced.
 */
#include "ui/slider.hpp"

#include <algorithm>

#include "display/picture.hpp"
#include "display/scrollView.hpp"
#include "ui/bar.hpp"

namespace ui {

Slider::Slider(const SliderOptions& options)
    : progressBgPath(options.progressBgPath),
      progressPath(options.progressPath),
      circlePath(options.circlePath),
      isMove(options.isMove.valueOr(1) != 0),
      shutSetAnchor(options.shutSetAnchor.value() >= 1 ? 1 : 0) {
  place(options);
  setValue(options.value.value());
}

// NaN fails the comparison and becomes 0.
void Slider::setValue(float fraction) { value_ = fraction > 0 ? std::min(fraction, 1.0F) : 0; }

void Slider::describeOptions(display::Inspector& out) const {
  out.optional("progressBgPath", progressBgPath);
  out.optional("progressPath", progressPath);
  out.optional("circlePath", circlePath);
  out.number("value", value_);
  out.number("isMove", isMove);
  const int taken = display::takenAs(*this, "shutSetAnchor", shutSetAnchor, shutSetAnchor >= 1 ? 1 : 0, saidTaken_);
  out.number("shutSetAnchor", static_cast<float>(taken));
}

display::Vec Slider::naturalSize() const { return art_.of(progressBgPath, progressPath, circlePath).naturalSize(); }

display::Box Slider::bounds() const {
  display::Vec knob = art_.of(progressBgPath, progressPath, circlePath).knob.size;
  display::Box track = box();
  // A track of 200 by 10 with a knob of 30 by 30 gives 230 by 30 around the same centre: half a
  // knob more at each end, whatever the value.
  return display::Box::around(track.centre(), {track.width() + knob.x, std::max(track.height(), knob.y)});
}

void Slider::draw(const display::Canvas& canvas) const {
  art_.of(progressBgPath, progressPath, circlePath).draw(canvas, box(), value_);
}

bool Slider::addDrawnState(display::DrawnState& state) const {
  art_.addDrawnState(state, progressBgPath, progressPath, circlePath);
  state.add(value_, 0);
  return true;
}

void Slider::touched(display::Touch phase, display::Vec point) {
  // A cancelled touch leaves the value where the drag had brought it.
  if (!isMove || phase == display::Touch::cancelled) return;
  float before = value_;
  // With the left at 50 and a width of 200, a touch at 100 gives 0.25; one past either end is held
  // at that end.
  setValue((point.x - box().left) / box().width());
  // Compared after limiting, so dragging on beyond an end calls nothing more.
  if (value_ != before) onChange(value_);
}

}  // namespace ui
