/*
 * Describes, measures and draws one picture of an element, found by the role it plays.
 */
#include "ui/faceImage.hpp"

#include "display/resources.hpp"

namespace ui {

void FaceImage::describe(display::Inspector& out, std::string_view name) const {
  if (path.empty()) return;
  out.beginRecord(name);
  out.text("path", path);
  out.optional("edge", edge);
  out.optional("width", width);
  out.optional("height", height);
  out.end();
}

display::Vec FaceImage::size(display::Role role) const {
  display::Vec natural = picture(role).size;
  // Each side falls back alone, without keeping proportions: width 80 on a 100 by 40 picture gives
  // 80 by 40.
  return {width->valueOr(natural.x), height->valueOr(natural.y)};
}

void FaceImage::draw(const display::Canvas& canvas, display::Box area, display::Role role, Color tint) const {
  canvas.picture(picture(role), area, tint, edge);
}

}  // namespace ui
