/*
 * Supplies the frames, panels, texts and arrows that the tournament screens share. The `new...`
 * functions return an unplaced node for the caller to insert, while the `add...` functions insert
 * tagged nodes straight under a parent.
 */
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::tournament {
namespace {

Handle addFrame(Handle root) { return root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()); }

void addTitle(Handle parent, const Title& title) {
  parent.insertWithTag("_bmTitle", newPopupTitle(title.size)).at(0, title.y);
}

}  // namespace

void addFrameAndTitle(Handle root, const Title& title) {
  addFrame(root);
  addTitle(root, title);
}

Handle addTitledFrame(Handle root, const Title& title) {
  // The title becomes a child of the frame, so it moves, scales and hides with it.
  auto frame = addFrame(root);
  addTitle(frame, title);
  return frame;
}

Owned newContentPanel(Num width, Num height) { return newPanel(width, height, {40, 50, 40, 50}); }

Owned newHighlight(Num width) {
  return newSprite9Image({"assets/newImage/common/box/32.png", {45, 45, 45, 45}, width, 181.34});
}

Owned newMessage(RichTextOptions options) {
  // A colour set by the caller is kept, but both alignments are overwritten below whatever the
  // caller asked for.
  options.color = options.color.orElse(color::body);
  options.align = 0.5;
  options.valign = 0.5;
  return newRichText(options);
}

void addHeadingArrows(Handle parent, Num distance, Num y) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  parent.insertWithTag("_imgTLeft", newImage(kArrow)).at(-distance.value(), y, Right);
  // Mirrored about its right anchor, the arrow extends outwards from `distance`. At 154.5 the
  // heading thus has 309 free between the two.
  parent.insertWithTag("_imgTRight", newImage(kArrow)).at(distance, y, Right).mirrored();
}

void addScrollArrows(Handle parent, Num leftX, Num rightX, Num y) {
  constexpr std::string_view kArrow = "assets/newImage/scene/multiChange/img3.png";
  auto left = parent.insertWithTag("_imgLeft", newGroup()).at(leftX, y);
  // The mirroring is on the inner image, which leaves the scale of the group `_imgLeft` free for
  // its users.
  left.insertWithTag("imgLeft", newImage(kArrow)).mirrored();
  parent.insertWithTag("_imgRight", newImage(kArrow)).at(rightX, y, {0.4737, 0.4844});
}

}  // namespace assets::fabs::tournament
