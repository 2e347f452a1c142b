#include "display/stage.hpp"

#include "display/canvas.hpp"

namespace display {

const DrawList& Stage::frame(float seconds) {
  root_.update(seconds);
  drawList_.clear();
  root_.drawInParent(Canvas(drawList_, Box::at({}, size_)));
  return drawList_;
}

}  // namespace display
