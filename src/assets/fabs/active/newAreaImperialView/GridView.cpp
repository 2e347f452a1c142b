// The grid dig: its map, cells, selectors and enemies.
#include "assets/fabs/active/newAreaLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newAreaImperialView::GridView {
namespace {

using namespace newArea;

constexpr RichTextOptions kDetail{.size = 22, .color = color::paleBlue};

void addStone(Handle map) {
  auto place = map.insertWithTag("_g_stone", newGroup()).at(0, 470);
  auto stone = place.insertWithTag("_g_btnStone", newGroup());
  stone.insertWithTag("img_stone", newImage(kStone));
  stone.insertWithTag("_g_stele", newGroup()).at(3, -18);
  stone.insertWithTag("_img_stoneRed", newImage(art::redDot)).at(60, -95);
  place.insertWithTag("img1233", newImage(art::plate)).at(0, 156).height(70);
  place.insertWithTag("_txt_1", newCentredText({.size = 26})).at(0, 140);
  place.insertWithTag("_txt_2", newCentredText({.size = 26})).at(0, 172);
  addStoneBadge(place, {125, -125});
}

void addMap(Handle root) {
  auto map = root.insertWithTag("_gMap", newGroup());
  map.insertWithTag("img_1", newImage("assets/image/scene/imperial/bg/bg4.jpg")).anchor(Top).sized(750, 690);
  map.insertWithTag("_gEffect", newGroup());
  auto turn = map.insertWithTag("_gTurnInfo", newGroup()).at(0, 156.9355);
  turn.insertWithTag("_imgTurnInfoBg", newImage(art::plate)).anchor(Top).sized(360.8453, 97);
  for (int i = 0; i < 3; ++i) turn.insertWithTag(Joined("_rtxt", i + 1), newRichText()).at(0, 22 + 26 * i);
  map.insertWithTag("_gGrid", newGroup()).at(0, 687.96);
  map.insertWithTag("img_14", newImage("assets/image/scene/imperial/button/3.png")).at(-295, 625);
  auto share = map.insertWithTag("_gShare", newGroup()).at(295, 625);
  share.insertWithTag("img_2", newImage("assets/image/scene/imperial/bg/shareDowm.png"));
  addStone(map);
}

/// The map over the grid, hanging from its origin.
Prefab createGridMap() {
  Prefab root;
  addMap(root);

  auto jump = root.insertWithTag("_gJump", newGroup());
  jump.insertWithTag("_jumpRect", newRect({750, 127.6837, color::black})).anchor(Top);
  jump.insertWithTag("_btnJump", newTintButton("assets/image/scene/imperial/button/8.png", {.text = "点击跳转"}))
      .at(0, 59, Top);

  auto shovels = root.insertWithTag("_gShovel", newGroup()).at(-305, 195);
  shovels.insertWithTag("img_15", newImage("assets/image/scene/imperial/award/4.png"));
  shovels.insertWithTag("_txtShovel", newText({"num"})).at(25, 28, Left);
  shovels.insertWithTag("_txtShovelTime", newText({.text = "num", .color = {255, 233, 88}})).at(0, 62);

  root.insertWithTag("img_13", newImage("assets/image/scene/imperial/image/5.png"))
      .at(0, getRelativeOffsetY(1098.16), Top)
      .sized(750, 276.3979);
  root.insertWithTag("_imgTouchMask", newTouchArea(750, 1195.54)).anchor(Top);
  return root;
}

/// A cell, centred on its origin.
Prefab createGridItem() {
  Prefab root;
  root.insertWithTag("ImgBg", newImage("assets/image/scene/imperial/button/6_over.png"));
  root.insertWithTag("_gImg", newGroup());
  return root;
}

/// A row of six cells, hanging from its origin.
Prefab createGridLine() {
  Prefab root;
  root.insertWithTag("img_12", newImage("assets/image/scene/imperial/box/box3.png")).at(-375, 0, TopLeft);
  root.insertWithTag("_txtIndex", newText({.text = "9\n9\n9", .size = 20, .width = 17.7841, .align = "center"}))
      .at(-354, 60);
  for (int i = 0; i < 6; ++i) root.insertWithTag(Joined("g", i + 1), newGroup()).at(-271 + 117.4 * i, 60);
  return root;
}

/// An NPC to choose, centred on its origin.
Prefab createNpcSelectItem() {
  Prefab root;
  root.insertWithTag("_imgBtn", newImage("assets/newImage/common/button/btn11.png"));
  root.insertWithTag("_txtNum", newRichText({.size = 20})).at(0, 70);
  return root;
}

/// The choice of a prop, centred on its origin.
Prefab createPropSelect() {
  const CusListOptions cards{
      .width = 700, .height = 300, .hAlign = 1, .lineCount = 1, .columnCount = 3, .lineGap = 0, .columnGap = 15};
  Prefab root;
  root.insertWithTag("img_6", newSprite9Image({"assets/newImage/common/bg/20.png", {267, 0, 78, 0}, 750, 940}));
  root.insertWithTag("_btnClose", newImage("assets/newImage/common/button/btn44.png")).at(320, -390);
  root.insertWithTag("_gTip", newGroup()).at(0, -389.21);
  root.insertWithTag("_gImg", newGroup()).at(0, -148);

  auto props = root.insertWithTag("Group_4", newGroup()).at(0, 61);
  props.insertWithTag("img_9", newImage("assets/newImage/common/image9/img64.png")).anchor(Top).height(74);
  props.insertWithTag("_txtTip1", newRichText()).at(0, 23);
  props.insertWithTag("_txtTip2", newRichText()).at(0, 51);
  props.insertWithTag("_cusList", newRowList(cards)).at(-352, 380, BottomLeft);
  return root;
}

/// A prop's card; the origin is its top-left corner.
Prefab createSelectItem() {
  Prefab root;
  auto card = root.insertWithTag("_gTap", newGroup()).at(101.5, 132.5);
  card.insertWithTag("_gBg", newGroup());
  card.insertWithTag("_gProp", newGroup()).at(0, -28);
  card.insertWithTag("_txtPropName", newText({.size = 22})).at(0, 78.64);
  card.insertWithTag("_propNpcName", newText({.size = 18})).at(0, 107.38);
  card.insertWithTag("img_16", newImage("assets/newImage/common/image9/img25.png")).at(0, 150.3);
  card.insertWithTag("_txtUse", newRichText({.size = 22, .align = 0.5})).at(0, 150.3);
  return root;
}

void addEnemyTabs(Handle root) {
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-243, -464.12);
  int number = 0;
  for (double x : {0.0, 163.56, 327.58}) {
    auto tab = tabs.insertWithTag(Joined("_btn", ++number), newGroup()).at(x, 0);
    tab.insertWithTag("btn", newOverButton(art::tabButton));
    tab.insertWithTag("tip", newStrokeText({.size = 22, .color = color::tab, .strokeColor = {65, 46, 27}}));
  }
}

