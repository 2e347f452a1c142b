// The bubble shooter: its entry, its shooting scene and their popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/candidateRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/redeemPopup.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/staminaStrip.hpp"

namespace assets::fabs::active::puzzleBobbleView::puzzleBobbleViewFabs {
namespace {

void addWife(Handle root) {
  constexpr Sprite9Options kFavourPlate{"assets/newImage/scene/puzzleBobble/image/6.png", {13, 80, 13, 80}};
  auto wife = root.insertWithTag("_g_has", newGroup()).at(375, getRelativeOffsetY(667));
  wife.insertWithTag("_g_wife", newGroup()).scaled(0.85);
  wife.insertWithTag("_g_chat", newGroup()).at(110, -340);
  auto texts = wife.insertWithTag("g_txt", newGroup()).at(0, 215);
  auto plate = texts.insertWithTag("img_favorBg", newSprite9Image(kFavourPlate));
  texts.insertWithTag("_txt_favor",
                      newText({.color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 102}));
  texts.insertWithTag("img_fuzuoBg", newImage(art::plate)).at(0, 45).sized(264.45, 33);
  texts.insertWithTag("_txt_fuzuo", newText()).at(0, 45);
  auto change = wife.insertWithTag("gBtn", newGroup()).at(230, 235);
  change.insertWithTag("_btn_change", newTintButton("assets/newImage/scene/puzzleBobble/btn/btn3.png"));

  auto nobody = root.insertWithTag("_g_no", newGroup()).at(358.46, getRelativeOffsetY(667));
  nobody.insertWithTag("_img_shadow", newImage("assets/newImage/scene/puzzleBobble/image/9.png")).at(0, 180, Bottom);
  nobody.insertWithTag("_txt_wifeTip", newBodyText({.width = 360, .align = 0.5, .yDis = "7"}));
}

void addRewardBox(Handle boxes, int number, Num y) {
  const Joined path("assets/newImage/scene/puzzleBobble/dynamic/box1/", number, ".png");
  const BMTextOptions caption{.text = "text", .size = 60, .font = font::btnTitle, .charSpace = -5};
  auto box = boxes.insertWithTag(Joined("g_btn", number), newGroup()).at(92.6, y);
  box.insertWithTag(Joined("_btn_box", number), newShrinkButton(path, 0.9));
  box.insertWithTag(Joined("_bm_box", number), newBMText(caption)).at(0, 36);
  box.insertWithTag(Joined("_img_boxRed", number), newImage(art::redDot)).at(48, -40);
  auto badge = box.insertWithTag("g_num2", newGroup()).at(56, 17);
  badge.insertWithTag("img_red", newImage(art::redDot)).sized(32.03, 32.03);
  badge.insertWithTag(Joined("_txt_boxNum", number), newRichText({.text = "77", .size = 20}));
}

/// The entry, full screen: the assisting wife or a hint in her place, and two reward boxes.
Prefab createEnterView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/puzzleBobble/bg/bg1.jpg")).height(1623);
  addWife(root);
  auto boxes = root.insertWithTag("_g_btns", newGroup()).at(0, getRelativeOffsetY(1334));
  addRewardBox(boxes, 2, -575.61);
  addRewardBox(boxes, 1, -436.61);
  return root;
}

/// The entry mark, below its origin.
Prefab createEnterBtn() {
  Prefab root;
  root.insertWithTag("img_304", newImage("assets/newImage/scene/puzzleBobble/language/cn_tip6.png"))
      .at(14, getRelativeOffsetMiddleY(155));
  return root;
}

void addBallBoxes(Handle root) {
  constexpr std::string_view kLight = "assets/newImage/scene/puzzleBobble/image/12.png";
  constexpr Point kLeft{107, -86}, kMiddle{378, -140}, kRight{639, -86};
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  auto boxes = bottom.insertWithTag("_g_boxs", newGroup());
  boxes.insertWithTag("_img_box1", newImage("assets/newImage/scene/puzzleBobble/dynamic/box2/1.png")).at(kLeft);
  boxes.insertWithTag("_img_box2", newImage("assets/newImage/scene/puzzleBobble/dynamic/box2/2.png")).at(kMiddle);
  auto thirdBox = boxes.insertWithTag("_img_box3", newGroup()).at(kRight);
  thirdBox.insertWithTag("img_box3", newImage("assets/newImage/scene/puzzleBobble/dynamic/box2/3.png"));
  boxes.insertWithTag("img_light1", newImage(kLight)).at(376.26, -1.26, Bottom).sized(750, 502);
  boxes.insertWithTag("img_light2", newImage(kLight)).at(375, 0, Bottom).sized(750, 502).flipped();

  auto addBallCount = [&](std::string_view tag, Point box, Num y) {
    auto count = boxes.insertWithTag(tag, newGroup()).at(box);
    count.insertWithTag("img_numBg", newImage(art::plate)).at(0, y).sized(220, 33);
    count.insertWithTag("txt_ballNum", newText({.color = color::body})).at(0, y);
    count.insertWithTag("g_light", newGroup());
  };
  addBallCount("_g_box1", kLeft, 61.35);
  addBallCount("_g_box2", kMiddle, 101.01);
  addBallCount("_g_box3", kRight, 61.35);
}

void addScoreBar(Handle parent) {
  constexpr std::string_view kHalfBar = "assets/newImage/scene/puzzleBobble/image/11.png";
  auto bar = parent.insertWithTag("g_rank", newGroup()).at(375, 1105.82);
  bar.insertWithTag("img_1", newImage(kHalfBar)).at(-375, 0, Right).mirrored();
  bar.insertWithTag("img_2", newImage(kHalfBar)).at(375, 0, Right);
  bar.insertWithTag("_txt_score", newBodyText()).at(-360, 0, Left);
  bar.insertWithTag("_txt_rank", newBodyText()).at(360, 0, Right);
}

/// The normal, selected and grey states on one spot. `inwards` is 1 at the left edge and -1 at the right.
Handle addCostButton(Handle parent, int number, Num x, int inwards, std::string_view caption) {
  constexpr std::string_view kButton = "assets/newImage/scene/puzzleBobble/btn/btn2.png";
  constexpr std::string_view kSelected = "assets/newImage/scene/puzzleBobble/btn/btn2_over.png";
  auto cost = parent.insertWithTag(Joined("_g_btn", number), newGroup()).at(x, 990);
  cost.insertWithTag(Joined("_btn_cost", number), newTintButton(kButton)).scaled(inwards, 1);
  cost.insertWithTag(Joined("_btn_cost", number, "_select"), newTintButton(kSelected)).scaled(inwards, 1);
  cost.insertWithTag(Joined("img_btnTxt", number), newImage(caption)).at(-16 * inwards, 0);
  auto grey = cost.insertWithTag(Joined("_btn_gray", number), newGroup());
  grey.insertWithTag(Joined("_btn_cost", number, "_gray"), newTintButton(kButton)).scaled(inwards, 1);
  grey.insertWithTag(Joined("img_btnTxt", number, "_gray"), newImage(caption)).at(-16 * inwards, 0);
  return cost;
}

void addShooter(Handle field) {
  constexpr std::string_view kDot = "assets/newImage/scene/puzzleBobble/image/2.png";
  auto area = field.insertWithTag("_group_shoot", newGroup());
  area.insertWithTag("_img_imgWarnRay", newImage("assets/newImage/scene/puzzleBobble/image/3.png"))
      .at(375, 755)
      .sized(750, 19);
  auto shooter = area.insertWithTag("g_shoot", newGroup());

  auto aim = shooter.insertWithTag("g_shootAniRay", newGroup()).alpha255(229);
  aim.insertWithTag("_img_shootRay1", newGroup());
  auto ray = aim.insertWithTag("_img_shootRay2", newImage("assets/newImage/scene/puzzleBobble/image/10.png"));
  ray.at(375.97, 766.85, Bottom).sized(19, 50).rotated(34.1377);
  aim.insertWithTag("_img_roundTip1", newImage(kDot)).at(375.53, 771.26).scaled(2);
  aim.insertWithTag("_img_roundTip2", newImage(kDot)).at(434.16, 681.2).scaled(2);

  shooter.insertWithTag("_g_shootLight", newGroup()).at(375, 900);
  shooter.insertWithTag("_g_shootBall", newGroup());
  shooter.insertWithTag("_g_shootRay", newGroup()).at(375, 900);
}

/// The shooting scene, full screen.
Prefab createEventView() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/puzzleBobble/bg/bg2.jpg"))
      .at(375, 0, Top)
      .sized(750, 1623);
  addBallBoxes(root);

