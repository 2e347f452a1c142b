// A case with its clue cards and dialogue, and the popup for choosing clues.
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

/// A case's nine cards over its dialogue, full screen.
Prefab createCaseDetail() {
  constexpr std::string_view kArrow = "assets/image/scene2/show/button/btn5.png";
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/bwDraw/bg/bg2.jpg")).at(375, 0, Top);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/treasureShip/image/image17.png"))
      .at(375, 172)
      .scaled(1.2);
  root.insertWithTag("_bm_caseName", newBMText({.size = 46, .font = font::activeTip})).at(375, 172);
  root.insertWithTag("imgShowBg", newSprite9Image({"assets/image/bg/bg112.png", {18, 123, 18, 123}, 455}))
      .at(33.3999, 109, Left)
      .scaled(0.7, 0.76);
  addOption(root, "show", {51.1814, 109}, 79.2662);
  addCardSlots(root.insertWithTag("_g_card", newGroup()), 172);
  root.insertWithTag("_img_arrowL", newImage(kArrow)).at(43.6024, 474.5359);
  root.insertWithTag("_img_arrowR", newImage(kArrow)).at(703.4031, 466.4558).rotated(180);
  root.insertWithTag("_g_rewardPre", newGroup()).at(678, 780.5179);
  root.insertWithTag("imgTipBg", newImage("assets/newImage/scene/threeWay/image/img5.png")).at(375, 889).scaled(1.3);
  root.insertWithTag("_txt_tip", newRichText({.size = 28})).at(375, 889);
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 750, .height = getRelativeOffsetY(415), .lineGap = -5}))
      .at(375, 917, Top);
  auto shade = root.insertWithTag("imgShade", newImage("assets/image/scene/battlefield/other/mask2.png"));
  shade.at(375, getRelativeOffsetY(1334), Bottom).sized(752, 420).scaled(1, 0.2).alpha255(127);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// One of the cards, centred on the origin. Its stars show and hide with its count.
Prefab createCardItem() {
  Prefab root;
  root.insertWithTag("_g_clue", newGroup());
  auto count = root.insertWithTag("_g_num", newGroup());
  addCountPlate(count).at(48.3247, 70.7992);
  count.insertWithTag("_txt_num", newRichText({.text = "123", .size = 26})).at(77.4, 70.6324, Right);
  addStars(count, StarSize::large);
  return root;
}

/// A line of the dialogue, centred on the origin.
Prefab createCaseDetailItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(750, 100));
  const Sprite9Options bubble{"assets/newImage/scene/bwDraw/image/img24.png", {50, 21, 22, 21}, 556, 92};
  root.insertWithTag("_img_chat", newSprite9Image(bubble)).at(-224.5019, -43.27, TopLeft);
  root.insertWithTag("imgThread", newImage("assets/newImage/scene/bwDraw/image/img2.png")).at(-344, 0);
  root.insertWithTag("_img_have", newImage("assets/newImage/scene/bwDraw/image/img4.png")).at(-278, 0);
  auto head = root.insertWithTag("_g_headShow", newGroup()).at(-278, 0);
  auto window = head.insertWithTag("container_11", newContainer(120, 128)).at(0, -10);
  window.insertWithTag("imgHeadBg", newImage("assets/newImage/scene/bwDraw/image/img3.png")).at(0, 10);
  window.insertWithTag("_g_head", newGroup()).at(0, 15);
  root.insertWithTag("_img_no", newImage("assets/newImage/scene/bwDraw/image/img5.png")).at(-278, 0);
  root.insertWithTag("_txt_info", newRichText({.width = 520})).at(-200.88, -23.1, TopLeft);
  return root;
}

/// Clues to choose from in three columns, in screen coordinates.
Prefab createChooseView() {
  Prefab root;
  addTitledFrame(root).at(375, 114);
  root.insertWithTag("_txt_tip", newRichText({.color = color::grey})).at(375, 174);
  root.insertWithTag("imgPanel", newPanel(660, 910, kPanelInsets)).at(375, 198, Top);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(375, 1151);
  root.insertWithTag("imgPropBg", newImage("assets/image/bg/bg23.png")).at(375, 1204).scaled(0.6, 0.5).alpha255(191);
  root.insertWithTag("imgProp", newImage("assets/newImage/scene/bwDraw/image/img1.png")).at(322.2772, 1204).width(39);
  root.insertWithTag("_txt_propNum", newRichText()).at(352, 1204, Left);
  const CusListOptions grid{
      .width = 660, .height = 900, .hAlign = 1, .columnCount = 3, .lineGap = 14, .columnGap = 14, .topPadding = 10};
  root.insertWithTag("_cl_cusListView", newGridList(grid)).at(375, 203, Top);
  return root;
}

/// A clue with the quantity chosen of it, centred on the origin.
Prefab createChooseItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/prop/img5.png", {75, 65, 75, 65}, natural, 275}));
  const Sprite9Options frame{"assets/newImage/scene/bwDraw/image/img25.png", {17, 17, 17, 17}, 150, 150};
  root.insertWithTag("_img_choose", newSprite9Image(frame)).at(0, -16);
  root.insertWithTag("_g_icon", newGroup()).at(0, -16).scaled(0.65);
  addStars(root, StarSize::small).at(23.1591, 10.8711);
  root.insertWithTag("_txt_name", newRichText()).at(0, -104);
  root.insertWithTag("_txt_have", newRichText({.color = color::green})).at(0, 63);
  root.insertWithTag("imgNumBg", newImage("assets/newImage/common/progress/2_bg.png")).at(0, 101).scaled(1.35, 1);
  root.insertWithTag("_txt_chooseNum", newRichText({.text = "123", .size = 28})).at(0, 101);
  root.insertWithTag("_btn_sub", newOverButton("assets/newImage/common/button/btn15.png")).at(-68, 101).scaled(0.75);
  root.insertWithTag("_btn_add", newOverButton("assets/newImage/common/button/btn14.png")).at(68, 101).scaled(0.75);
  return root;
}

}  // namespace

FABS_MODULE(createCaseDetail, createCardItem, createCaseDetailItem, createChooseView, createChooseItem);
// The case detail screen, full screen.
FABS_PLACE(screen, createCaseDetail);
// The choice popup, laid out in screen coordinates: its 1166-high frame "placed at (375, 114)", its list below.
FABS_PLACE(screen, createChooseView);
// "The nine slots `g1` to `g9` of the case detail's `_g_card` take the cards of `createCardItem`, one per slot", each
// card centred on its slot.
FABS_PLACE(in("createCaseDetail", "_g_card/g1"), createCardItem);
// "One row of the case detail's list, 750 × 100 (a touch area centred on the row's origin)".
FABS_PLACE(in("createCaseDetail", "_cl_cusListView").box(750, 100, 375, 50), createCaseDetailItem);
// "Its background is the nine-slice image "assets/newImage/scene/prop/img5.png" ... at its natural width": 198 wide.
FABS_PLACE(in("createChooseView", "_cl_cusListView").box(198, 275, 99, 137.5), createChooseItem);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
