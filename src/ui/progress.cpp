/*
 * Draws a bar whose fill covers a share of its background. The constructor limits the widths and
 * the edge, but those fields stay writable, so measuring, describing and drawing each go through
 * numbers(), which limits them again. addDrawnState adds the fields as they stand, before that
 * limiting.
 */
#include "ui/progress.hpp"

#include <algorithm>

#include "display/scrollView.hpp"
#include "ui/bar.hpp"

namespace ui {
namespace {

/// A fill's width, a side (sideWithin) no wider than the background's where that is given: a fill wider than its
/// background would stand out at both ends, past the track that it fills.
Num fillWithin(Num fill, Num background) {
  // Sides of 120 for the fill and 100 for the track give 100. Where the track has no width above
  // 0, the fill's side is returned as it is, and a fill not given stays not given.
  Num side = sideWithin(fill), track = sideWithin(background);
  if (side.isGiven() && track.value() > 0) return std::min(side.value(), track.value());
  return side;
}

}  // namespace

// A fill width left out takes the background's, so that the full bar covers the whole track.
Progress::Progress(const ProgressOptions& options)
    : sBgPath(options.sBgPath),
      sProgressPath(options.sProgressPath),
      sDotPath(options.sDotPath),
      iBgWidth(sideWithin(options.iBgWidth)),
      iProgressWidth(fillWithin(options.iProgressWidth.orElse(options.iBgWidth), options.iBgWidth)),
      tBgEdge(insetsWithin(options.tBgEdge)) {}

Progress::Numbers Progress::numbers() const {
  return {display::takenAs(*this, "iBgWidth", iBgWidth, sideWithin(iBgWidth), saidTaken_),
          display::takenAs(*this, "iProgressWidth", iProgressWidth, fillWithin(iProgressWidth, iBgWidth), saidTaken_),
          display::takenAs(*this, "tBgEdge", tBgEdge, insetsWithin(tBgEdge), saidTaken_)};
}

// NaN fails the comparison and becomes 0, as a negative number does; 150 becomes 100.
void Progress::setValue(float percent) { value_ = percent > 0 ? std::min(percent, 100.0F) : 0; }

void Progress::describeOptions(display::Inspector& out) const {
  out.optional("sBgPath", sBgPath);
  out.optional("sProgressPath", sProgressPath);
  out.optional("sDotPath", sDotPath);
  const Numbers taken = numbers();
  out.optional("iBgWidth", taken.bgWidth);
  out.optional("iProgressWidth", taken.progressWidth);
  out.optional("tBgEdge", taken.bgEdge);
  out.number("value", value_);
}

display::Vec Progress::naturalSize() const {
  display::Vec art = art_.of(sBgPath, sProgressPath, sDotPath).naturalSize();
  const Numbers taken = numbers();
  // The width comes from the background, else the fill, else the art; the height is the art's in
  // each case.
  return {taken.bgWidth.orElse(taken.progressWidth).valueOr(art.x), art.y};
}

bool Progress::addDrawnState(display::DrawnState& state) const {
  art_.addDrawnState(state, sBgPath, sProgressPath, sDotPath);
  state.add(iBgWidth);
  state.add(iProgressWidth);
  state.add(tBgEdge);
  state.add(value_, 0);
  return true;
}

void Progress::draw(const display::Canvas& canvas) const {
  const Numbers taken = numbers();
  const float bgWidth = taken.bgWidth.value();
  // A fill of 80 on a background of 100 gives a share of 0.8. The test keeps a background of 0
  // from being divided by.
  float fillShare = bgWidth > 0 ? taken.progressWidth.valueOr(bgWidth) / bgWidth : 1;
  art_.of(sBgPath, sProgressPath, sDotPath).draw(canvas, box(), value_ / 100, fillShare, taken.bgEdge);
}

}  // namespace ui
