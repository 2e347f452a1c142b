// The three-camp war's talents: their screen, cell and popups.
#include "assets/fabs/active/threeWayView/warParts.hpp"

namespace assets::fabs::active::threeWayView::threeWayFabs1 {
namespace {

// Both heading plates of the talent screen use this art at scale 1.2, so the two columns' headings
// match.
constexpr std::string_view kHeadingPlate = "assets/newImage/common/box/box50.png";
// Shared by the panels of both popups, 980 and 320 high; as nine-slice borders they keep the
// corners unstretched at either height.
constexpr Insets kPanelInsets{40, 50, 40, 50};

// The height is fixed at 370 so that the two columns line up. The left box is centred on y 281 and
// the right one hangs from y 96, yet both run from 96 to 466. With widths 290 and 420 they span x
// 21 to 311 and 310 to 730, and so meet with an overlap of 1.
Owned newTalentBox(Num width) {
  return newSprite9Image({"assets/newImage/common/box/box54.png", {30, 30, 30, 30}, width, 370});
}

// Builds the left column around x 166. Later insertions lie over earlier ones, so the order runs
// from box and halo to figure, name and description.
void addFixedTalent(Handle root) {
  constexpr double kX = 166;
  root.insertWithTag("img_394", newTalentBox(290)).at(kX, 281);
  root.insertWithTag("img_121", newImage(warArt::halo)).at(kX, 240);
  // The uneven scale shapes the mask but also reaches its child. The figure's own scale of 1.75 by
  // 1.5 offsets much of it, leaving 0.63 by 0.69 in all; change one scale and the other needs
  // adjusting.
  auto masked = root.insertWithTag("Mask_7", cui::newGroup()).at(kX, 281).scaled(0.36, 0.46);
  masked.mask("assets/image/badge/bg/bg1.jpg").insertWithTag("_g_role", newGroup()).scaled(1.75, 1.5);
  auto name = root.insertWithTag("_g_fix", newGroup()).at(kX, 358);
  name.insertWithTag("img_122", newImage(kHeadingPlate)).scaled(1.2);
  name.insertWithTag("_txt_fixTalent", newRichText({.color = color::highlight}));
  // Covers y 391 to 455 at about half opacity (127 of 255). The description over it is anchored at
  // its bottom, so extra lines grow upwards from y 450; kX - 125 is half its width of 250, which
  // centres it in the column.
  root.insertWithTag("_rectFix", newRect({265, 64, color::black})).at(kX, 455, Bottom).alpha255(127);
  root.insertWithTag("_txt_fixTalentDetail", newBodyText({.size = 22, .width = 250, .yDis = "5"}))
      .at(kX - 125, 450, BottomLeft);
}

// Builds the right column around x 520. The detail group goes in last, at the same point as the
// talent slot, so it lies over the shown talents.
void addShownTalents(Handle root) {
  constexpr double kX = 520;
  root.insertWithTag("img_394_0", newTalentBox(420)).at(kX, 96, Top);
  root.insertWithTag("img_122_0", newImage(kHeadingPlate)).at(kX, 136).scaled(1.2);
  root.insertWithTag("_txt_show", newBodyText()).at(kX, 136);
  root.insertWithTag("_g_talentShow", newGroup()).at(kX, 300);
  // The outer group carries the position, which leaves the inner one at its parent's origin with
  // its own coordinates starting from zero.
  auto detail = root.insertWithTag("g_detailXY", newGroup()).at(kX, 300).insertWithTag("_g_detail", newGroup());
  detail.insertWithTag("img_396", newImage("assets/newImage/scene/threeWay/image/img19.png"));
  detail.insertWithTag("img_249", newImage("assets/newImage/scene/threeWay/language/cn_3.png"));
}

// Everything here shares one middle line. The strip is 62 high, from y 487 to 549, between the
// boxes' end at 466 and the list's start at 555; its width of 800 overhangs the 750 canvas by 25
// on each side.
void addStockStrip(Handle root) {
  constexpr double kY = 518;
  root.insertWithTag("img_71", newImage("assets/newImage/common/box/27.png")).at(375, kY).sized(800, 62);
  root.insertWithTag("img_123", newImage(warArt::headingLine)).at(375, kY);
  root.insertWithTag("_bm_pan", newBMText({.size = 38, .font = font::activeTip, .charSpace = 4})).at(375, kY);
  root.insertWithTag("_txt_have", newBodyText({.yDis = "5"})).at(32, kY, Left);
  root.insertWithTag("img_125", newImage(warArt::countPlate)).at(620, kY);
  root.insertWithTag("img_126", newImage(warArt::countIcon)).at(545, kY);
  root.insertWithTag("_txt_talentNum", newBodyText()).at(625, kY);
  root.insertWithTag("_btn_add", newImage(art::addButton)).at(708, kY);
}

/// The talent screen, full screen.
Prefab createTalentView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  // Runs from y 90 to 472, a margin of 6 above and below the two talent boxes, and must go in
  // before them to stay behind.
  root.insertWithTag("imgBase",
                     newSprite9Image({"assets/newImage/scene/threeWay/image/img20.jpg", {9, 9, 9, 9}, 715, 382}))
      .at(375, 90, Top);
  auto lower = root.insertWithTag("container_12", newContainer(750, getRelativeOffsetHeight(841)));
  lower.at(375, getRelativeOffsetY(1334), Bottom);
  lower.insertWithTag("img_158", newImage("assets/newImage/scene/threeWay/bg/bg4.jpg"))
      .at(0, getRelativeOffsetMiddleY(-145.5))
      .sized(750, 1132);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  addFixedTalent(root);
  addShownTalents(root);
  addStockStrip(root);
  // The top stays fixed under the stock strip while the height depends on the screen. In design
  // numbers the list ends at 555 + 774 = 1329, just short of the bottom edge at 1334.
  root.insertWithTag("_cs_cusScrollView", newCusScrollView({750, getRelativeOffsetY(774)})).at(375, 555, Top);
  auto goTo = root.insertWithTag("_g_goto", newGroup()).at(681.82, getRelativeOffsetY(1263.29));
  goTo.insertWithTag("img_36", newImage("assets/newImage/scene/wujCard/image/1.png")).scaled(1.2);
  goTo.insertWithTag("_txt_goto", newStrokeText({.size = 22,
                                                 .width = 150,
                                                 .color = {255, 247, 237},
                                                 .strokeColor = {116, 72, 48},
                                                 .offset = 2,
                                                 .align = "center"}));
  return root;
}

/// A talent's cell, centred on its origin.
Prefab createTalentItem() {
  Prefab root;
  auto cell = root.insertWithTag("_g_tap", newGroup());
  auto icon = cell.insertWithTag("_g_iconScale", newGroup());
  icon.insertWithTag("_g_iconBox", newGroup());
  // Only what is inserted into this group is masked. The dark overlay is a child of the icon group
  // instead, so it lies over the masked icon uncut.
  auto masked = icon.insertWithTag("g_mask", cui::newGroup()).mask("assets/newImage/scene/threeWay/image/img24.jpg");
  masked.insertWithTag("_g_icon", newGroup());
  icon.insertWithTag("_img_dark", newImage("assets/newImage/scene/threeWay/image/img25.png")).alpha(0.2);
  // The light and the count badge are siblings of the icon's scale group, so scaling that group
  // leaves them unchanged.
  cell.insertWithTag("_g_light", newGroup()).at(-4, 0);
  auto count = cell.insertWithTag("_g_num", newGroup()).at(-55, -55);
  count.insertWithTag("img_397", newImage("assets/newImage/common/other/redNum2.png"));
  count
      .insertWithTag("_txt_num",
                     newStrokeText({.text = "12", .size = 20, .color = {253, 241, 225}, .strokeColor = {64, 13, 6}}))
      .at(1, 0);
  // Sits on the root and not in the tap group, so scaling that group does not change the area that
  // takes touches. Its size matches the 180 by 180 box in the cell's placement below.
  root.insertWithTag("_rect", newTouchArea(180, 180));
  return root;
}

/// `_g_pop` on the screen's middle, holding `frame` with its title.
Handle addPopup(Handle root, Prefab frame, Num plateY) {
  // 667 is half the design height of 1334, so children count from the screen's middle, with
  // negative y above it. The group is returned rather than the frame, so what callers add lies
  // over the frame and uses these coordinates.
  auto popup = root.insertWithTag("_g_pop", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  popup.insertWithTag("_g_box", std::move(frame)).at(0, plateY).insertWithTag("_bm_title", newPopupTitle(48));
  return popup;
}

/// The list of the talents, on the screen's middle.
Prefab createTalentDetailPop() {
  Prefab root;
  auto popup = addPopup(root, common::commonBox1166::createCommonBox946(), -546);
  popup.insertWithTag("imgBase", newPanel(660, 980, kPanelInsets)).at(0, -480, Top);
  // Starts 5 below the panel's top and ends 5 above its bottom: -475 to 495 inside -480 to 500.
  popup.insertWithTag("_cs_cusScrollView", newVerticalScrollView(660, 970)).at(0, -475, Top);
  return root;
}

/// A row of that list, centred on its origin.
Prefab createTalentDetailItem() {
  Prefab root;
  // Inserted first, so it lies beneath the row's contents; its size must agree with the 660 by 170
  // box in the row's placement.
  root.insertWithTag("rt_32", newTouchArea(660, 170));
  root.insertWithTag("img_198",
                     newSprite9Image({"assets/newImage/scene/nineSnakeWar/image/img4.png", {13, 13, 13, 13}, 130, 130}))
      .at(-245, 0)
      .alpha(0.6);
  root.insertWithTag("_g_talentIcon", newGroup()).at(-245, 0);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::amber})).at(-160, -62, TopLeft);
  // Hangs from its top-left corner, so longer text grows down towards the line at y 85, the row's
  // lower edge. It ends at x 300, 30 short of the row's right edge.
  root.insertWithTag("_txt_detail", newBodyText({.width = 460, .yDis = "5"})).at(-160, -20, TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 85).width(656);
  return root;
}

