/*
 * Builds small shared pieces in two ways: the add functions put children into a group that the
 * caller owns, the others return a prefab of their own. Rank lines leave their texts to
 * addRankTexts, and the closed-hours notice is the two-line notice with fixed wording.
 */
#include "assets/fabs/common/families/classicControls.hpp"

namespace assets::fabs::families {

void addClassicButton(Handle place, std::string_view tag, std::string_view captionTag, std::string_view caption) {
  place.insertWithTag(tag, newOverButton("assets/image/button/btn153.png"));
  place
      .insertWithTag(captionTag,
                     newStrokeText({.text = caption, .color = {255, 249, 215}, .strokeColor = {77, 40, 24}}))
      .at(0, -5);
}

Prefab rankStripRow(RankColumns columns, TextOptions style) {
  Prefab root;
  addRankTexts(root, columns, style);
  // Centred on 375 and 710 wide, the area covers x from 20 to 730.
  root.insertWithTag("rect", newTouchArea(710, 30, color::black)).at(375, 0);
  return root;
}

// `bandY` shifts the band alone and the texts keep their own line. The band goes in first so that
// it lies behind them.
Handle addOwnRankLine(Handle panel, RankColumns columns, Num size, Num bandWidth, Num bandY) {
  auto line = panel.insertWithTag("_gMyInfo", newGroup());
  line.insertWithTag("rectBg", newRect({bandWidth, 40, {21, 22, 28}})).at(0, bandY);
  addRankTexts(line, columns, {.size = size, .color = kOwnLineGreen});
  return line;
}

Prefab twoLineNotice(std::string_view first, std::string_view second, Num secondSize) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/bg/bg24.png", {5, 112, 5, 112}, 600, 200}));
  root.insertWithTag("_txtTip", newText({.text = first, .size = 28})).at(0, -25);
  root.insertWithTag("_txtTime", newText({.text = second, .size = secondSize})).at(0, 25);
  return root;
}

Prefab closedHoursNotice() { return twoLineNotice("今日活动暂未开放", "(活动开放时间为10点-22点)", 26); }

}  // namespace assets::fabs::families
