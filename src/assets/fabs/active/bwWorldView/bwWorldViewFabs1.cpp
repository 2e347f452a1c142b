// The BW line's world hub and its popups. What changes with the story lies stacked, its first state on top.
#include "assets/fabs/active/bwWorldView/landscape.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/worldHub.hpp"
#include "assets/fabs/common/families/worldPopups.hpp"

namespace assets::fabs::active::bwWorldView::bwWorldViewFabs1 {
namespace {

/// A building in its four states. The last state has the art that ends in 1, the first the art of the plain number.
void addBuilding(Handle layer, int number, Point place, Point button) {
  auto point = layer.insertWithTag(Joined("map", number), newGroup()).at(place);
  auto addState = [&](int state, std::string_view fileEnd) {
    const Joined picture("assets/newImage/scene/bwWorld/dynamic/build/", number, fileEnd);
    point.insertWithTag(Joined("btnBuild", number, state), newButton({.default_ = picture})).at(button);
  };
  addState(4, "1.png");
  addState(3, "3.png");
  addState(2, "2.png");
  addState(1, ".png");
}

void addClouds(Handle layer) {
  auto clouds = layer.insertWithTag("_g_yd", newGroup()).at(-244, 667);
  clouds.insertWithTag("img_yun1", newImage("assets/newImage/scene/bwWorld/image/img11.png")).at(0, -103);
  clouds.insertWithTag("img_yun2", newImage("assets/newImage/scene/bwWorld/image/img9.png")).at(0, -175).scaled(0.8);
  clouds.insertWithTag("img_yun3", newImage("assets/newImage/scene/bwWorld/image/img11.png")).at(0, -200);
}

void addScenery(Handle layer) {
  layer.insertWithTag("_img_build61", newImage("assets/newImage/scene/bwWorld/dynamic/build/6.png")).at(-223, 548);
  layer.insertWithTag("_g_aniFire1", newGroup()).at(590, 205);
  layer.insertWithTag("_g_aniFire2", newGroup()).at(310, 290);
  auto scenery = layer.insertWithTag("_g_dl", newGroup()).at(375, 667);
  scenery.insertWithTag("img_1", newImage("assets/newImage/scene/bwWorld/image/img12.png")).at(-140, -300);
  scenery.insertWithTag("img_1_0", newImage("assets/newImage/scene/bwWorld/image/img13.png")).at(160, -345);
  scenery.insertWithTag("img_1_1", newImage("assets/newImage/scene/bwWorld/image/img14.png")).at(308, -255);
  scenery.insertWithTag("img_8", newImage("assets/newImage/scene/bwWorld/image/img16.png")).at(-420, -295);
}

void addRankSpot(Handle layer) {
  auto rank = layer.insertWithTag("g_rank", newGroup()).at(81, 219);
  rank.insertWithTag("_btn_dl4", newButton({.default_ = "assets/newImage/scene/bwWorld/btn/btn3.png"}));
  rank.insertWithTag("_btn_dl3", newButton({.default_ = "assets/newImage/scene/bwWorld/btn/btn7.png"}));
  rank.insertWithTag("_btn_dl2", newButton({.default_ = "assets/newImage/scene/bwWorld/btn/btn6.png"}));
  rank.insertWithTag("_btn_dl1", newButton({.default_ = "assets/newImage/scene/bwWorld/btn/btn2.png"}));
  families::addMapItemStrip(rank, "img_3_0").at(0, 70);
  rank.insertWithTag("_txt_rankTime", newRichText({.size = 20})).at(0, 76);
}

void addMap(Handle root) {
  auto map = families::addWorldMap(root, "_cs_view", families::MapScroll::sideways);
  addLandscapes(map, 4, {750, getRelativeOffsetMiddleY(667)});

  auto layer = map.insertWithTag("_g_allMap", newGroup()).at(375, getRelativeOffsetMiddleY(0));
  addBuilding(layer, 4, {470, 434}, {-43, -20});
  addBuilding(layer, 3, {155, 638}, {-75, 2});
  addBuilding(layer, 2, {620, 746}, {62, -78});
  addBuilding(layer, 1, {771, 941}, {76, 169});
  addClouds(layer);
  addBuilding(layer, 5, {780, 498}, {147, -104});
  addScenery(layer);
  addRankSpot(layer);

  for (int state = 4; state >= 1; --state) addFigure(map, state, 970);
}

void addOverlay(Handle root) {
  auto overlay = root.insertWithTag("_g_ui", newGroup()).at(0, 1334);
  families::addDatePlate(overlay, "g_date", "_txt_topTime").at(375, -1210);

  auto button = overlay.insertWithTag("_g_btnStt", newGroup()).at(375, getRelativeOffsetY(-190));
  button.insertWithTag("img_stt", newSprite9Image({"assets/newImage/scene/bwWorld/btn/btn1.png", {31, 27, 31, 27}}));
  button.insertWithTag("img_34", newImage("assets/newImage/scene/bwWorld/language/2.png"));

  auto bottom = overlay.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(0));
  bottom.insertWithTag("_img_propNumBg", newImage("assets/image/bg/bg23.png"))
      .at(-0.0008, -112.9998)
      .scaled(1.16, 0.65);
  const Sprite9Options totalPlate{"assets/newImage/scene/bwWorld/image/img1.png", {0, 200, 0, 200}};
  auto plate = bottom.insertWithTag("imgPropNumBg_0", newSprite9Image(totalPlate)).at(-0.0133, -47.9996);
  bottom.insertWithTag("_img_more", newImage(families::kMoreMark)).at(120.0001, -48, Left);
  const RichTextOptions count{.color = color::body, .align = 0.5, .valign = 0.5};
  bottom.insertWithTag("_txt_propNum", newRichText(count)).at(-0.0008, -112.9998);
  const TextOptions total{.text = "12345678910111", .size = 28, .color = color::body, .change_comp = plate};
  bottom.insertWithTag("_txt_sttTotalAttr", newText(total)).at(-17, -48);
}

/// The hub, full screen; its map scrolls sideways.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  addOverlay(root);
  auto banner = root.insertWithTag("_g_cityName", newGroup()).at(375, getRelativeOffsetMiddleY(647)).hidden();
  banner.insertWithTag("_img_cityNameBg", newImage("assets/newImage/scene/bwWorld/image/img4.png")).at(0, -50);
  banner.insertWithTag("_img_cityName", newImage("assets/newImage/scene/bwWorld/language/3.png"));
  banner.insertWithTag("_img_sd", newImage("assets/newImage/scene/bwWorld/language/1.png")).at(0, 92);
  families::addBlockerAndTopBar(root);
  return root;
}

