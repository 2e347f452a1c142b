#pragma once

#include "display/inlineString.hpp"
#include "display/inspector.hpp"
#include "display/object.hpp"
#include "display/resources.hpp"
#include "display/standIn.hpp"
#include "ui/options.hpp"

namespace display {
class Canvas;
}

namespace ui {

/// A Face as a button or check box keeps it. An empty path is no image.
struct FaceImage {
  FaceImage(const Face& face) : path(face.path), edge(face.edge), width(face.width), height(face.height) {}

  void describe(display::Inspector& out, std::string_view name) const;
  /// Its own size, or else its picture's.
  display::Vec size(display::Role role) const;
  void draw(const display::Canvas& canvas, display::Box area, display::Role role, Color tint = {}) const;
  /// What its path resolves to.
  const display::Picture& picture(display::Role role) const { return picture_.of(path, role); }
  /// Adds what it draws from in that role to an element's state (display::Object::addDrawnState).
  void addDrawnState(display::DrawnState& state, display::Role role) const {
    state.add(&picture(role));
    state.add(edge);
    state.add(width);
    state.add(height);
  }
  /// Keeps what its path resolves to in that role, as `picture` does: its owner's `update` calls it.
  void refresh(display::Role role) { picture_.refresh(path, role); }

  display::Path path;
  display::Field<Insets> edge;
  display::Field<Num> width, height;

 private:
  display::KnownPicture picture_;
};

}  // namespace ui
