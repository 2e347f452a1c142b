// The dragon wish: a draw whose guaranteed award is a skin that the player has wished for.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::dragonWishView::dragonWishViewFabs {
namespace {

using namespace draws;

void addGuarantee(Handle bar) {
  auto guarantee = bar.insertWithTag("mustGet", newGroup()).at(-11, 183);
  auto counter = guarantee.insertWithTag("_gProgress", newGroup()).at(34, -16);
  counter
      .insertWithTag("img_1", newSprite9Image({"assets/newImage/scene/dragonWish/image/img4.png", {12, 7, 12, 7}, 500}))
      .at(23, -5);
  const ProgressOptions progress{.sBgPath = "assets/newImage/common/progress/20.png",
                                 .sProgressPath = "assets/newImage/common/progress/20_green.png",
                                 .iBgWidth = 440};
  counter.insertWithTag("_progress", newProgress(progress)).at(3, -5).setValue(39);

  constexpr Point kFrameCentre{-5, -6};
  auto award = guarantee.insertWithTag("_gMustGet", newGroup()).at(-242, -22);
  award.insertWithTag("img_1", newImage("assets/newImage/scene/dragonWish/image/img2.png")).at(kFrameCentre);
  award.insertWithTag("_imgNotWish", newImage("assets/newImage/scene/dragonWish/image/img7.png"))
      .at(kFrameCentre)
      .scaled(0.7);
  award.insertWithTag("_gWishSkin", newGroup()).at(kFrameCentre);
  award.insertWithTag("_gMustTag", newGroup()).at(kFrameCentre);
  award.insertWithTag("_txtMustTime", newStrokeText({.size = 22, .color = color::body, .strokeColor = {62, 29, 22}}))
      .at(-3, 53);

  guarantee.insertWithTag("img_1", newImage("assets/newImage/scene/dragonWish/image/img9.png")).at(298, -21);
  guarantee.insertWithTag("_txtProgress", newStrokeText({.color = color::yellow, .strokeColor = color::darkOutline}))
      .at(300, -2);
}

void addTopBar(Handle root) {
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::commonTitle})).at(0, 4);
  auto dates = bar.insertWithTag("time", newGroup()).at(0, 89);
  dates.insertWithTag("img_1", newImage("assets/newImage/common/image9/img30.png")).sized(564, 72);
  dates.insertWithTag("_txtDate", newText({.color = color::body})).at(0, -17);
  dates.insertWithTag("_rtxtTime", newBodyText({.size = 22})).at(0, 16);
  addGuarantee(bar);
}

void addMissionButton(Handle stage) {
  constexpr Face kFace{"assets/newImage/scene/dragonWish/btn/btn1.png", kButtonInsets, 165, 186};
  auto mission = stage.insertWithTag("mission", newGroup()).at(-288, 565);
  mission.insertWithTag("_btnMissiton", newButton({.default_ = kFace, .over = kFace, .overFillColor = color::pressed}))
      .at(-1, -46);
  mission.insertWithTag("_imgRed", newImage(art::redDot)).at(53, -90);
  mission.insertWithTag("_bmMission", newButtonCaption(48, -7)).at(6, 4);
}

void addStage(Handle root) {
  auto stage = root.insertWithTag("_gMiddle", newGroup()).at(375, getRelativeOffsetY(657));
  stage.insertWithTag("img_1", newImage("assets/newImage/scene/dragonWish/image/img6.png")).at(0, 452).sized(750, 447);
  stage.insertWithTag("img_2", newImage("assets/newImage/scene/dragonWish/image/img5.png")).at(2, 159).height(266);
  stage
      .insertWithTag("_imgMore", newSprite9Image({"assets/newImage/scene/dragonWish/image/img1.png", {12, 35, 12, 49}}))
      .at(233, 103);
  stage.insertWithTag("_rtxtOther", newRichText({.color = color::yellow})).at(234, 103, {0.5038, 0.5});
  stage.insertWithTag("_gOtherAward", newGroup()).at(0, 135);
  addMissionButton(stage);
  auto draw = stage.insertWithTag("gDraw", newGroup()).at(5, 426);
  draw.insertWithTag("_gDraw", newGroup()).at(-5, 227);
  draw.insertWithTag("_rtxtCost", newRichText({.size = 26, .color = color::name})).at(-4, 152, {0.4975, 0.5});
  addDrawToggle(stage.insertWithTag("gTen", newGroup()).at(341, 580), {.color = color::body});
  stage.insertWithTag("_gShop", newGroup()).at(274, 433);
  stage.insertWithTag("_gNotice", newGroup()).at(1, 641);
}

