#include "display/maskedGroup.hpp"

#include "display/resources.hpp"

namespace display {

std::optional<Box> MaskedGroup::clipBox() const {
  const Picture* picture = clipMask();
  return picture ? std::optional(Box::around({}, picture->size)) : std::nullopt;
}

const Picture* MaskedGroup::clipMask() const {
  const Picture& picture = maskPicture_.of(mask);
  return mask.empty() || picture.standIn ? nullptr : &picture;
}

}  // namespace display