/// A building's label; the origin is the centre of its name plate.
Prefab createMapItem() {
  Prefab root;
  families::addMapItemPlate(root, "_img_nameBg");
  families::addMapItemStrip(root);
  families::addMapItemMarks(root);
  root.insertWithTag("_txt_activeTime", newRichText({.size = 20})).at(0, 41);
  return root;
}

/// Rule popup, centred on the origin.
Prefab createRuleView() { return families::sunkenTitleRulePopup("assets/newImage/scene/bwWorld/bg/bg2.jpg"); }

/// Rank detail, in screen coordinates.
Prefab createRankDetailView() { return families::worldRankDetail(); }

/// Award preview, full screen.
Prefab createAwardPreView() { return families::worldAwardPreview(); }

}  // namespace

FABS_MODULE(createMainView, createMapItem, createRuleView, createRankDetailView, createAwardPreView);
// The hub map, its map scroll view under a fixed overlay; the rank detail panel, laid out in screen coordinates from
// the root's origin.
FABS_PLACE(screen, createMainView, createRankDetailView);
// The rule popup, 750 wide, is centred on the root's origin.
FABS_PLACE(popup, createRuleView);
// The award preview, a full-screen page.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createAwardPreView);
// "A small label, with its origin at the centre of the name plate, that the controller sets at a building of the hub
// map", one of "the building points `map1` to `map5`"; which is not said, so it is shown at `map3`, on the screen as
// the hub opens.
FABS_PLACE(in("createMainView", "_cs_view/_g_allMap/map3"), createMapItem);
}  // namespace assets::fabs::active::bwWorldView::bwWorldViewFabs1
