/*
 * Adds shared pieces to prefabs at fixed offsets: two functions insert tagged nodes under a handle
 * the caller passes, and the third builds and returns a prefab of its own. Nothing is kept between
 * calls.
 */
#include "assets/fabs/active/newAreaLayouts.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newArea {

void addStoneBadge(Handle parent, Point place) {
  parent.insertWithTag("img_1", newImage("assets/image/bg/bg167.png")).at(place);
  parent.insertWithTag("_bm_stone", newBMText({.size = 28, .font = font::activeTip})).at(place);
}

// Heights are absolute from the root's origin, so the caller's own content has to end above about
// 635, where the rules panel starts.
void addRulesAndAward(Handle root, Num titleSize, Color titleColor) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  const ScrollViewOptions window{
      .width = 660, .height = 170, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  const RichTextOptions rules{.text = "1.", .width = 630, .color = color::body, .valign = 0.5, .yDis = "10"};
  const StrokeTextOptions tip{.text = "0", .size = 28, .strokeColor = color::blackOutline, .align = "center"};

  root.insertWithTag("img_17", newImage("assets/newImage/common/box/27.png")).at(0, 635.7108, Top).width(695);
  root.insertWithTag("img_left", newImage(kArrow)).at(-160, 666);
  root.insertWithTag("img_right", newImage(kArrow)).at(165, 666).rotated(180);
  root.insertWithTag("_txt_ruleTitle", newCentredText({.size = titleSize, .color = titleColor})).at(0, 665);
  // The window is 170 high, so it ends at 866, just above the dividing line at 868; moving one
  // means moving the other.
  auto column = root.insertWithTag("cs_view", newCusScrollView(window)).at(0, 696, Top);
  column.insertWithTag("_txt_rule", newRichText(rules)).at(20, 18, TopLeft);

  root.insertWithTag("imgLine", newImage(art::line)).at(0, 868).width(656);
  root.insertWithTag("imgRedBg", newImage(art::headingPlate)).at(0, 870, Top);
  root.insertWithTag("_txt_tip", newStrokeText(tip)).at(0, 890);
  // Left empty here, scaled to 0.9 for whatever is put in it.
  root.insertWithTag("_g_award", newGroup()).at(0, 925).scaled(0.9);
}

Prefab bottomRankRow(const TextOptions& style) {
  Prefab root;
  // Pinned by its left edge, like the third column, so longer text grows rightward.
  root.insertWithTag("_txt_1", newText(style)).at(0, 22, Left);
  root.insertWithTag("_txt_2", newText(style)).at(250, 22);
  root.insertWithTag("_txt_3", newText(style)).at(400, 22, Left);
  return root;
}

}  // namespace assets::fabs::active::newArea