  auto controls = root.insertWithTag("g_other", newGroup());
  addScoreBar(controls);
  auto leftCost = addCostButton(controls, 1, 68, 1, "assets/newImage/scene/puzzleBobble/language/cn_tip2.png");
  leftCost.child("img_btnTxt1").width(67);
  addCostButton(controls, 2, 680, -1, "assets/newImage/scene/puzzleBobble/language/cn_tip3.png");

  auto field = root.insertWithTag("_group1", newGroup()).at(0, 77);
  addShooter(field);
  field.insertWithTag("_g_tili", newGroup()).at(375, 962);
  field.insertWithTag("_g_ball", newGroup());

  root.insertWithTag("_bm_achieveName", newBMText({.size = 60, .font = font::rewardTitle})).at(375, 400);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The stamina strip, centred on its origin.
Prefab createTiliInfo() { return families::staminaStrip(art::plate, 220, 33); }

/// Preview of a ball's awards; the origin is the title plate.
Prefab createAwardBallPreview() {
  constexpr ScrollViewOptions kWindow{.width = 662, .height = 208, .horizontalScrollDisabled = true};
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox426::createCommonBox426());
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("_txt_tip", newText({.width = 640, .color = color::body})).at(0, 85);
  root.insertWithTag("imgBase", newPanel(667, 220, {40, 50, 40, 50})).at(0, 135, Top);
  auto window = root.insertWithTag("cs_cusScrollView5", newCusScrollView(kWindow)).at(0, 141, Top);
  window.insertWithTag("_g_icon", newGroup()).at(20, 44);
  return root;
}

