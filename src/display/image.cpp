#include "display/image.hpp"

namespace display {

void Image::describeOptions(Inspector& out) const {
  out.text("path", path);
  out.optional("fillColor", fillColor);
}

}  // namespace display