/// The popup that activates a talent, on the screen's middle. A green or a red line can stand in for its button.
Prefab createTalentActivePop() {
  Prefab root;
  auto popup = addPopup(root, common::commonBox546::createCommonBox546(), -236);
  popup.insertWithTag("imgBase", newPanel(660, 320, kPanelInsets)).at(0, -175, Top);
  popup.insertWithTag("img333", newImage("assets/newImage/scene/QNWorld/image/image12.png")).at(0, -174, Top);
  popup.insertWithTag("_g_icon", newGroup()).at(0, -85);
  popup
      .insertWithTag("imgNumBg",
                     newSprite9Image({"assets/newImage/scene/QNWorld/image/image5.png", {16, 24, 16, 24}, 230}))
      .at(0, 5);
  popup.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::amber})).at(0, 5);
  popup.insertWithTag("img_273", newImage(warArt::headingLine)).at(0, 45).scaled(0.9);
  popup.insertWithTag("_txt_effectTip", newRichText({.color = color::grey})).at(0, 45);
  // Centred on y 97, so added lines spread both ways, between the heading line at 45 and the
  // panel's end at 145.
  popup.insertWithTag("_txt_effect", newBodyText({.size = 22, .width = 620, .yDis = "3"})).at(0, 97);
  // The group has no offset, so its children keep the popup's coordinates while icon and number
  // can be shown or hidden together. The number is anchored on its left and grows away from the
  // icon.
  auto cost = popup.insertWithTag("_g_num", newGroup());
  cost.insertWithTag("img_393", newImage(warArt::countIcon)).at(-40, 166);
  cost.insertWithTag("_txt_num", newRichText()).at(-12, 166, Left);
  // The button, the green line and the red line take nearly the same spot, and all three are
  // created here; whichever code fills the popup has to choose between them.
  popup.insertWithTag("_btn_active", common::newBtn_yellow::createBtn()).at(0, 218);
  popup.insertWithTag("_txt_active", newRichText({.size = 26, .color = color::green})).at(0, 206);
  popup.insertWithTag("_txt_tip", newRichText({.size = 22, .color = color::grey})).at(339.236, 290, Right);
  popup.insertWithTag("_txt_side", newRichText({.size = 26, .color = color::warning})).at(0, 218);
  return root;
}

}  // namespace

// The creators sit in an unnamed namespace, so other files cannot call them by name. Each one
// listed here also has its placement below.
FABS_MODULE(createTalentView, createTalentItem, createTalentDetailPop, createTalentDetailItem, createTalentActivePop);
// The talent screen, over its background "centred on the screen", its scene container standing "on the bottom edge".
FABS_PLACE(screen, createTalentView);
// The talent detail and activation popups, each in "a group `_g_pop` at (375, `layout.getRelativeOffsetMiddleY(667)`)",
// the screen's middle.
FABS_PLACE(screen, createTalentDetailPop, createTalentActivePop);
// "One detail row (660 x 170) ... positions from the row's centre", from the scroll view's corner.
FABS_PLACE(in("createTalentDetailPop", "_g_pop/_cs_cusScrollView").box(660, 170, 330, 85), createTalentDetailItem);
// "The scroll view `_cs_cusScrollView` takes the talent cells", each with "positions from the cell's centre" and its
// "touch area `_rect`: 180 x 180 ... centred on the origin, inserted into the root over the whole cell".
FABS_PLACE(in("createTalentView", "_cs_cusScrollView").box(180, 180, 90, 90), createTalentItem);
}  // namespace assets::fabs::active::threeWayView::threeWayFabs1