/// Got-award popup; the origin is its top centre. The banner is as high as the got-award popup's.
Prefab createGetAwardView() {
  constexpr Sprite9Options kTipPlate{"assets/newImage/common/bg/7.png", {15, 151, 15, 151}, 586.97};
  Prefab root;
  families::addBanner(root, "_img_bg", 505.1423);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(10, 185);
  root.insertWithTag("img_tip", newSprite9Image(kTipPlate)).at(0, 207, Top).hidden();
  root.insertWithTag("_txt_tip1", newRichText({.width = 600, .color = color::highlight, .align = 0.5, .yDis = "10"}))
      .at(0, 281.72);
  root.insertWithTag("_g_icon", newGroup()).at(0, 381);
  families::addBannerNote(root, "_txt_tip2");
  return root;
}

/// An item and how far it has been collected; the origin is the title plate.
Prefab createCollectPop() {
  constexpr Sprite9Options kLowerPlate{"assets/newImage/common/image9/img19.png", {43, 43, 43, 43}, 660, 160};
  constexpr ProgressOptions kBar{
      .sBgPath = art::barTrack, .sProgressPath = art::greenFill, .iBgWidth = 580, .tBgEdge = {5, 19, 5, 19}};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("imgBase", newPanel(660, 340, {40, 50, 40, 50})).at(0, 55, Top);
  root.insertWithTag("imgButtomBg", newSprite9Image(kLowerPlate)).at(0, 235, Top);
  root.insertWithTag("_gProp", newGroup()).at(-253, 144);
  root.insertWithTag("_txtName", newText({.text = "name", .size = 26, .color = color::yellow})).at(-165, 96, TopLeft);
  root.insertWithTag("_txtEffect", newBodyText({.text = "effect", .width = 470})).at(-165, 144, TopLeft);
  root.insertWithTag("_txtProTip", newBodyText({.text = "pro"})).at(0, 285);
  auto progress = root.insertWithTag("g_proHp", newGroup()).at(0, 340);
  progress.insertWithTag("_pro_Hp", newProgress(kBar)).setValue(100);
  progress.insertWithTag("_txt_Hp", newStrokeText());
  root.insertWithTag("_txtTip", newText({.width = 660, .color = color::warning, .align = "center"})).at(0, 448);
  return root;
}

