/*
 * Clips a group's children to a picture centred on its origin, for drawing by handing out the
 * picture and for touch by looking up one pixel's alpha. Both go through clipMask, whose null
 * means that nothing is clipped.
 */
#include "display/maskedGroup.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "display/resources.hpp"

namespace display {
namespace {

/// The masks read for touch, for the Resources in use. Touch comes on one thread, but pictures may be drawn on others.
const Bitmap& maskPixelsOf(const Picture& picture) {
  thread_local std::map<const Picture*, Bitmap> read;
  thread_local epoch::Stamp readAt = 0;
  // The map is keyed by address, so its entries hold only while the art is unchanged; a returned
  // reference lasts until this clear.
  if (!isArtAsAt(readAt, epoch::dependsOn::kArtFound)) {
    read.clear();
    readAt = artNow();
  }
  auto found = read.find(&picture);
  if (found == read.end()) {
    Bitmap pixels = resources().pixelsOf(picture);
    turnIntoMask(pixels);
    found = read.emplace(&picture, std::move(pixels)).first;
  }
  return found->second;
}

}  // namespace

std::optional<Box> MaskedGroup::clipBox() const {
  const Picture* picture = clipMask();
  return picture ? std::optional(Box::around({}, picture->size)) : std::nullopt;
}

bool MaskedGroup::showsChildrenAt(Vec point) const {
  const Picture* picture = clipMask();
  if (!picture) return true;
  const Box area = Box::around({}, picture->size);
  if (!area.contains(point)) return false;
  const Bitmap& pixels = maskPixelsOf(*picture);
  if (pixels.pixels.empty()) return true;  // unreadable: it turns into a stand-in, which clips nothing
  auto pixelAt = [](float share, int count) {
    // The clamp keeps the far edge inside: a share of 1 over 64 pixels gives 64, which becomes 63.
    return std::clamp(static_cast<int>(std::floor(share * static_cast<float>(count))), 0, count - 1);
  };
  // Going by shares of the box lets the bitmap's resolution differ from the picture's size.
  int column = pixelAt((point.x - area.left) / area.width(), pixels.width);
  int row = pixelAt((point.y - area.top) / area.height(), pixels.height);
  return pixels.at(column, row).a > 0;
}

void MaskedGroup::update(float seconds) {
  if (!mask.empty()) maskPicture_.refresh(mask);
  Group::update(seconds);
}

const Picture* MaskedGroup::clipMask() const {
  if (mask.empty()) return nullptr;
  const Picture& picture = maskPicture_.of(mask);
  return picture.standIn ? nullptr : &picture;
}

void turnIntoMask(Bitmap& bitmap) {
  // One pixel below full alpha leaves the whole image as it is; otherwise (255, 128, 0) gets alpha
  // 127.
  if (std::ranges::any_of(bitmap.pixels, [](Rgba pixel) { return pixel.a < 255; })) return;
  for (Rgba& pixel : bitmap.pixels) pixel.a = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
}

}  // namespace display
