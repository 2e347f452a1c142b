/*
 * Builds the gate, block map, rank list and power screens of a yard as trees of tagged nodes. The
 * functions that return a prefab hand over a new tree, while addPassPower fills a root that the
 * caller already has. A place is relative to the parent node, and the full-screen layouts put
 * their middle at x 375 of a 750 wide design. Heights that follow the screen go through H() or
 * getRelativeOffsetY; plain numbers stay fixed. Groups left empty here are slots, reached by their
 * tags.
 */
#include "assets/fabs/common/families/yardMap.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::families::yardMap {
namespace {

// One face serves both states, so a press shows only through the 0.9 scale and the tint, if the
// caller gives one.
Owned newShrinkingButton(std::string_view path, Color pressedTint = {}) {
  const Face face{path, kButtonInsets};
  return newButton({.default_ = face, .over = face, .overFillColor = pressedTint, .overScale = 0.9});
}

// The row's origin is the screen's middle, so the plates' outer edges fall at 375 - 390 = -15 and
// 375 + 390 = 765, 15 beyond either side of the design. The strength text is anchored by its right
// end at 300, so a longer one grows to the left, away from the button centred at 335.
void addInfoRow(Handle root) {
  constexpr Sprite9Options kRowPlate{art::plate, {10, 10, 10, 10}, natural, 50};
  auto row = root.insertWithTag("_gInfo", newGroup()).at(375, 364);
  row.insertWithTag("imgLayerBg", newSprite9Image(kRowPlate)).at(-390.0001, 0, Left);
  row.insertWithTag("_rTxtLayer", newRichText({""})).at(-350, 0, Left);
  row.insertWithTag("imgStengthBg", newSprite9Image(kRowPlate)).at(389.9994, 0, Right);
  row.insertWithTag("_rTxtStength", newRichText({""})).at(300, 0, Right);
  row.insertWithTag("_btnAddStength", newOverButton(art::addButton)).at(335, 0);
}

Prefab road(std::string_view path) {
  Prefab root;
  root.insertWithTag("img_518", newImage(path)).anchor(Left);
  return root;
}

}  // namespace

Prefab gate(std::string_view background, double noticeY, Num enterY) {
  constexpr DateLines kLines{
      .x = 23.7995, .date = 14.89999, .activeDate = 41.8687, .area = 68.8389, .time = 84.809, .ruleTip = 111.7792};
  Prefab root;
  // The picture is as high as the tallest layout and centred on the screen: at a height of 1334 it
  // reaches (1624 - 1334) / 2 = 145 past the top and the bottom.
  root.insertWithTag("_gBg", newGroup())
      .at(375, 0.5 * H())
      .insertWithTag("imgBg", newImage(background))
      .sized(750, 1624);
  addGateIntroduction(root);
  addNoJoinNotice(root, noticeY * H());
  // Only the group follows the screen's height; `enterY` is a fixed offset inside it. At a height
  // of 1334 the group stands at about 574, so an `enterY` of 100 puts the button at about 674.
  root.insertWithTag("_gJoin", newGroup())
      .at(0, 0.4303 * H())
      .insertWithTag("_btnEnter", newOverButton(kEnterButton))
      .at(375, enterY);

  auto panel = addGatePanel(root);
  auto column = addInfoColumn(panel, {.height = 210});
  addDateLines(column, kLines);
  // Takes its height from `kLines.ruleTip`, so the rule's text stays level with its label when
  // that offset changes.
  addPlainRule(column, 577.4216).at(133.7989, kLines.ruleTip);
  column.insertWithTag("_rtxtNoJoin", newInfoLine({.text = "noproptip", .color = color::warning}))
      .at(kLines.x, 139.0332);
  addUnderlinedLink(column).at(493.8007, 152.93);
  addAwardButton(panel, {282.6844, -38.14}, "_imgRed", {351.3172, -61.277});
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 38);
  root.insertWithTag("gRule", newGroup()).at(0, 1334);
  root.insertWithTag("gChat", newGroup());
  return root;
}

Prefab mapView(Num dimmerY) {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_BgMask", newDimmer(127)).at(375, dimmerY);
  // The viewport's height is the design's 1334 turned into a screen height. The blocks' layer goes
  // into the scroll view, while the background, notice and buttons are children of the root and so
  // do not scroll with it.
  auto map = root.insertWithTag("_cusScrollMap", newCusScrollView({750, getRelativeOffsetY(1334)})).anchor(TopLeft);
  map.insertWithTag("_gBlockLayer", newGroup()).at(0.0002, 0);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 269);
  root.insertWithTag("_gNotice", newGroup()).at(375, 94);
  addInfoRow(root);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1184));
  auto task = bottom.insertWithTag("gTask", newGroup()).at(100, 0);
  task.insertWithTag("_btnTask", newShrinkingButton("assets/newImage/scene/oolongYard/button/btn1.png"));
  task.insertWithTag("_imgRedTask", newImage(art::redCount)).at(40.9301, -44.2473);
  bottom.insertWithTag("_gPower", newGroup()).at(650, 0);
  root.insertWithTag("gTop", common::topView2::createTopView()).at(375, 38);
  return root;
}

Prefab createBlockView() {
  Prefab root;
  auto block = root.insertWithTag("_gBlock", newGroup());
  block.insertWithTag("_rect", newTouchArea(162, 162, color::white));
  // The order of the tags is the drawing order: roads lie over the bottom layer, and events over
  // both.
  for (std::string_view layer : {"_gBottom", "_gRoad", "_gEvent"}) block.insertWithTag(layer, newGroup());
  return root;
}

