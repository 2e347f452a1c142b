#include "display/shownForSure.hpp"

#include <algorithm>
#include <cmath>

#include "display/group.hpp"

namespace display {
namespace {

/// The smallest box around both, where a line or a point counts.
std::optional<Box> joined(std::optional<Box> a, std::optional<Box> b) {
  if (!a || !b) return a ? a : b;
  return Box{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
             std::max(a->bottom, b->bottom)};
}

/// The upright box around the image of `box` under `transform`, which may be a line or a point.
Box mapped(const Transform& transform, Box box) {
  Vec size{std::abs(transform.xAxis.x) * box.width() + std::abs(transform.yAxis.x) * box.height(),
           std::abs(transform.xAxis.y) * box.width() + std::abs(transform.yAxis.y) * box.height()};
  return Box::around(transform(box.centre()), size);
}

/// In its own coordinates; its own visibility counts for nothing.
std::optional<Box> ownShownForSure(const Object& element) {
  if (const Group* group = element.asGroup()) {
    if (std::optional<Box> clip = group->clipBox()) return clip->isEmpty() ? std::nullopt : clip;
    std::optional<Box> shown;
    for (const Owned& child : group->children()) {
      if (!child->isVisible) continue;
      if (std::optional<Box> own = ownShownForSure(*child)) shown = joined(shown, mapped(child->transform(), *own));
    }
    if (!shown) return std::nullopt;
    return mapped(Transform::shift(group->childOrigin()), *shown);
  }
  Box shown = element.bounds();
  if (shown.isEmpty()) return std::nullopt;
  // The anchor point is the origin of the element's own coordinates.
  if (!element.givenWidth().isGiven() && element.guessesNatural(kX)) shown.left = shown.right = 0;
  if (!element.givenHeight().isGiven() && element.guessesNatural(kY)) shown.top = shown.bottom = 0;
  return shown;
}

}  // namespace

std::optional<Box> shownForSure(const Object& element, const Transform& through) {
  std::optional<Box> shown = ownShownForSure(element);
  if (!shown) return std::nullopt;
  return mapped(through, *shown);
}

Box laidOutBox(const Object& element, const Transform& through) {
  Box all = through(element.bounds());
  std::optional<Box> sure = shownForSure(element, through);
  if (!sure) return all;
  if (!(sure->width() > 0)) sure->left = all.left, sure->right = all.right;
  if (!(sure->height() > 0)) sure->top = all.top, sure->bottom = all.bottom;
  return *sure;
}

}  // namespace display
