// A fight of the martial tournament, side 1 on the left against side 2 on the right, and its items.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2 {
namespace {

/// A group for each side, `<tag>1` and `<tag>2`. Returns that of side 2.
Handle addSideGroups(Handle root, std::string_view tag, Num x1, Num x2, Num y, Num scale = 1) {
  root.insertWithTag(Joined(tag, 1), newGroup()).at(x1, y).scaled(scale);
  return root.insertWithTag(Joined(tag, 2), newGroup()).at(x2, y).scaled(scale);
}

void addArena(Handle root) {
  constexpr double kLeft = 153, kRight = 597;
  addSideGroups(root, "_gQNRole", kLeft, kRight, getRelativeOffsetMiddleY(778)).mirrored();
  addSideGroups(root, "_gDefeat", kLeft, kRight, getRelativeOffsetMiddleY(758));
  // A side's hits land on the other side's fighter.
  addSideGroups(root, "_gDamageEffect", 557, 203, getRelativeOffsetMiddleY(423)).mirrored();
  addSideGroups(root, "_gGongFaName", kLeft, kRight, getRelativeOffsetMiddleY(538));
  addSideGroups(root, "_gGongFaEffect", kLeft, kRight, getRelativeOffsetMiddleY(558)).mirrored();
  addSideGroups(root, "_gDamage", kLeft, kRight, getRelativeOffsetMiddleY(558));
  addSideGroups(root, "_gEquip", 0, 750, 234);
  addSideGroups(root, "_gGongFaBuff", 5, 745, 334);
}

void addHeaderBand(Handle root) {
  root.insertWithTag("img_833", newImage("assets/newImage/scene/fjBailiqi/image/img4.png"))
      .at(375, 148)
      .sized(750, 154);
  root.insertWithTag("img_835", newImage(tournament::kEdgeStrip)).at(0, 135, Left).scaled(1.04);
  root.insertWithTag("img_835_0", newImage(tournament::kEdgeStrip)).at(750, 135, Left).scaled(1.04).mirrored();
  addSideGroups(root, "_gMapScore", 142, 588, 134, 0.75);
  root.insertWithTag("imgVs", newImage(tournament::kVsMark)).at(375, 125).scaled(0.5);
}

void addVsPanel(Handle root) {
  auto panel = root.insertWithTag("_imgVsBg", newImage("assets/newImage/scene/QNWulinBattle/image/image32.png"));
  panel.at(375, getRelativeOffsetY(1091.5), Bottom).sized(750, 277);
  addSideGroups(root, "_gProperty", 0, 375, getRelativeOffsetY(1011));
  addSideGroups(root, "_gGongFa", 187.5, 562.5, getRelativeOffsetY(891));
}

void addNamesAndResult(Handle root) {
  root.insertWithTag("_txtName2", newText({.text = "123456789（10001）", .color = color::body})).at(598, 97);
  root.insertWithTag("_txtName1", newText({.text = "123456789999999（10001）", .color = color::body})).at(152, 97);
  auto result = root.insertWithTag("gReslut", newGroup()).at(265, 116);
  result.insertWithTag("_imgReslut1", newImage("assets/newImage/common/tip/tip75.png")).scaled(0.55);
  result.insertWithTag("_imgReslut0", newImage("assets/newImage/common/tip/cn_tip_zb.png")).scaled(0.6);
}

/// Built folded: most of the list lies below the bottom edge.
void addFightTexts(Handle root) {
  auto panel = root.insertWithTag("gFightTxtInfo", newGroup()).at(375, getRelativeOffsetY(1334));
  auto backdrop = panel.insertWithTag("_gBgContain", newContainer(750, 660)).anchor(Bottom).hidden();
  backdrop.insertWithTag("imgBg1", newImage("assets/newImage/common/bg/13.jpg")).at(0, 330, Bottom).sized(750, 1334);

  auto fold = panel.insertWithTag("_gUp", newGroup()).at(0, -213);
  fold.insertWithTag("imgBg0", newImage("assets/newImage/common/box/6.png")).sized(750, 71);
  fold.insertWithTag("_txtUnfold", newText({.text = "123456789", .color = color::title})).at(0, -3);
  auto arrow = fold.insertWithTag("_imgArrow", newImage("assets/newImage/scene/heroPK/other/arrow.png"));
  arrow.at(0, -31, {0.5, 0.44}).rotated(180);

  CusListOptions rounds{
      .width = 750, .height = 655, .lineGap = 20, .columnGap = 0, .topPadding = 20, .isBounceEnabled = true};
  panel.insertWithTag("_cusList", newColumnList(rounds)).at(0, -185, Top);
}

/// The fight, full screen.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/QNWulinBattle/bg/bg2.jpg"));
  addArena(root);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(0.5 * W(), 39);
  addHeaderBand(root);
  addVsPanel(root);
  addNamesAndResult(root);
  addFightTexts(root);
  root.insertWithTag("_btnSkip", newSkipButton()).at(740, getRelativeOffsetMiddleY(724), Right);
  return root;
}