/// Popup for choosing the assisting wife; the origin is the title plate.
Prefab createWifeListView() {
  constexpr CusListOptions kList{.width = 655, .height = 925, .columnCount = 1, .lineGap = 0, .topPadding = 10};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_txt_tip", newText({.width = 640, .color = color::body})).at(0, 90);
  root.insertWithTag("imgBg", newPanel(668, 930.47)).at(0, 150, Top);
  root.insertWithTag("_cusList", newColumnList(kList)).at(0, 152, Top);
  return root;
}

/// A wife in that list, from the top-left corner.
Prefab createWifeItemView() {
  Prefab root = families::wifeChoiceRow({162, 80}, {558, 87.5});
  root.insertWithTag("_txt_selected", newText({.color = color::green})).at(560.27, 88.72);
  return root;
}

Prefab itemDialog(Point top, Num height, Num panelHeight) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, height})).at(top, Top);
  root.insertWithTag("imgBase", newPanel(668, panelHeight)).at(0, -188.11, Top);
  return root;
}

Owned newDialogText(std::string_view lineSpacing) {
  return newBodyText({.size = 26, .width = 600, .align = 0.5, .yDis = lineSpacing});
}

/// Dialog about a missing item, centred on its origin.
Prefab createNoItemFrame() {
  Prefab root = itemDialog({0, -213}, 426, 270);
  root.insertWithTag("_g_prop", newGroup()).at(0, -97.2);
  root.insertWithTag("_txt_tip", newDialogText("7")).at(0, 20);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(0, 140);
  return root;
}

/// Dialog that asks before an item is used, about its origin.
Prefab createUseItemFrame() {
  Prefab root = itemDialog({-1.19, -214.19}, 306.29, 168.4);
  root.insertWithTag("_txt_tip", newDialogText("15")).at(0, -102);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(-180, 35);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(180, 35);
  root.insertWithTag("_txt_hint", newText({.size = 26})).at(349.08, 122.51, Right);
  root.insertWithTag("_cb_box", newTickBox("over")).at(201.37, 122.97);
  return root;
}

/// Popup for spending points; the origin is the title plate.
Prefab createReedemView() { return families::redeemPopup(); }

/// Award popup with two tabs over a list and a tip on the bottom edge, full screen.
Prefab createRankAwardView() {
  const families::AwardPopup look{.tabs = {{"tab1", 125}, {"tab2", 289}},
                                  .titleY = -2,
                                  .panelHeight = 1165,
                                  .backdrop = families::kOffCentreBackdrop,
                                  .tags = families::snakeCaseAwardTags("imgContentBg", "_img_buttomBg")};
  const CusListOptions list{.width = 700,
                            .height = getRelativeOffsetY(1142),
                            .hAlign = 1,
                            .lineGap = 0,
                            .columnGap = 0,
                            .topPadding = 15,
                            .leftPadding = 6,
                            .isBounceEnabled = true};
  Prefab root = families::awardFrame(look);
  families::addAwardTabs(root, look);
  families::addAwardPageGroup(root, "_g_content");
  root.insertWithTag("_cl_view", newColumnList(list)).at(375, 164, Top);
  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, getRelativeOffsetY(1334));
  tip.insertWithTag("rt_6", newRect({750, 46, color::black})).anchor(Bottom).alpha255(204);
  tip.insertWithTag("_txt_tip", newCentredText({.size = 26})).at(0, -23);
  root.insertWithTag("_g_bottom", newGroup());
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.tags = families::kSnakeCaseRankTags}); }

