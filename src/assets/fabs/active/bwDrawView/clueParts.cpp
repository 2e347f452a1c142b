/*
 * Builds small groups of tagged nodes under a parent that the caller passes in, keeping no state
 * between calls. Helpers that return a handle leave the final placing to the caller, while the
 * options and card slots are placed here and known outside only by their tags.
 */
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView {

Handle addStars(Handle parent, StarSize size) {
  const bool isLarge = size == StarSize::large;
  auto stars = parent.insertWithTag("_g_star", newGroup());
  stars.insertWithTag("img_150", newImage("assets/newImage/common/other/imgMo.png"))
      .at(isLarge ? -34.9 : -38, -68.32)
      .scaled(isLarge ? 0.9 : 0.86);
  auto addStar = [&](std::string_view tag, std::string_view path, int place) {
    // Both sizes start at x = -67: large stars stand at -67, -40 and -13, small ones at -67, -44
    // and -21.
    stars.insertWithTag(tag, newImage(path)).at(-67 + place * (isLarge ? 27 : 23), -69).scaled(isLarge ? 0.65 : 0.6);
  };
  constexpr std::string_view kFrameTags[] = {"img_133", "img_133_0", "img_133_1"};
  for (int i = 0; i < 3; ++i) addStar(kFrameTags[i], "assets/newImage/common/button/btn67.png", i);
  // The lit stars take the same places as the frames, so each pair must share its index.
  for (int i = 0; i < 3; ++i)
    addStar(Joined("img_starLight", i + 1), "assets/newImage/common/button/btn67_over.png", i);
  return stars;
}

Handle addCountPlate(Handle parent, std::string_view tag) {
  // The negative x scale mirrors the plate as well as narrowing it to a quarter.
  return parent.insertWithTag(tag, newImage(kValuePlate)).scaled(-0.25, 0.8);
}

void addOption(Handle parent, std::string_view name, Point box, Num labelX) {
  parent.insertWithTag(Joined("_cb_", name), newTickBox()).at(box);
  // `labelX` is measured from the parent, not from the box; only the height is shared.
  parent.insertWithTag(Joined("_txt_", name), newRichText()).at(labelX, box.y, Left);
}

void addCardSlots(Handle grid, int step) {
  for (int i = 0; i < 9; ++i) {
    // Column is `i % 3 - 1` and row `i / 3 - 1`: with a step of 100, `i` = 5 puts `g6` at (475,
    // 481).
    grid.insertWithTag(Joined("g", i + 1), newGroup()).at(375 + (i % 3 - 1) * step, 481 + (i / 3 - 1) * step);
  }
}

Handle addTitledFrame(Handle parent) {
  auto frame = parent.insertWithTag("_g_box", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  return frame;
}

}  // namespace assets::fabs::active::bwDrawView