/// One round's text, from its top-left corner.
Prefab createFightTxtItem() {
  Prefab root;
  root.insertWithTag("img_918", newImage("assets/newImage/scene/user/bg/bg7.png")).at(375, 0, Top);
  root.insertWithTag("_txtRound", newText({.color = color::body})).at(375, 28);
  RichTextOptions account{.width = 700, .color = color::body, .valign = 0.5, .yDis = "5"};
  root.insertWithTag("_rtxtFightInfo", newRichText(account)).at(25, 75, TopLeft);
  return root;
}

/// The damage of one hit, around its origin.
Prefab createDamageItem() {
  Prefab root;
  root.insertWithTag("_imgCrit", newImage("assets/newImage/scene/newManyBoss/image/image6.png"));
  root.insertWithTag("_gNum", newGroup()).scaled(0.6);
  StrokeTextOptions bonus{.text = "", .size = 32, .width = 500, .color = color::orange, .offset = 2, .align = "center"};
  root.insertWithTag("_txtGongFaBoost", newStrokeText(bonus)).at(0, 30, Top);
  return root;
}

/// Holder of a fighter's figure, which stands below the origin.
Prefab createFightRoleItem() {
  Prefab root;
  root.insertWithTag("_gQNRole", newGroup()).at(0, 220);
  return root;
}

/// A technique's buff with the rounds it has left, around its origin.
Prefab createGongFaBuffItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_txtLastRound", newStrokeText({.text = "9", .size = 30, .offset = 3, .align = "center"}));
  return root;
}

/// A technique's icon under a lock, around its origin.
Prefab createGongFaNameItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_imgLock", newImage("assets/newImage/scene/QNWulinBattle/image/image27.png"));
  return root;
}

/// Map-score badge, around its origin.
Prefab createMapScoreItem() {
  constexpr std::string_view kPlate = "assets/newImage/scene/QNWulinBattle/image/image3.png";
  Prefab root;
  root.insertWithTag("_imgScoreBg", newSprite9Image({kPlate, {27, 100, 28, 100}})).at(10, 0);
  root.insertWithTag("_imgScoreTip", newImage("assets/newImage/scene/QNWulinBattle/language/cn_1.png"))
      .at(-92, 0, Left);

  auto endTag = root.insertWithTag("_gLast", newGroup()).at(-100, -2.75);
  endTag.insertWithTag("img_274", newImage("assets/newImage/scene/QNWulinBattle/image/image12.png")).sized(26, 48);
  StrokeTextOptions caption{.text = "str", .size = 20, .color = color::body, .strokeColor = {83, 36, 33}, .offset = 2};
  endTag.insertWithTag("_txtLastTip", newStrokeText(caption));

  root.insertWithTag("_txtScore", newText({.text = "1234567", .size = 30, .color = color::body})).at(30, 0);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createFightTxtItem, createDamageItem, createFightRoleItem, createGongFaBuffItem,
            createGongFaNameItem, createMapScoreItem);
// The fight view, a full screen.
FABS_PLACE(screen.larger(edge::left | edge::bottom,
                         "the fight text list, 655 long, starts 185 up from the bottom edge, folded under its handle; "
                         "the left name touches the left edge"),
           createFightView);
// "The map-score badge, centred on its origin", "which every map-score group of the tournament takes"; the contestant
// figure's `_gMapScore`, "lowest in the block", is the first of them.
FABS_PLACE(in("active.QNWulinBattleView.QNWulinBattleFabs1", "createHeadItem2", "_gText/_gMapScore").centredOnOrigin(),
           createMapScoreItem);
// "`_gQNRole1` and `_gQNRole2` take fighter holders", each "one group `_gQNRole`, 220 below the holder's origin".
FABS_PLACE(in("createFightView", "_gQNRole1"), createFightRoleItem);
// "`_gDamage1` and `_gDamage2` take damage items", each "centred on its origin".
FABS_PLACE(in("createFightView", "_gDamage1").centredOnOrigin(), createDamageItem);
// "`_gGongFaName1` and `_gGongFaName2` take technique icons", "centred on" their origins.
FABS_PLACE(in("createFightView", "_gGongFaName1").centredOnOrigin(), createGongFaNameItem);
// "`_gGongFaBuff1` and `_gGongFaBuff2` take technique buff icons", "centred on" their origins; side 1's holder lies at
// "x 5", on the left edge.
FABS_PLACE(in("createFightView", "_gGongFaBuff1").centredOnOrigin(), createGongFaBuffItem);
// The fight text row, 750 wide, with its origin at its top-left corner.
FABS_PLACE(in("createFightView", "gFightTxtInfo/_cusList").box(750, 0).origin(0, 0), createFightTxtItem);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2
