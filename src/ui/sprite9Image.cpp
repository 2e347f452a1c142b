/*
 * Draws an image in slices set by its edge insets, which are described and drawn as the field
 * holds them.
 */
#include "ui/sprite9Image.hpp"

namespace ui {

Sprite9Image::Sprite9Image(const Sprite9Options& options) : Image(options.path), edge(options.edge) { place(options); }

void Sprite9Image::describeOptions(display::Inspector& out) const {
  Image::describeOptions(out);
  out.optional("edge", edge);
}

void Sprite9Image::draw(const display::Canvas& canvas) const { drawSliced(canvas, edge); }

}  // namespace ui
