/*
 * Puts together the pushers' award popup from the shared parts of awardPopup.hpp, and builds the
 * achievement row by itself.
 */
#include "assets/fabs/common/families/pusherAwards.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::families {

Prefab pusherAwardFrame() {
  Prefab root = awardFrame({.panelWidth = kWideAwardPanel, .backdrop = kOffCentreBackdrop});
  addAwardTab(root, "_btnTab1", {"tab1", 105.9995});
  // A dot stands 70 to the right of its tab, 175.9994 against 105.9995, and follows it in order so
  // that it is drawn on top. Move the two together.
  addAwardDot(root, "_imgRed1", 175.9994, 109.0017);
  addAwardTab(root, "_btnTab2", {"tab1", 269.6329});
  addAwardDot(root, "_imgRed2", 339.633);
  return root;
}

Prefab pusherAchievementRow(Point title) {
  constexpr std::string_view kCard = "assets/newImage/scene/newMultiActive/image/image2.png";
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({kCard, {20, 20, 20, 20}})).anchor(Top);
  root.insertWithTag("img_128", newImage("assets/newImage/common/box/26.png")).anchor(Top);
  root.insertWithTag("_txt_title", newText({.size = 26, .color = {255, 218, 171}})).at(title);
  root.insertWithTag("_txt_tip", newRichText()).at(-300, 285, Left);
  root.insertWithTag("_g_list", newGroup()).at(-291.1497, 64.6814);
  root.insertWithTag("_img_get", newImage("assets/newImage/common/tip/tip2.png")).at(235, 275);
  // Takes the same place as `_img_get` and covers it. Both start visible, so the code that fills
  // the row has to choose between them.
  root.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(235, 275);
  return root;
}

}  // namespace assets::fabs::families