/// The enemies that were dug up, centred on the origin.
Prefab createEnemyView() {
  const CusListOptions enemies{.width = 640, .height = 870, .columnCount = 1, .lineGap = 10, .bottomPadding = 30};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(-2, -567);
  root.insertWithTag("img_4", newPanel(650, 890)).at(0, -437, Top);
  addEnemyTabs(root);

  auto ownFinds = root.insertWithTag("_gMyFind", newGroup());
  ownFinds.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 489);
  ownFinds.insertWithTag("_txtNum2", newRichText(kDetail)).at(0, 535);
  root.insertWithTag("_txtTip", newText({.size = 22})).at(340, 578, Right);

  auto alliance = root.insertWithTag("_gAlliance", newGroup()).at(0, 504);
  alliance.insertWithTag("_btnSort", common::newBtn_red::createBtn()).at(235, 0);
  alliance.insertWithTag("_txtNum", newRichText(kDetail)).at(-315, 0, Left);

  root.insertWithTag("_cusList", newColumnList(enemies)).at(0, 442.88, Bottom);
  root.insertWithTag("_txtNoItem", newText({.size = 22}));
  return root;
}

/// An enemy, alive or beaten; the origin is the row's top-left corner.
Prefab createMyEnemyItem() {
  constexpr double kButtonX = 514.42, kFightY = 60;
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(88, 97);
  auto alive = root.insertWithTag("_gTxt1", newGroup()).at(185.86, 0);
  alive.insertWithTag("_txtName", newRichText({.color = color::orange})).at(0, 75, Left);
  alive.insertWithTag("_txtBlood", newRichText(kDetail)).at(0, 118, Left);
  root.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(kButtonX, kFightY);
  root.insertWithTag("_btnShare", common::newBtn_red::createBtn()).at(kButtonX, kFightY + 74.14);
  root.insertWithTag("_btnOpen", common::newBtn_blue::createBtn()).at(kButtonX, kFightY).hidden();

  auto beaten = root.insertWithTag("_gTxt2", newGroup()).at(168.43, 0).hidden();
  beaten.insertWithTag("_txtNpcName", newText({.color = color::orange})).at(0, 35, Left);
  beaten.insertWithTag("_txtShareName", newText({.size = 22, .color = color::paleBlue})).at(0, 69, Left);
  beaten.insertWithTag("_txtKillName", newText({.size = 22, .color = color::paleBlue})).at(0, 101, Left);
  beaten.insertWithTag("_txtAward", newText({.size = 22, .width = 469, .color = color::highlight})).at(0, 121, TopLeft);
  root.insertWithTag("img_39", newImage(art::line)).at(320, 197.92).width(630);
  return root;
}

}  // namespace

