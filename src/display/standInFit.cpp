// Sizes a stand-in by its place in a tree: most art that has no size of its own lies behind something.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "display/group.hpp"
#include "display/image.hpp"
#include "display/standIn.hpp"

namespace display {
namespace {

using Siblings = std::span<const Owned>;

constexpr Vec kScreen{750, 1624};
constexpr float kMargin = 14;

/// Where a sibling lies, seen from the image's anchor point. An empty group is a place for an icon.
Box boxOf(const Object& sibling, const Object& image) {
  Box own = sibling.bounds();
  if (own.isEmpty()) own = Box::around({}, {60, 60});
  Box box = sibling.transform()(own);
  Vec first = image.transform().undo(box.corner()).value_or(Vec());
  Vec last = image.transform().undo({box.right, box.bottom}).value_or(Vec());
  return {std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x), std::max(first.y, last.y)};
}

/// The sizes at which each of the image's edges would meet that of `box`; an edge on the anchor point never moves.
struct Reach {
  Reach(const Object& image, Box box, float ifFixed) {
    auto length = [&](float distance, float share) { return share > 0.1F ? distance / share : ifFixed; };
    before = {length(-box.left, image.anchorX), length(-box.top, image.anchorY)};
    after = {length(box.right, 1 - image.anchorX), length(box.bottom, 1 - image.anchorY)};
  }
  Vec before, after;
};

Vec larger(Vec a, Vec b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vec smaller(Vec a, Vec b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }

Vec sizeAround(const Object& image, Box box) {
  Reach reach(image, box.grown(kMargin), 0);
  return larger(reach.before, reach.after);
}

/// The most that the image may measure without leaving the frame or panel that it lies on.
Vec roomOn(Siblings beneath, const Object& image) {
  for (auto sibling = beneath.rbegin(); sibling != beneath.rend(); ++sibling) {
    Box box = boxOf(**sibling, image);
    bool isLarge = box.width() > 500 && box.height() >= image.givenHeight().value();
    if (!(*sibling)->isVisible || !isLarge || !box.grown(-2 * kMargin).contains({})) continue;
    Reach reach(image, box.grown(-kMargin), kScreen.y);
    return smaller(smaller(reach.before, reach.after), kScreen);
  }
  return kScreen;
}

/// What lies on a background: all that follows it, as far as the sides that it was given allow.
Box contentOf(const Object& image, Siblings above) {
  Vec most{image.givenWidth().valueOr(kScreen.x), image.givenHeight().valueOr(kScreen.y)};
  Box within = Box::at({-image.anchorX * most.x, -image.anchorY * most.y}, most), content;
  for (const Owned& sibling : above) {
    Box box = boxOf(*sibling, image);
    if (sibling->isVisible && within.contains(box.centre())) content = content.joined(box);
  }
  return content;
}

/// The line of text that follows the image and lies across its middle, if there is one.
Box captionOf(const Object& image, Siblings above) {
  if (above.empty()) return {};
  Box box = boxOf(*above.front(), image);
  bool isLine = box.height() < 60 && box.width() > box.height();
  bool isAcross = std::abs(image.anchorY - 0.5F) > 0.1F || std::abs(box.centre().y) < kMargin;
  return isLine && isAcross && box.grown(image.anchorX == 0.5F ? 0 : 2 * kMargin).contains({}) ? box : Box();
}

/// Of a plate: the line among all that follow it that lies across its own point, where all else lies wholly above
/// that line or wholly below it, as the heading on a plate over the list it heads, or a need on its plate over the
/// warning under it. A plate with lines on either side of the one at its point lies behind them all.
Box captionAtPoint(const Object& image, Siblings above) {
  const Owned* line = nullptr;
  Box caption;
  for (const Owned& sibling : above) {
    Box box = boxOf(*sibling, image);
    if (sibling->isVisible && box.height() < 60 && box.width() > box.height() && box.contains({})) {
      line = &sibling, caption = box;
      break;
    }
  }
  if (!line) return {};
  bool isAllAbove = true, isAllBelow = true;
  for (const Owned& sibling : above) {
    if (&sibling == line || !sibling->isVisible) continue;
    Box box = boxOf(*sibling, image);
    isAllAbove = isAllAbove && box.bottom <= caption.top;
    isAllBelow = isAllBelow && box.top >= caption.bottom;
  }
  return isAllAbove || isAllBelow ? caption : Box();
}

/// What follows the image across its middle, where the image is `height` high: the texts and marks of a name plate's
/// line, whatever lies above or below it.
Box lineAcross(const Object& image, Siblings above, float height) {
  const float middle = (0.5F - image.anchorY) * height;
  Box line;
  for (const Owned& sibling : above) {
    Box box = boxOf(*sibling, image);
    if (sibling->isVisible && box.height() < 60 && std::abs(box.centre().y - middle) < kMargin) line = line.joined(box);
  }
  return line;
}

/// Whether a tag names the plate of one line that it carries, as a name, a title, a time, a date, a number, a score,
/// a price, a level, a tip or a description ("img_nameBg", "imgTimeBg", "_img_propNumBg"), and not what follows it in
/// its group.
bool isCaptionPlateTag(std::string_view tag) {
  constexpr std::string_view kLines[] = {"namebg",  "titlebg", "timebg", "datebg", "numbg", "scorebg", "pricebg",
                                         "levelbg", "lvbg",    "tipbg",  "textbg", "txtbg", "descbg"};
  std::string lower(tag);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(kLines, [&lower](std::string_view line) { return lower.find(line) != lower.npos; });
}

/// Whether a tag names a plate ("imgMidPlate", "imgPlate"), whatever it carries.
bool isPlateTag(std::string_view tag) {
  std::string lower(tag);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("plate") != lower.npos;
}

/// Whether `sibling` is a picture of the same art as `image`, with no size of its own either, beside it rather than
/// on it (as a half mirrored over the other half of one panel is).
bool isLike(const Object& sibling, const Object& image) {
  const auto* other = dynamic_cast<const Image*>(&sibling);
  const auto* first = dynamic_cast<const Image*>(&image);
  return other && first && std::string_view(other->path) == std::string_view(first->path) &&
         !other->givenWidth().isGiven() && !other->givenHeight().isGiven() &&
         std::hypot(other->x - first->x, other->y - first->y) > kMargin;
}

/// Whether what follows a plate's caption, taller than a line, lies wholly above or below that caption, away from the
/// plate's middle, as the list under a title plate or the drop-down under a chooser's header does.
bool isBesideCaption(const Object& image, Siblings above, Box caption) {
  if (caption.isEmpty() || above.size() < 2 || std::abs(image.anchorY - 0.5F) > 0.1F) return false;
  Box rest = contentOf(image, above.subspan(1));
  return rest.height() >= 60 && (rest.top >= caption.bottom || rest.bottom <= caption.top);
}

}  // namespace

StandIn fitted(StandIn standIn, const Object& image, bool& readsSiblings) {
  readsSiblings = false;
  bool isTall = image.givenHeight().value() > 100;
  if (standIn.fit == StandIn::kByTag) {
    StandIn byTag = standInForTag(image.tag());
    if (!isTall || byTag.fit != StandIn::kFixed) standIn = byTag;  // nothing tall is a dot or an arrow
  }
  if (standIn.fit == StandIn::kFixed) return standIn;
  if (image.givenWidth().isGiven() && image.givenHeight().isGiven()) return standIn;
  // Outside a group it is fitted again once inserted in one.
  readsSiblings = true;
  if (!image.parent()) return standIn;

  Siblings all = image.parent()->children();
  std::size_t place = std::ranges::find(all, &image, &Owned::get) - all.begin();
  Siblings beneath = all.first(place), above = all.subspan(place + 1);
  bool isScenery = standIn.shape == StandIn::kBlock;
  if (isScenery && place == 0 && std::abs(image.x - kScreen.x / 2) < kMargin) return standIn;

  // The first picture of a group lies behind all that follows it, but a plate named for the one line that it carries
  // holds only that: the caption across it, or else the line of all that follows it across its middle.
  Box caption = captionOf(image, above);
  if (caption.isEmpty() && isPlateTag(image.tag())) caption = captionAtPoint(image, above);
  bool isNamedBackground = isScenery || isTall || isBackgroundTag(image.tag());
  // The first of a run of plates of one art (price, time and finish plates side by side, a plate under each line of a
  // list) lies behind no more than the others do.
  bool isFirstOfLikes = std::ranges::any_of(above, [&image](const Owned& sibling) { return isLike(*sibling, image); });
  bool isFirstBehind =
      place == 0 && !isFirstOfLikes && (standIn.fit == StandIn::kBehind || image.givenWidth().value() > 300);
  // So does a plate whose caption lies across its own point, as a tip on a middle plate.
  bool carriesALine = isFirstBehind && !isNamedBackground &&
                      (isCaptionPlateTag(image.tag()) || (!caption.isEmpty() && isPlateTag(image.tag())));
  // A plate centred on its caption, with all else above or below that line, is the caption's: what follows lies beside
  // it, not on it.
  bool isCaptions = isFirstBehind && !isNamedBackground &&
                    (carriesALine ? !caption.isEmpty() : isBesideCaption(image, above, caption));
  bool isBackground = isNamedBackground || (isFirstBehind && !isCaptions);
  Box content;
  if (carriesALine) {
    content = caption.isEmpty() ? lineAcross(image, above, standIn.size.y) : Box();
  } else if (isBackground) {
    content = contentOf(image, above);
  }
  if (!content.isEmpty()) {
    standIn.size = sizeAround(image, content);
    standIn.size.x = std::max(standIn.size.x, 0.75F * image.givenHeight().valueOr(standIn.size.y));
  } else if (!caption.isEmpty()) {
    standIn.size = sizeAround(image, caption) + Vec{2 * kMargin, -kMargin};
  } else if (isScenery || isTall) {
    standIn.size = {660, 400};
  } else {
    return standIn;
  }
  standIn.size = larger(smaller(standIn.size, isBackground ? roomOn(beneath, image) : kScreen), {32, 32});
  return standIn;
}

}  // namespace display