Prefab createLineView1() { return road("assets/newImage/scene/oolongYard/other/road/2.png"); }

Prefab createLineView2() { return road("assets/newImage/scene/oolongYard/other/road/4.png"); }

// Y grows downwards: the first line stands 20 above the picture's middle and the second 40 below
// it.
Prefab createNextMapTipView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/oolongYard/image9/image4.png"));
  root.insertWithTag("_rTxtTip1", newRichText({"wwwwwww"})).at(0, -20);
  root.insertWithTag("_rTxtTip2", newRichText({"wwwwwww"})).at(0, 40);
  return root;
}

Prefab createPlotView() {
  Prefab root;
  root.insertWithTag("_gStory", newGroup());
  return root;
}

Prefab createTopRankView() {
  return compactTopRankPanel({.title = "assets/newImage/scene/oolongYard/title/cn_title3.png"});
}

Prefab createTopRankItem() { return slimTopRankRow(); }

// Plate, text and arrow share one centre, 20 below the button's. The plate, 30 high, covers 5 to
// 35, and all three lie over the button because they are inserted after it.
Prefab powerControl(std::string_view path, Color pressedTint) {
  Prefab root;
  root.insertWithTag("_btnPower", newShrinkingButton(path, pressedTint));
  root.insertWithTag("imgPowerBg", newSprite9Image({art::plate, {5, 5, 5, 5}, 110, 30})).at(0, 20);
  root.insertWithTag("_rTxtPower", newRichText({.text = "", .size = 20, .color = color::green})).at(0, 20);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/deadRising/bg/img8.png")).at(0, 20);
  return root;
}

// The banner hangs from -345 and is 615 high, so it ends at 270; the title, the picture and the
// row of changes at 237 have to fit in between.
Prefab powerUpResult(std::string_view picture) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {169, 247, 169, 247}, 750, 615})).at(0, -345, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/oolongYard/tip/tip1.png")).at(0.0001, -151.0029);
  root.insertWithTag("imgPicture", newImage(picture)).at(0.0001, 54.9983);
  auto change = root.insertWithTag("gInfo", newGroup()).at(0, 237);
  change.insertWithTag("_txtTip1", newText({"WW"})).at(-100, 0);
  change.insertWithTag("_rTxtTip1", newRichText({"WW"})).at(-50, 0);
  change.insertWithTag("_imgArrow", newImage("assets/image/other/directionRight2.png")).scaled(0.7);
  change.insertWithTag("_rTxtTip2", newRichText({"WW"})).at(50, 0);
  return root;
}

// The figure's parts are placed relative to `places.figure`, but the bubbles, bar and tip relative
// to the root, so moving the figure leaves those where they are. The two effect groups share a
// place: the first is inserted before the role's picture and lies behind it, the second comes last
// and lies in front.
void addPassPower(Handle root, const PassPowerPlaces& places) {
  auto figure = root.insertWithTag("gAdd", newGroup()).at(places.figure);
  figure.insertWithTag("_gEffect", newGroup()).at(0, -125);
  figure.insertWithTag("imgRole", newImage("assets/newImage/scene/oolongYard/other/imgRole.png")).at(0, -19.9999);
  auto add = figure.insertWithTag("_gBtnAdd", newGroup()).at(0, -5);
  add.insertWithTag("_btnAdd", newShrinkingButton("assets/newImage/scene/oolongYard/button/btn3.png"));
  auto info = figure.insertWithTag("gInfo", newGroup()).at(0, 15);
  info.insertWithTag("_imgTip2", newSprite9Image({art::plate, {11, 49, 11, 49}, 375, 90})).at(-0.0001, 142);
  info.insertWithTag("_rTxtTip2", newRichText({"WWWW"})).at(0, 122.9998);
  info.insertWithTag("_rTxtTip1", newRichText({"WWW"})).at(0, 160.9999);
  auto cost = figure.insertWithTag("_gGold", newGroup()).at(0, 80);
  cost.insertWithTag("imgGoldBg", newImage("assets/image/bg/bg144.png"));
  cost.insertWithTag("_imgGold", newImage(art::gold)).at(-60, 0).scaled(0.85);
  cost.insertWithTag("_rTxtGold", newRichText({"99"}));
  figure.insertWithTag("_gEffectPass", newGroup()).at(0, -125);

  // Returns the bubble's picture rather than its group, so that the second one can be mirrored
  // without turning its text round. Number 1 gives the tags `_gChat1` and `_rTxtChat1`.
  auto addBubble = [&](int number, Point place) {
    auto talk = root.insertWithTag(Joined("_gChat", number), newGroup()).at(place);
    auto bubble = talk.insertWithTag("img_250", newSprite9Image({art::bubble, {46, 123, 46, 123}, 260, 145}));
    talk.insertWithTag(Joined("_rTxtChat", number), newRichText({.size = 22, .width = 240})).at(0, -10);
    return bubble;
  };
  addBubble(1, places.firstBubble);
  addBubble(2, places.secondBubble).mirrored();
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(places.bar);
  // Unlike the other places, the tip's y is converted from the design canvas here, so callers must
  // not convert it beforehand.
  root.insertWithTag("_txtBottomTip", newText({""})).at(places.tip.x, getRelativeOffsetY(places.tip.y.value()), Right);
}

}  // namespace assets::fabs::families::yardMap
