/*
 * Assembles the popup from a background, a title and three regions that other popups can also call
 * for. The regions are measured from different origins: the scroll view and close button from the
 * popup's centre, the parts of `gInfo` from that group, which is set 174.34 above the centre.
 */
#include "assets/fabs/common/families/boxEventPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab boxEventPopup(std::string_view title) {
  Prefab root;
  root.insertWithTag("imgBg_0", newImage("assets/newImage/scene/QNDungeons/dynamic/box1/2.png"))
      .sized(750, 747)
      .hidden();
  root.insertWithTag("imgBg", newImage(kBoxEventPanel)).sized(750, 643);
  root.insertWithTag("imgTitle", newImage(title)).at(11.2309, -259.0594);
  root.insertWithTag("_scrollView", newBoxContents(518, 206)).at(8, -119.2649, Top);
  addBoxEventInfo(root).at(3.6216, -174.343);
  root.insertWithTag("_btn_close", newBoxCloseButton()).at(286, -145);
  return root;
}

Owned newBoxContents(Num width, Num height) {
  return newCusScrollView({.width = width, .height = height, .topPadding = 10, .horizontalScrollDisabled = true});
}

Owned newBoxCloseButton() {
  return newTintButton("assets/newImage/scene/jinlongTemple/btn/btn4.png", {.overScale = 0.8});
}

// The group comes back at its parent's origin, unplaced. In boxEventPopup it goes to y -174.34, so
// the open button lands at 344.06 - 174.34 = 169.72 and the count at 242.12.
Handle addBoxEventInfo(Handle root, const BoxEventInfo& look) {
  const Sprite9Options namePlate{"assets/newImage/scene/strongestServant/bg/bg_name.png", {15, 106, 15, 106}, 133.3405};
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_g_effect", newGroup()).at(0, -60);
  info.insertWithTag("_btn_open", common::newBtn_yellow::createBtn()).at(0.0004, look.buttonY);
  info.insertWithTag("imgNumBg", newImage(art::plate)).at(0, look.countY).width(414.338);
  auto plate = info.insertWithTag("imgNameBg", newSprite9Image(namePlate)).at(0.9293, 26.8771);
  info.insertWithTag("_txt_tip1", newRichText({.color = {56, 40, 29}})).at(0, look.tipY);
  // The text takes `plate` as its change_comp, so the plate has to be inserted before it.
  const TextOptions name{.size = 26, .color = color::name, .change_comp = plate, .change_w = 1, .change_ow = 110};
  info.insertWithTag("_txt_tip2", newText(name)).at(0, 26.8771);
  info.insertWithTag("_txt_num", newBodyText({.size = 26})).at(0, look.countY);
  return info;
}

}  // namespace assets::fabs::families
