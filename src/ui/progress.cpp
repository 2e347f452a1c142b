#include "ui/progress.hpp"

#include <algorithm>

#include "ui/bar.hpp"

namespace ui {

Progress::Progress(const ProgressOptions& options)
    : sBgPath(options.sBgPath),
      sProgressPath(options.sProgressPath),
      sDotPath(options.sDotPath),
      iBgWidth(options.iBgWidth),
      iProgressWidth(options.iProgressWidth.orElse(options.iBgWidth)),
      tBgEdge(options.tBgEdge) {}

void Progress::setValue(float percent) { value_ = percent > 0 ? std::min(percent, 100.0F) : 0; }

void Progress::describeOptions(display::Inspector& out) const {
  out.optional("sBgPath", sBgPath);
  out.optional("sProgressPath", sProgressPath);
  out.optional("sDotPath", sDotPath);
  out.optional("iBgWidth", iBgWidth);
  out.optional("iProgressWidth", iProgressWidth);
  out.optional("tBgEdge", tBgEdge);
  out.number("value", value_);
}

display::Vec Progress::naturalSize() const {
  display::Vec art = art_.of(sBgPath, sProgressPath, sDotPath).naturalSize();
  return {iBgWidth.orElse(iProgressWidth).valueOr(art.x), art.y};
}

void Progress::draw(const display::Canvas& canvas) const {
  float fillShare = iBgWidth.value() > 0 ? iProgressWidth.valueOr(iBgWidth) / iBgWidth.value() : 1;
  art_.of(sBgPath, sProgressPath, sDotPath).draw(canvas, box(), value_ / 100, fillShare, tBgEdge);
}

}  // namespace ui
