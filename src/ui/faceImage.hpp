#pragma once

#include "display/inlineString.hpp"
#include "display/inspector.hpp"
#include "ui/options.hpp"

namespace ui {

/// A Face as a button or check box keeps it. An empty path is no image.
struct FaceImage {
  FaceImage(const Face& face) : path(face.path), edge(face.edge), width(face.width), height(face.height) {}

  void describe(display::Inspector& out, std::string_view name) const;

  display::Path path;
  Insets edge;
  Num width, height;
};

}  // namespace ui
