/*
 * Builds the popup for one honour, and adds regions for two honours or a leader to groups the
 * caller supplies. Small helpers make the plates and texts, so both of these regions share their
 * look. Figures and badges are empty groups to be filled from outside. Since insertion order is
 * drawing order, plates go in before the badges and texts that lie on them.
 */
#include "assets/fabs/common/families/tournamentHonours.hpp"

namespace assets::fabs::tournament {
namespace {

Owned newHonourPlate(Num height, Num inset) {
  return newSprite9Image({kTextPlate, {inset, 115, inset, 115}, natural, height});
}

// The fixed width keeps neighbours apart: centred on 180 and 570, texts of 330 cover 15 to 345 and
// 405 to 735.
Owned newHonourText() { return newText({.width = 330, .color = color::body, .align = "center"}); }

}  // namespace

Prefab honourPopup(std::string_view background) {
  constexpr std::string_view kVeil = "assets/image/image9/image222.png";
  Prefab root;
  auto frame = root.insertWithTag("_gTop", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgListBg", newPanel(660, 1010)).at(0, 1070, Bottom);

  // Two smaller each way than the panel of 660 by 1010 and with its foot one higher, the window
  // leaves a rim of 1 on each side.
  auto window = root.insertWithTag("container_4", newContainer(658, 1008)).at(0, 1069, Bottom);
  window.insertWithTag("img_78", newImage(background)).sized(750, 1624);
  // The veil matches the window's size and has an opacity of 89 / 255, about 0.35. It dims the
  // background but not the figure, which goes in after it.
  window.insertWithTag("img_556_0", newSprite9Image({kVeil, {80, 80, 80, 80}, 658, 1008})).alpha255(89);
  window.insertWithTag("_gRole", newGroup()).at(0, -116).scaled(0.95);

  root.insertWithTag("_gHonor", newGroup()).at(0, 650).scaled(1.35);
  // With its foot at 1069 and a height of 352, the dark area begins at 717. It backs the title at
  // 736 and the description from 782 down.
  root.insertWithTag("rect_9", newRect({658, 352, color::black})).at(0, 1069, Bottom).alpha(0.8);
  root.insertWithTag("img_77", newImage("assets/newImage/scene/buildMuseum/image/img3.png")).at(0, 716, Top);
  root.insertWithTag("_txtTitle", newText({.size = 28, .color = {255, 218, 202}})).at(0, 736);
  RichTextOptions description{.width = 620, .color = color::body, .valign = 0.5, .yDis = "10"};
  root.insertWithTag("_rtxtInfo", newRichText(description)).at(0, 782, Top);
  return root;
}

Owned newPreviewBand(Num height) { return newSprite9Image({kBand, {40, 245, 40, 245}, natural, height}); }

void addTwoHonourPlaces(Handle root, Num badgeY) {
  // Both places lie 195 from 375, the middle of a 750 wide layout.
  constexpr double kLeft = 180, kRight = 570;
  auto places = root.insertWithTag("g_center", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  places.insertWithTag("_gRole2", newGroup()).at(kRight, -607).scaled(0.65);
  places.insertWithTag("_gRole1", newGroup()).at(kLeft, -605).scaled(0.65);
  places.insertWithTag("imgHonorBg2", newHonourPlate(120, 32)).at(kRight, -229, Top);
  places.insertWithTag("imgHonorBg1", newHonourPlate(120, 24)).at(kLeft, -229, Top);
  places.insertWithTag("_gHonor1", newGroup()).at(kLeft, badgeY);
  places.insertWithTag("_gHonor2", newGroup()).at(kRight, badgeY);
  places.insertWithTag("_txtHonorSmall2", newHonourText()).at(kRight, -190, Top);
  places.insertWithTag("_txtHonorSmall1", newHonourText()).at(kLeft, -200, Top);
}

// The figure belongs to `player` itself and not to `gInfo`, so moving or hiding the returned group
// leaves the figure as it is.
Handle addLeader(Handle player, Num badgeY) {
  player.insertWithTag("_gRole", newGroup()).at(0, -245);
  auto info = player.insertWithTag("gInfo", newGroup());
  info.insertWithTag("imgHonorBg2", newHonourPlate(122.203, 32)).anchor(Top);
  info.insertWithTag("_gHonor", newGroup()).at(0, badgeY).scaled(1.3);
  info.insertWithTag("_txtHonorSmall2", newHonourText()).at(0, 39, Top);
  return info;
}

}  // namespace assets::fabs::tournament