/// Main screen, full screen. The dates and the counter belong to the top bar and move with it.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/dragonWish/bg/bg.jpg")).at(375, 667);
  auto shade = root.insertWithTag("img_2", newImage("assets/newImage/scene/caseFight/img/img11.png"));
  shade.at(374, -53, Top).sized(750, 550).alpha255(127);
  addTopBar(root);
  root.insertWithTag("_gRule", newGroup()).at(98, 50);
  root.insertWithTag("_gDragon", newGroup()).at(375, getRelativeOffsetMiddleY(657));
  addStage(root);
  return root;
}

/// The list of awards. The origin is the title plate.
Prefab createAwardDetail() { return awardDetailPopup(); }

/// The choice of a skin to wish for. The origin is the title plate.
Prefab createWishAward() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(50)).at(1, -5);
  root.insertWithTag("img_1", newPanel(647, 950)).at(0, 585);
  addTwoTabs(root, 0).at(-240, 78);
  const CusListOptions skins{.width = 645,
                             .height = 942,
                             .columnCount = 2,
                             .lineGap = 20,
                             .columnGap = 20,
                             .topPadding = 10,
                             .leftPadding = 10};
  root.insertWithTag("_cusListView", newGridList(skins)).at(0, 111, Top);
  root.insertWithTag("_txthint", newText({.text = "5×", .size = 22, .color = color::grey})).at(322, 1086, Right);
  return root;
}

/// A skin's card, from its top left corner.
Prefab createSkinItem() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/image/scene/lingyange/bg/bg4.png")).anchor(TopLeft);
  auto window = root.insertWithTag("container", newContainer(300, 380)).at(1, 4, TopLeft);
  auto content = window.insertWithTag("_gContent", newGroup()).at(-150, 190);
  content.insertWithTag("_gRole1", newGroup()).at(150, 18).scaled(0.75);
  content.insertWithTag("_gRole2", newGroup()).at(150, 0).scaled(0.4);
  content.insertWithTag("_gTag", newGroup()).at(5, -301);
  content.insertWithTag("_gSeries", newGroup()).at(151, -126);
  auto label = content.insertWithTag("_gFh", newGroup()).at(-2, -367);
  label.insertWithTag("_imgFBg", newSprite9Image({"assets/newImage/scene/lingyange/box/box4.png", {13, 78, 13, 75}}))
      .anchor(Left);
  label.insertWithTag("_txtFh", newText()).at(20, 0, Left);
  auto owned = content.insertWithTag("_gHasGot", newGroup()).at(249, -334);
  owned.insertWithTag("img_1", newImage("assets/newImage/common/tag/1.png")).at(-19, -54, Left).rotated(50);
  owned.insertWithTag("_bmHasGot", newBMText({.size = 22, .font = font::title})).at(9, -15).rotated(50);
  content.insertWithTag("img_1", newImage("assets/image/scene/lingyange/box/box1.png")).at(150, -49).height(98);
  content.insertWithTag("_txtPifuName", newText({.color = color::yellow})).at(153, -76);
  window.insertWithTag("_txtCurrentSelect", newText({.color = color::green})).at(3, 158);
  window.insertWithTag("_btnSelect", common::newBtn_yellow::createBtn()).at(5, 160);
  return root;
}

/// The stage on which a skin is won, about the origin.
Prefab createDrumAward() {
  Prefab root;
  root.insertWithTag("_gAnim", newGroup()).at(0, 208);
  root.insertWithTag("_gDragon", newGroup()).at(-2, -180);
  root.insertWithTag("_gLight", newGroup()).at(0, 57);
  root.insertWithTag("_gSkin", newGroup()).at(10, 67);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createAwardDetail, createWishAward, createSkinItem, createDrumAward);
// The award detail popup (546-high frame) and the wish-award popup (1166-high frame) are laid out downwards from
// the frame's top at the root's origin.
FABS_PLACE(centred, createAwardDetail, createWishAward);
// The award stage: four empty groups for the animation, the dragon, the light and the skin won, at its origin.
FABS_PLACE(popup, createDrumAward);
// The main screen, laid out on the 750 by 1334 canvas with a full-screen background.
FABS_PLACE(screen.larger(edge::top,
                         "the background stays centred at y 667, and the shade starts 53 above the top edge"),
           createMainView);
// "A skin card (300 by 380)" of the wish-award list, "laid out from its top-left corner".
FABS_PLACE(in("createWishAward", "_cusListView").box(300, 380), createSkinItem);
}  // namespace assets::fabs::active::dragonWishView::dragonWishViewFabs
