// A building of the sect battle: its details, awards, damage rank and defenders, and the strips over the map.
#include "assets/fabs/active/sectBattleView/sectParts.hpp"

namespace assets::fabs::active::sectBattleView::sectBattleFabs {
namespace {

Owned newAwardScroller(Num width, Num height) {
  return newScrollView({.width = width, .height = height, .horizontalScrollDisabled = true});
}

void addBuilding(Handle root) {
  constexpr Color kInk{57, 45, 45};
  constexpr std::string_view kPlate = "assets/newImage/common/box/7.png";
  auto block = root.insertWithTag("gInfo", newGroup());
  block.insertWithTag("imgBg", newSprite9Image({kPlate, {56, 208, 56, 208}, 648.2, 245})).at(-4.1, 174.2);
  block.insertWithTag("imgBuildBg", newImage(kBuildingBackdrop)).at(-221.5, 149.7);
  block.insertWithTag("_gBuild", newGroup()).at(-221.5, 148.1);
  block.insertWithTag("imgCube", newImage("assets/newImage/common/other/cube.png")).at(-148.7, 106.4);
  block.insertWithTag("_txtName", newText({.size = 26, .color = {165, 80, 17}})).at(-132.6, 106.4, Left);
  block.insertWithTag("_rtxtBelong", newRichText({.text = "测试：xxx", .color = kInk})).at(-132.6, 140.1, Left);
  block.insertWithTag("_rtxtBuffTip", newRichText({.text = "测试：测试数据", .color = kInk}))
      .at(-132.6, 159.1, TopLeft);
  block.insertWithTag("_rtxtBuff", newRichText({.width = 349.4, .color = kInk})).at(-61.8, 159.1, TopLeft);
  block.insertWithTag("_txtHpTip", newText({.color = kInk})).at(-215.2, 226);
  block.insertWithTag("_proBuildHp", newProgress(kBuildingHp)).at(63, 226).setValue(50);
  block.insertWithTag("_txtBuildHp", newText({.size = 20})).at(63, 226);
  block.insertWithTag("_txtCoverTime", newText({.size = 22, .color = color::warning})).at(66, 250);
  block.insertWithTag("_gTag", newGroup()).at(-283.7, 107.7);
  const StrokeTextOptions type{.size = 22, .color = color::body, .strokeColor = {51, 51, 51}, .offset = 2};
  block.insertWithTag("_txtType", newStrokeText(type)).at(-293.8, 98.3);

  auto sign = root.insertWithTag("_gSign", newGroup()).at(263.1, 95.1);
  sign.insertWithTag("imgBg", newImage("assets/newImage/scene/sectBattle/image/image13.png"));
  auto toggle = sign.insertWithTag("_chkSign", newOverCheckBox("assets/newImage/common/button/btn67.png", "over"));
  toggle.at(0, -4).sized(37, 37);
}

void addRoles(Handle root) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  const StrokeTextOptions title{.size = 30, .color = {255, 222, 178}, .strokeColor = {26, 27, 30}, .offset = 3};
  auto roles = root.insertWithTag("gRole", newGroup()).at(0, 431);
  roles.insertWithTag("imgBg", newPanel(658, 250)).at(0, -135.7, Top);
  roles.insertWithTag("imgTitleBg", newImage("assets/newImage/common/image9/img72.png")).at(0, -103).width(658);
  roles.insertWithTag("imgRightArrow", newImage(kArrow)).at(146, -103).mirrored();
  roles.insertWithTag("_txtRoleTip", newStrokeText(title)).at(0, -103);
  roles.insertWithTag("imgLeftArrow", newImage(kArrow)).at(-146, -103);
  roles.insertWithTag("_cusListRole", newRowList({636, 183})).at(0, -71, Top);
}

/// The alternatives of the action row share one place.
void addActions(Handle root) {
  auto addAction = [](Handle parent, std::string_view buttonTag, std::string_view noteTag, Num x) {
    parent.insertWithTag(buttonTag, common::newBtn_yellow::createBtn()).at(x, 0);
    parent.insertWithTag(noteTag, newBodyText({.size = 22})).at(x, 50);
  };
  auto buttons = root.insertWithTag("_gBtn", newGroup()).at(0, 1041.9).hidden();
  auto withProps = buttons.insertWithTag("_gBtnProp", newGroup());
  addAction(withProps, "_btnChase", "_rtxtChase", -205);
  addAction(withProps, "_btnChallenge", "_rtxtChallenge", 0);
  addAction(buttons, "_btnFight", "_rtxtFightTime", 205);

  root.insertWithTag("_gOccupy", newGroup()).at(0, 1046);
  auto truce = root.insertWithTag("_gNoFight", newGroup()).at(0, 1046.9);
  truce.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img30.png")).sized(235.9, 55.2);
  truce.insertWithTag("_txtNofight", newText({.size = 36, .color = color::green}));
  root.insertWithTag("_txtAvoidTime", newText({.color = color::body})).at(0, 1090.8);
  root.insertWithTag("_rtxtGoto", newRichText({.size = 26, .color = color::warning})).at(0, 1047.3);
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::grey})).at(340.2, 1107.3, Right);
}