/// An award row, from its top-left corner.
Prefab createSingleAwardItem() {
  constexpr Sprite9Options kCard{"assets/newImage/common/image9/img42.png", {230, 24, 30, 24}};
  constexpr Sprite9Options kIconFrame{"assets/newImage/scene/krvCookStreetTast/image/image19.png", {9, 9, 9, 9}};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kCard)).anchor(TopLeft).scaled(1, 1.2204);
  root.insertWithTag("img_433", newSprite9Image(kIconFrame)).at(112, 99);
  root.insertWithTag("_g_icon", newGroup()).at(114, 99);
  root.insertWithTag("_txt_fixed", newText({.size = 26})).at(208, 62, TopLeft);
  root.insertWithTag("_txt_name", newText({.size = 26})).at(112, 150);
  root.insertWithTag("_txt_des", newRichText({.text = "111", .valign = 0.5})).at(209, 98, TopLeft);
  root.insertWithTag("imgLine_0", newImage(art::line)).at(339.5, 190).width(665);
  root.insertWithTag("_g_award", newGroup()).at(340.72, 259.25);
  root.insertWithTag("img_1", newImage("assets/image/scene/horseRace/image/image36.png"))
      .at(16.48, 222, Left)
      .width(375);
  root.insertWithTag("_txt_reward", newRichText({.valign = 0.5})).at(30.06, 222, Left);
  return root;
}

}  // namespace

FABS_MODULE(createEnterView, createEnterBtn, createEventView, createTiliInfo, createAwardBallPreview,
            createGetAwardView, createCollectPop, createWifeListView, createWifeItemView, createNoItemFrame,
            createUseItemFrame, createReedemView, createRankAwardView, createRankViewItem, createSingleAwardItem);
// The entry screen over its full-screen background, three groups keeping their distance from the bottom edge.
FABS_PLACE(screen, createEnterView);
// The two item dialogs are centred on their origin, the second of the same making as the first.
FABS_PLACE(popup, createNoItemFrame, createUseItemFrame);
// The shared frames (426, 546 and 1166 high) stand at the origin, hung from it, and the got-award banner's background
// is anchored at its top centre there.
FABS_PLACE(centred, createAwardBallPreview, createCollectPop, createGetAwardView, createReedemView, createWifeListView);
// A row whose origin is its top-left corner.
FABS_PLACE(row.origin(0, 0), createSingleAwardItem);
// The rank row, 630 by 65 and centred on its origin, of the rank award list too.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// "The entry mark: one caption image, no root fields": no holder or place is given for it.
FABS_PLACE(row, createEnterBtn);
// The rank award screen, a full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// The event screen, its top bar at the top of the screen.
FABS_PLACE(screen.larger(edge::bottom, "the mirrored light hangs 502 below the box row's line, past the bottom edge"),
           createEventView);
// "`_g_tili` is its place; `createTiliInfo` builds it": the stamina line, "a group centred on the stamina line".
FABS_PLACE(in("createEventView", "_g_tili").at(0, 0), createTiliInfo);
// A row 650 wide whose origin is its top-left corner, over a touch area 650 by 154 from the origin.
FABS_PLACE(in("createWifeListView", "_cusList").box(650, 154), createWifeItemView);
}  // namespace assets::fabs::active::puzzleBobbleView::puzzleBobbleViewFabs
