/*
 * Supplies the regions from which exploration screens are put together. Most functions add
 * children to a group that the caller has already placed, so their coordinates count from that
 * group; the title layers and the foot panel instead use the coordinates of a 750-wide screen,
 * with 375 as its middle. No state is kept between calls, and insertion order decides what lies on
 * top.
 */
#include "assets/fabs/common/families/palaceExploration.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families::palace {

void addHpBar(Handle parent, Num width, std::string_view text) {
  // The text goes in after the bar, at the same origin, and so stays readable over it.
  parent.insertWithTag("_progressBlood", newHpBar(width)).setValue(50);
  parent.insertWithTag("_txtCurBlood", newText({.text = text, .size = 20}));
}

void addStaminaPanel(Handle panel, std::string_view explorePicture) {
  auto explore = panel.insertWithTag("_gExploreBtn", newGroup());
  explore.insertWithTag("img1", newImage(explorePicture));
  explore.insertWithTag("img2", newImage("assets/newImage/scene/summerPalace/button/btn9.png"));
  panel
      .insertWithTag("imgTiLiBg",
                     newSprite9Image({"assets/newImage/scene/allianceWar/image/1.png", {10, 40, 10, 40}, 240, 36}))
      .at(0, 85);
  panel.insertWithTag("_rtxtTiLi", newRichText()).at(0, 85);
  // The plate is 240 wide and ends at x = 120, so at 150 the button's centre lies to the right of
  // it.
  panel.insertWithTag("_btnAddTiLi", newOverButton(art::addButton)).at(150, 85);
  panel.insertWithTag("_rtxtConsumeTiLi", newRichText()).at(0, 122);
}

void addNpcStrip(Handle zone, std::string_view band, Color playerCount) {
  zone.insertWithTag("imgNpcBg", newSprite9Image({"assets/image/image9/image200.png", {20, 20, 20, 20}, 750, 230}))
      .anchor(Top);
  zone.insertWithTag("imgBand", newImage(band)).anchor(Top).sized(750, 34);
  zone.insertWithTag("_txtNpcInfoTip", newText({.text = "NpcInfoTip", .size = 22, .color = color::orange})).at(0, 52);
  // Spans 38 to 38 + 190 = 228, inside the 230-high background. Scrolling is off in both
  // directions, so the view is a fixed window.
  zone.insertWithTag(
          "_npcScrollView",
          newCusScrollView(
              {.width = 750, .height = 190, .horizontalScrollDisabled = true, .verticalScrollDisabled = true}))
      .at(0, 38, Top);
  // Half the height of the 34-high band, which centres the count on it.
  zone.insertWithTag("_rtxtPlayerNum", newRichText({.size = 22, .color = playerCount})).at(0, 17);
}

void addTitleLayers(Handle root) {
  root.insertWithTag("_gTitle", common::topView2::createTopView()).at(375, 44);
  root.insertWithTag("_gImgTitle", newGroup()).at(375, 44);
  root.insertWithTag("_gChat", newGroup());
}

Prefab monsterCard() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/image9/img6.png"));
  root.insertWithTag("rect", newTouchArea(185, 176));
  root.insertWithTag("_gImgMonster", newGroup()).scaled(0.87);
  return root;
}

Handle addPlayerPortrait(Handle panel, std::string_view maskTag) {
  // The scale acts on the figure inside as well: its own 0.29 becomes 2.51 * 0.29 = 0.73, and its
  // offset of 30 becomes 75.3. The mask's group is returned unplaced, at the panel's origin.
  auto window = panel.insertWithTag(maskTag, cui::newGroup()).scaled(2.51).mask("assets/image/other/mask7.jpg");
  window.insertWithTag("_gImgNpc", newGroup()).at(0, 30).scaled(0.29);
  return window;
}

void addPasserBy(Handle panel) {
  // The same tag as in addPlayerPortrait, but straight in the panel, without a mask and already
  // holding a picture.
  panel.insertWithTag("_gImgNpc", newGroup())
      .insertWithTag("img_56", newImage("assets/newImage/scene/summerPalace/other/role3.png"));
}

Handle addFootPanel(Handle root, std::string_view tag, double height) {
  auto panel = root.insertWithTag(tag, newGroup()).at(375, getRelativeOffsetY(1334));
  panel.insertWithTag("imgBg", newImage("assets/newImage/common/bg/4.png")).anchor(Bottom).sized(750, height);
  // The group lies on the bottom edge, so going up means a negative y. With the default height
  // this is -288, the value of `kFootHeadingY`; for another height the heading's text needs its
  // own y.
  panel.insertWithTag("imgHeadingBg", newImage("assets/newImage/common/box/6.png")).at(0, -height).sized(750, 71);
  return panel;
}

}  // namespace assets::fabs::families::palace