/// A building's details; the origin is the centre of the title plate. `_gContent` takes the chosen tab's panel.
Prefab createBuildDetail() {
  Prefab root;
  addTallFrame(root);
  addBuilding(root);
  addRoles(root);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-245, 585);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(163, 0);
  root.insertWithTag("_imgBtmBg", newPanel(658, 377.6)).at(0, 612.6, Top);
  root.insertWithTag("_gContent", newGroup()).at(0, 612.6);
  root.insertWithTag("_rTxtTip1", newRichText({.size = 28, .width = 600, .valign = 0.5})).at(0, 770);
  addActions(root);
  return root;
}

/// A cell of the role list, from its top-left corner. The hidden frame gives it its size.
Prefab createRoleItem() {
  constexpr Sprite9Options kFrame{"assets/newImage/common/image9/img19.png", {29, 19, 29, 19}, 169.7, 175.4};
  Prefab root;
  root.insertWithTag("imgFrame", newSprite9Image(kFrame)).at(-0.7, -0.7, TopLeft).hidden();
  root.insertWithTag("_gHead", newGroup()).at(84.1, 62.8);
  root.insertWithTag("imgNameBg", newImage(art::plate)).at(84.1, 131.6).sized(150.7, 78.1);
  root.insertWithTag("_txt3", newText({.size = 21, .color = color::body})).at(84.1, 108.1);
  root.insertWithTag("_rtxt1", newBodyText({.size = 21})).at(84.1, 131.6);
  root.insertWithTag("_rtxt2", newBodyText({.size = 21})).at(84.1, 154.7);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line8.png")).at(168.4, 1, Top).height(170.5);
  return root;
}

/// The first capture's awards, hanging from its origin.
Prefab createFirstAward() {
  constexpr std::string_view kStrip = "assets/newImage/common/image9/img84.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kStrip, {27, 6, 27, 6}, 616.6})).at(0, 30.4, Top);
  root.insertWithTag("_txtTip", newText({.size = 26, .color = color::body})).at(0, 58.3);
  root.insertWithTag("_rtxtAward", newBodyText()).at(0, 92.7);
  root.insertWithTag("_scrollAward", newAwardScroller(577, 223)).at(0, 120.4, Top);
  return root;
}

/// The plate behind the map's buttons, running right from its origin.
Prefab createBtnView() {
  constexpr std::string_view kPlate = "assets/newImage/scene/sectBattle/image/image1.png";
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kPlate, {33, 50, 33, 32}, 239.5})).anchor(Left);
  return root;
}

/// The strip of the own sect's values over the map, centred on its origin.
Prefab createTopInfo() {
  constexpr std::string_view kStrip = "assets/newImage/scene/sectBattle/image/image4.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kStrip, {29, 25, 29, 28}, 629.9})).at(-290, 0, Left);
  root.insertWithTag("imgFlagBg", newImage("assets/newImage/scene/flagBattle/img19.png")).at(-305.6, 0);
  root.insertWithTag("_gSectFlag", newGroup()).at(-305.6, 6).scaled(0.7);
  root.insertWithTag("_rtxt1", newLine()).at(-234, -21.7);
  root.insertWithTag("_rtxt2", newLine()).at(96.9, -21.7);
  root.insertWithTag("_rtxt3", newLine()).at(-234, 21.3);
  root.insertWithTag("_rtxt4", newLine()).at(96.9, 21.3);
  auto waiting = root.insertWithTag("_gWait", newGroup()).at(0, 100.5);
  waiting.insertWithTag("imgBg", newImage(art::shade)).sized(632.1, 87.5);
  waiting.insertWithTag("_txtWait1", newRichText({.size = 26})).at(0, -17);
  waiting.insertWithTag("_txtWait2", newRichText({.size = 26})).at(0, 17);
  return root;
}

