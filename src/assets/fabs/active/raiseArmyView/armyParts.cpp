/*
 * Builds the pieces that army raising's screens have in common. The `new...` functions return a
 * node that is not yet in any tree, so the caller must insert, place and perhaps size it. The
 * `add...` functions insert into the parent they are given under a tag and set the position
 * themselves.
 */
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"

namespace assets::fabs::active::raiseArmyView {

Joined merchantArt(int number) { return Joined("assets/image/scene2/raiseArmy/recruitArmy/shoper/", number, ".png"); }

Owned newCaptionedButton(std::string_view path, std::string_view caption) {
  return newOverButton(path, {.text = caption,
                              .size = 22,
                              .defaultColor = {255, 249, 215},
                              .isStroke = true,
                              .strokeColor = {77, 40, 24},
                              .strokeOverColor = color::black});
}

Owned newBouncingScrollView(Num width, Num height) {
  return newCusScrollView(
      {.width = width, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true});
}

Owned newOwnServerWarning() { return newText({.text = "本区玩家\n无法攻击", .color = color::warning}); }

void addPageBackground(Handle root, std::string_view tag, Insets edge) {
  root.insertWithTag(tag, newSprite9Image({armyArt::page, edge, 750, getRelativeOffsetHeight(1334)}))
      .at(0.5 * W(), 0.5 * H());
}

Handle addPageTitlePlate(Handle parent, Point corner) {
  // 375 is half the 750 design width, so the `Top` anchor centres the plate. A parent whose origin
  // is the screen's middle passes x -375, which gives 0.
  return parent.insertWithTag("imgBg1", newSprite9Image({art::imperialStrip, {22, 245, 22, 245}}))
      .at(corner.x.value() + 375, corner.y, Top);
}

void addPageCloseButton(Handle parent, Point corner) {
  parent.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton))
      .at(corner.x.value() + 750, corner.y, TopRight);
}

void addRecruitLines(Handle parent, Num detailSize, std::initializer_list<double> lineY) {
  int number = 0;
  for (double y : lineY) {
    RichTextOptions line{.text = "我的军力：1000", .size = detailSize, .color = color::lightGrey};
    // The first line replaces the options whole, so `detailSize` doesn't reach it; the second
    // changes the text only. From the third on, lines keep the options as built.
    if (++number == 1) line = {.text = "成功招募将领 士x1", .color = {255, 235, 218}};
    if (number == 2) line.text = "当前 【士】 数量：1000";
    parent.insertWithTag(Joined("_rtxtTip", number), newRichText(line)).at(0, y);
  }
}

}  // namespace assets::fabs::active::raiseArmyView
