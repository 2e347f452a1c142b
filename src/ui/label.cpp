#include "ui/label.hpp"

namespace ui {

void Label::follow(display::Object* box, FollowedSide width, FollowedSide height) {
  if (box) {
    width.boxSize = box->givenWidth();
    height.boxSize = box->givenHeight();
  } else if (!width.change.isGiven() && !height.change.isGiven()) {
    return;
  }
  selfSizing_ = std::make_unique<SelfSizing>(SelfSizing{box, width, height});
}

void Label::describeOptions(display::Inspector& out) const {
  out.text("text", text_);
  out.number("size", size);
  out.text("font", font);
  out.optional("color", color);
  if (!selfSizing_) return;

  const auto& [box, width, height] = *selfSizing_;
  if (box) {
    out.beginList("change_comp");
    out.text({}, box->tag());
    for (Num side : {width.boxSize, height.boxSize}) side.isGiven() ? out.number({}, side.value()) : out.none({});
    out.end();
  }
  out.optional("change_w", width.change);
  out.optional("change_ow", width.textSize);
  out.optional("change_h", height.change);
  out.optional("change_oh", height.textSize);
}

}  // namespace ui