/// A building's marker; the origin is the building's centre.
Prefab createBuildItem() {
  constexpr ProgressOptions kHp{.sBgPath = "assets/newImage/scene/sectBattle/image/probg_1.png",
                                .sProgressPath = "assets/newImage/scene/sectBattle/image/pro_1.png",
                                .iBgWidth = 179};
  Prefab root;
  root.insertWithTag("_gType", newGroup());
  root.insertWithTag("_gBuild", newGroup());
  root.insertWithTag("imgNameBg", newSprite9Image({kBuildingNamePlate, {11, 17, 11, 17}, 187.2})).at(0, 92);
  auto countdown = root.insertWithTag("_gTime", newGroup()).at(0, 104.7);
  countdown.insertWithTag("imgBg", newSprite9Image({kCountdownPlate, {20, 19, 20, 19}, 189.8, 62}));
  countdown.insertWithTag("_txtTime", newText({.size = 22, .color = color::warning})).at(0, 16);
  root.insertWithTag("_txtName", newText({.color = color::body})).at(0, 91);
  root.insertWithTag("_proHp", newProgress(kHp)).at(0, 114.4).setValue(50);
  return root;
}

/// A banner of three lines, centred on its origin.
Prefab createMiddleTip() {
  constexpr std::string_view kBanner = "assets/image/scene/multiListRank/titlebox/titlebox7.png";
  constexpr RichTextOptions kLine{.text = "text", .size = 30, .width = 686.6, .align = 0.5};
  Prefab root;
  root.insertWithTag("_imgBg", newImage(kBanner)).at(0, -94.4, Top).height(188.9);
  root.insertWithTag("_txtMiddleTip1", newRichText({.size = 30})).at(0, -40);
  root.insertWithTag("_txtMiddleTip2", newRichText(kLine)).anchor(Top);
  root.insertWithTag("_txtMiddleTip3", newRichText(kLine)).at(0, 43, Top);
  return root;
}

/// A building's damage rank, hanging from its origin.
Prefab createDamageView() {
  Prefab root;
  auto header = root.insertWithTag("_gTop", newGroup()).at(0, 25);
  header.insertWithTag("imgBg", newPanel(658, 45)).at(0, -25, Top);
  addRankTexts(header, {{"txt1", {}, -256.2}, {"txt2", {}, -102.4}, {"txt3", {}, 92.6}, {"txt4", {}, 246.1}}, {});
  root.insertWithTag("_cusListView", newColumnList({633, 309})).at(0, 52.8, Top);
  root.insertWithTag("_txtNone", newText({.size = 40, .color = {86, 86, 86}})).at(0, 202.8);
  return root;
}

/// A row of the damage rank, from its top-left corner.
Prefab createDemageItem() {
  constexpr RankColumn kColumns[] = {
      {"_txt1", {}, 59.3}, {"_txt2", {}, 213.2}, {"_txt3", {}, 408.2}, {"_txt4", {}, 561.7}};
  Prefab root;
  root.insertWithTag("rect", newTouchArea(617.6, 53.6)).at(309.6, 26.2);
  root.insertWithTag("_gIndex", newGroup()).at(63.3, 27).scaled(0.8);
  addRankTexts(root, kColumns, {.size = 22, .y = 27, .color = color::body});
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line3.png")).at(0, 55, Left).width(630);
  return root;
}

/// The opponents that can be fought; the origin is the centre of the title plate.
Prefab createCanFightListView() {
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("imgPanel", newPanel(667, 991.2)).at(0, 109.6, Top);
  root.insertWithTag("_txtTip", newText({.color = color::name})).at(323.4, 71.8, Right);
  root.insertWithTag("_txtTip1", newText({.color = color::grey})).at(-327.8, 71.8, Left);
  root.insertWithTag("_cusListView", newColumnList({.width = 638, .height = 956, .itemHeight = 195})).at(0, 129.1, Top);
  return root;
}

