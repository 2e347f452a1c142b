#include "ui/checkBox.hpp"

namespace ui {

CheckBox::CheckBox(const CheckBoxOptions& options)
    : default_(options.default_), check(options.check), isChecked(options.status == "over") {
  place(options);
}

void CheckBox::describeOptions(display::Inspector& out) const {
  default_.describe(out, "default");
  check.describe(out, "check");
  if (isChecked) out.text("status", "over");
}

}  // namespace ui
