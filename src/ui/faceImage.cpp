#include "ui/faceImage.hpp"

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

}  // namespace ui
