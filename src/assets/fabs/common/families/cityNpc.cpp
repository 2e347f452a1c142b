/*
 * Builds a card, a popup and a list row from fixed coordinates, and leaves the column heads, the
 * table and the row's texts to the shared rank helpers. The card is stacked from back to front:
 * backdrop, scene, name plate, then two captioned item rows. The popup's heads come from
 * kFiveRankHeads while the row writes out its own column positions, so a change to one does not
 * move the other.
 */
#include "assets/fabs/common/families/cityNpc.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"

namespace assets::fabs::families {
namespace {

// The two values are anchored on their inner ends, at -15 and 15, so they grow outwards and keep a
// gap of 30 however long they get. The plate's bottom edge lies at 300 + 44 = 344 on the card,
// just above the scene's lower edge at about 345.
void addNamePlate(Handle card, std::string_view leftTag, std::string_view rightTag) {
  auto info = card.insertWithTag("gInfo", newGroup()).at(0, 300);
  info.insertWithTag("img_172", newImage("assets/newImage/scene/flagBattle/img29.png")).at(0, 44, Bottom);
  info.insertWithTag("_rectTouch", newTouchArea(279.11, 87.41)).at(0, 44, Bottom);
  auto name = info.insertWithTag("_gName", newGroup()).at(0, -18);
  name.insertWithTag("_txtNpcName", newText({.size = 22, .color = color::name}));
  info.insertWithTag(leftTag, newRichText({.size = 22, .color = color::name})).at(-15, 20, Right);
  info.insertWithTag(rightTag, newRichText({.size = 22, .color = color::name})).at(15, 20, Left);
}

Handle addBlackHeadedListArea(Handle root) {
  auto area = root.insertWithTag("gMid", newGroup());
  area.insertWithTag("imgBg", newPanel(668, 720.65, {40, 50, 40, 50})).at(0, -400, Top);
  // Centred on -363 and 70 high, the band runs from -398 to -328, which leaves 2 of the panel
  // showing above it and on either side.
  area.insertWithTag("rect_1", newRect({664, 70, color::black})).at(0, -363);
  return area;
}

}  // namespace

Prefab cityNpcCard(std::string_view leftTag, std::string_view rightTag) {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/image9/img42.png", {112, 235, 112, 235}}))
      .at(0, 4, Top)
      .height(664.05);
  root.insertWithTag("img_1305", newImage("assets/newImage/scene/flagBattle/bg33.png")).at(0, 26, Top);
  auto scene = root.insertWithTag("container_5", newContainer(604.85, 319.01)).at(0, 26, Top);
  scene.insertWithTag("_gImgNpc", newGroup()).at(0, 10).scaled(0.75);
  addNamePlate(root, leftTag, rightTag);

  // Adds a caption and, 74 below it, the group for its items: the caption at 372 has its items at
  // 446, the one at 522 has them at 596. The number goes into the child tags, so it must differ
  // between calls.
  auto addItemRow = [&](std::string_view captionTag, int number, double y) {
    auto caption = root.insertWithTag(captionTag, newGroup()).at(-305, y);
    caption.insertWithTag("img_2265", newImage("assets/newImage/scene/deadRising/bg/img13.png")).anchor(Left);
    caption.insertWithTag(Joined("_txtRightTip", number), newText({.color = color::body})).at(14, 0, Left);
    root.insertWithTag(Joined("_gItem", number), newGroup()).at(-245, y + 74);
  };
  addItemRow("gRightTip1", 1, 372);
  addItemRow("_gRightTip2", 2, 522);
  return root;
}

Prefab npcServantsPopup(NpcHeadBand band) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -490);
  root.insertWithTag("_txtNpcName", newText({.size = 22, .color = color::body})).at(-325, -428, Left);
  root.insertWithTag("_txtServantNum", newText({.size = 22, .color = color::body})).at(325, -428, Right);
  // Either helper returns the group that takes the heads and the table, so the lines below do not
  // depend on the band.
  auto table = band == NpcHeadBand::black ? addBlackHeadedListArea(root) : addRankListArea(root, 720.65).at(0, 0);
  addRankHeads(table.insertWithTag("_gRow", newGroup()), kFiveRankHeads);
  addRankTable(table, 635);
  return root;
}

Prefab npcServantRow() {
  Prefab root;
  root.insertWithTag("_gServant", newGroup()).at(-270, 0).scaled(0.48);
  addRankTexts(root, {{"_txt1", "WWWWWWWWWW", -80}, {"_txt2", "10001", 110}, {"_txt3", "9999999999", 250}},
               {.size = 26});
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 72);
  // With its bottom at 72.5 and a height of 145, the area runs from -72.5 to 72.5, centred on the
  // row's origin.
  root.insertWithTag("rect", newTouchArea(666.88, 145, color::black)).at(0, 72.5, Bottom);
  return root;
}

}  // namespace assets::fabs::families
