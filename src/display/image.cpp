#include "display/image.hpp"

#include "display/resources.hpp"

namespace display {

void Image::describeOptions(Inspector& out) const {
  out.text("path", path);
  out.optional("fillColor", fillColor);
}

Vec Image::naturalSize() const { return resources().picture(path).size; }

void Image::draw(const Canvas& canvas) const { canvas.picture(resources().picture(path), box(), fillColor); }

}  // namespace display
