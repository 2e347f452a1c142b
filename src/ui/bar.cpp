/*
 * Draws a track, then a fill cut to the given fraction, then a knob at the fill's end, each over
 * the last.
 */
#include "ui/bar.hpp"

#include <algorithm>

namespace ui {

using namespace display;

Vec Bar::naturalSize() const { return {std::max(track.size.x, fill.size.x), std::max(track.size.y, fill.size.y)}; }

void Bar::draw(const Canvas& canvas, Box area, float fraction, float fillShare, Insets trackEdge) const {
  // The floor of 1 keeps a bar without height from dividing by zero. Pictures 20 high in an area
  // 40 high stretch by 2.
  float stretch = area.height() / std::max(naturalSize().y, 1.0F);
  canvas.picture(track, Box::around(area.centre(), {area.width(), track.size.y * stretch}), {}, trackEdge);

  Box filled = Box::around(area.centre(), {area.width() * fillShare, fill.size.y * stretch});
  filled.right = filled.left + filled.width() * fraction;
  if (fill.standIn) {
    canvas.picture(fill, filled);
  } else {
    // Source and target are cut alike, so the fill is uncovered, not squeezed: at 0.25 a 200-wide
    // picture shows its first 50.
    canvas.part(fill, {0, 0, fill.size.x * fraction, fill.size.y}, filled);
  }
  canvas.picture(knob, Box::around({filled.right, area.centre().y}, knob.size));
}

}  // namespace ui
