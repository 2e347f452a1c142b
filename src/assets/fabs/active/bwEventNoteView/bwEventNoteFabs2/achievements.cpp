// The investigation's achievement popup and its page of buffs.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2 {
namespace {

/// Two tabs over the place of their pages, in screen coordinates.
Prefab createAchiView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(375.8593, 180.4811);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(658, 907)).at(375, 302, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(126.8, 272.9);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(291.3, 272.9);
  root.insertWithTag("_img_red1", newImage(art::redDot)).at(205.1, 248.5);
  root.insertWithTag("_img_red2", newImage(art::redDot)).at(370.6, 251.5);
  root.insertWithTag("_g_content", newGroup()).at(375, 302);
  return root;
}

/// The page of buffs, hanging from the origin. Its bar is turned to run down beside the rows.
Prefab createAchiBuffView() {
  constexpr Point kTagSlots[] = {
      {-281.655, 32.4995}, {-211.8615, 26.2501}, {-152.2031, 47.9235}, {-121.6608, 84.4123}, {-108.05, 124.8581}};
  Prefab root;
  root.insertWithTag("imgBanner", newImage("assets/newImage/scene/bwEventNote/bg/bg10.jpg")).at(0, 109.6);
  root.insertWithTag("imgTili", newImage("assets/newImage/scene/bwEventNote/image/31.png")).at(-248.1, 149.3);
  root.insertWithTag("_txt_tip", newText({.width = 474.4442})).at(80, 175);
  root.insertWithTag("_txt_tilitip", newText()).at(-248.1, 135);
  root.insertWithTag("_txt_tili", newText({.size = 28})).at(-248.1, 167);
  root.insertWithTag("_bm_tip", newBMText({.font = font::commonTitle})).at(110, 90);
  auto tags = root.insertWithTag("_g_tag", newGroup());
  for (int i = 1; Point slot : kTagSlots) tags.insertWithTag(Joined("g_tag", i++), newGroup()).at(slot).scaled(0.8);

  const ScrollViewOptions window{.width = 641, .height = 683, .horizontalScrollDisabled = true};
  auto column = root.insertWithTag("_cusScrollView", newCusScrollView(window)).at(0, 217, Top);
  column.insertWithTag("_img_probg", newImage("assets/newImage/scene/QNDungeons/image/pro_bg2.png"))
      .at(70, 0, Left)
      .rotated(90);
  const ProgressOptions bar{.sBgPath = "assets/newImage/scene/QNDungeons/image/pro_bg1.png",
                            .sProgressPath = "assets/newImage/scene/QNDungeons/image/pro1.png",
                            .iBgWidth = 29};
  column.insertWithTag("_progress", newProgress(bar)).at(70, 0, Left).setValue(50).rotated(90);
  return root;
}

/// A buff's card, to the right of its node on the bar; the node is the origin.
Prefab createAchiBuffItem() {
  Prefab root;
  root.insertWithTag("_img_get", newImage("assets/newImage/scene/bwEventNote/image/29.png"));
  root.insertWithTag("_img_noget", newImage("assets/newImage/scene/bwEventNote/image/30.png"));
  root.insertWithTag("_img_red", newImage(art::redDot)).at(26, -26);
  const Sprite9Options card{"assets/newImage/scene/bwEventNote/image/32.png", {104, 68, 16, 181}, 531.4136};
  root.insertWithTag("_img_bg", newSprite9Image(card)).at(34.3804, -80.4405, TopLeft);
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/bwEventNote/image/40.png")).at(130, 0);
  root.insertWithTag("_txt_need", newText({.size = 30}));
  root.insertWithTag("_txt_buff", newRichText({.size = 22, .width = 347.1104})).at(208.3, 0, Left);
  auto window = root.insertWithTag("Mask_6", cui::newGroup()).at(131.96, 12.39).scaled(1.2, 1.1).mask(kHeadMask);
  window.insertWithTag("_g_role", newGroup()).at(0, 40).scaled(0.4);
  root.insertWithTag("_txt_random", newText({.color = color::grey})).at(130, 62);
  return root;
}

}  // namespace

FABS_MODULE(createAchiView, createAchiBuffView, createAchiBuffItem);
// The achievement popup, "popup in the 1166-high frame" at (375.8593, 180.4811), in screen coordinates.
FABS_PLACE(screen, createAchiView);
// The buff page goes into the achievement popup's page group `_g_content`, from its top centre.
FABS_PLACE(in("createAchiView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createAchiBuffView);
// The buff rows go into the buff page's scroll view with their node on the vertical bar at x 70, the first card's top
// (80.44 above the node) at the view's top.
FABS_PLACE(in("createAchiBuffView", "_cusScrollView").at(70, 80.4405), createAchiBuffItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2