FABS_MODULE(createGridMap, createGridItem, createGridLine, createNpcSelectItem, createPropSelect, createSelectItem,
            createEnemyView, createMyEnemyItem);
// The prop selection panel is centred on its origin; the enemy dialog's panel stands from 437 above it.
FABS_PLACE(popup, createPropSelect, createEnemyView);
// "An NPC choice item, centred on its origin": no holder or place is given for it, so it is shown alone.
FABS_PLACE(row.centredOnOrigin(), createNpcSelectItem);
// "The map's grid group `_gGrid` is for grid rows", "687.96 below the top, at the picture's lower edge"; a row runs
// "downward from y 0 about a vertical centre line at x 0".
FABS_PLACE(in("createGridMap", "_gMap/_gGrid").origin(0, 0).centredOnOrigin(display::kX), createGridLine);
// The prop selection panel's list `_cusList`, "a one-row list of prop cards" in three columns, takes the cards, each
// "laid out from its top-left corner", its content on "the card's centre line, 101.5 right of" its corner: a card 203
// wide.
FABS_PLACE(in("createPropSelect", "Group_4/_cusList").box(203, 0).origin(0, 0), createSelectItem);
// The grid dig map and its rows "run downward from y 0 about a vertical centre line at x 0": the map from the middle of
// the top edge.
FABS_PLACE(at(375, 0).larger(edge::bottom, "the bottom band reaches 41 below the bottom edge"), createGridMap);
// "One grid cell, centred on its origin": "each row's six slots are for grid cells", the first slot `g1` "60 below
// the row's top" and "271 left of the centre line".
FABS_PLACE(in("createGridLine", "g1").centredOnOrigin(), createGridItem);
// The enemy dialog lists its enemy rows in `_cusList`, on its panel: "one enemy row, laid out from its top-left
// corner", its separator "630 wide centred 320 from the left edge": a row 640 wide, the list's width.
FABS_PLACE(in("createEnemyView", "_cusList").box(640, 0).origin(0, 0), createMyEnemyItem);
}  // namespace assets::fabs::active::newAreaImperialView::GridView
