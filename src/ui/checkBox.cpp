/*
 * Shows one of two faces by a flag that a finished touch flips, then reports the new value. The
 * clear face sets the natural size in both states, so ticking doesn't change the layout.
 */
#include "ui/checkBox.hpp"

namespace ui {

// Only the exact word "over" starts the box ticked; any other status starts it clear.
CheckBox::CheckBox(const CheckBoxOptions& options)
    : default_(options.default_), check(options.check), isChecked(options.status == "over") {
  place(options);
}

void CheckBox::describeOptions(display::Inspector& out) const {
  default_.describe(out, "default");
  check.describe(out, "check");
  if (isChecked) out.text("status", "over");
}

void CheckBox::update(float /*seconds*/) {
  // The clear face gives its size, so it is kept always; the ticked face only once it shows.
  default_.refresh(display::Role::clearBox);
  if (isChecked) check.refresh(display::Role::tickedBox);
}

display::Vec CheckBox::naturalSize() const { return default_.size(display::Role::clearBox); }

void CheckBox::draw(const display::Canvas& canvas) const {
  isChecked ? check.draw(canvas, box(), display::Role::tickedBox)
            : default_.draw(canvas, box(), display::Role::clearBox);
}

bool CheckBox::addDrawnState(display::DrawnState& state) const {
  default_.addDrawnState(state, display::Role::clearBox);
  if (isChecked) check.addDrawnState(state, display::Role::tickedBox);
  state.add(std::uint64_t{isChecked});
  return true;
}

void CheckBox::touched(display::Touch phase, display::Vec /*point*/) {
  // Other phases are passed over, so a press flips the box once, at its end.
  if (phase != display::Touch::ended) return;
  isChecked = !isChecked;
  // Called after the flip, so a handler that reads isChecked finds the value it is given.
  onChange(isChecked);
}

}  // namespace ui