/// An opponent's row, 632 x 190 from its top-left corner.
Prefab createEnemyItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::row, {25, 20, 25, 20}, 632, 190})).at(0, 0.5, TopLeft);
  root.insertWithTag("_gHead", newGroup()).at(93.6, 91.7).scaled(0.8);
  root.insertWithTag("_txtName", newText({.size = 26, .color = color::amber})).at(182.4, 37.4, Left);
  auto line = root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line6.png"));
  line.at(182.4, 62.4, Right).width(400).mirrored();
  root.insertWithTag("_rtxtInfo1", newLine()).at(182.4, 86.2);
  root.insertWithTag("_rtxtInfo2", newLine()).at(182.4, 115.7);
  root.insertWithTag("_rtxtInfo3", newLine()).at(182.4, 133.1, TopLeft);
  root.insertWithTag("_rtxtInfo4", newText({.size = 22, .color = color::warning})).at(533, 124.1);
  root.insertWithTag("_btnFight", common::newBtn_red::createBtn()).at(532.7, 136.2);
  root.insertWithTag("_imgLastFight", newImage("assets/newImage/scene/sectBattle/tip/cn_tip3.png")).at(553.4, 38.9);
  return root;
}

/// The awards for taking a building, about its origin.
Prefab createAwardView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {300, 247, 50, 247}, 750, 693.4})).at(0, -391.6, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_zljl.png")).at(-3.1, -211.8);
  root.insertWithTag("imgBuildBg", newImage(kBuildingBackdrop)).at(-244.6, -75.2).scaled(1.45).fillColor(color::black);
  root.insertWithTag("_gBuild", newGroup()).at(-244.6, -80).scaled(1.2);
  root.insertWithTag("imgNameBg", newSprite9Image({kLabelPlate, {9, 60, 9, 60}, natural, 42.2})).at(-245, -16.6);
  root.insertWithTag("_imgLocal", newImage("assets/newImage/scene/sectBattle/other/location.png")).at(-306.3, -16.6);
  root.insertWithTag("_rtxtName", newRichText({.color = color::highlight})).at(-226.5, -16.6);
  root.insertWithTag("_rtxtInfo1", newBodyText()).at(85.1, -132.3, Top);
  root.insertWithTag("_rtxtInfo2", newBodyText()).at(85.1, -96.1, Top);
  root.insertWithTag("_txtTip", newText({.color = color::body})).at(85.1, -22.2);
  root.insertWithTag("_scrollView", newAwardScroller(632, 273)).at(0, 18.2, Top);
  return root;
}

}  // namespace

FABS_MODULE(createBuildDetail, createRoleItem, createFirstAward, createBtnView, createTopInfo, createBuildItem,
            createMiddleTip, createDamageView, createDemageItem, createCanFightListView, createEnemyItem,
            createAwardView);
// The middle tip banner and the top information strip are centred on their origin; the building award panel is a
// frameless panel 750 wide around its origin.
FABS_PLACE(popup, createMiddleTip, createTopInfo, createAwardView);
// The button bar plate is "anchored at its left middle at the root's origin, so that it extends to the right of the
// point where the controller places it"; the building marker is "drawn in this order around the root's origin". No
// holder is named for either, so each is shown alone.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kY), createBtnView);
FABS_PLACE(row.centredOnOrigin(), createBuildItem);
// The building detail and the enemy list stand in the 1166-high shared frame, at their origin.
FABS_PLACE(centred, createBuildDetail, createCanFightListView);
// "The role cell, one cell of the role list, 169.7 wide and 175.4 high", its frame "anchored at its top left at
// (-0.7, -0.7)".
FABS_PLACE(in("createBuildDetail", "gRole/_cusListRole").box(169.7, 175.4, 0.7, 0.7), createRoleItem);
// "The empty group `_gContent` at its top centre is the room for two panels laid out from that point: the first
// award panel `createFirstAward` ... and the damage rank panel `createDamageView`".
FABS_PLACE(in("createBuildDetail", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createFirstAward,
           createDamageView);
// A damage row about 618 wide and 55 high, its origin at its top left corner.
FABS_PLACE(in("createDamageView", "_cusListView").box(618, 55), createDemageItem);
// 632 by 190, its origin at its top left corner.
FABS_PLACE(in("createCanFightListView", "_cusListView").box(632, 190), createEnemyItem);
}  // namespace assets::fabs::active::sectBattleView::sectBattleFabs
