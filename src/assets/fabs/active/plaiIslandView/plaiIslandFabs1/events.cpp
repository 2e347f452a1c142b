// What the exploration scene shows of the events on the way.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1 {
namespace {

using namespace dungeon;

constexpr Anchor kLineAnchor{0.4995, 0.5};

Owned newNpcLine(Num size, Color fill = {}) { return newText({.text = "NpcName", .size = size, .color = fill}); }

Handle addBoxTip(Handle parent) {
  auto tip = parent.insertWithTag("_g_boxTip", newGroup());
  tip.insertWithTag("img_314", newImage("assets/newImage/scene/dqFactory/img1.png"));
  tip.insertWithTag("_txt_boxtip", newStrokeText({.color = color::name, .strokeColor = {61, 5, 1}, .offset = 2}));
  return tip;
}

/// An event's tile, centred on its origin.
Prefab createEventItem() {
  const Sprite9Options namePlate{"assets/newImage/scene/summerPalace/image9/img5.png", {0, 33, 0, 36}, 94.7932};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/image9/img6.png"));
  root.insertWithTag("rect_35", newTouchArea(185, 176));
  root.insertWithTag("_g_imgevent", newGroup()).scaled(0.87);

  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("imgBg1", newImage("assets/newImage/scene/summerPalace/image9/img2.png"))
      .at(0, 74)
      .sized(185, 56.64);
  auto plate = info.insertWithTag("_img_namebg", newSprite9Image(namePlate)).at(0, 33);
  info.insertWithTag("_img_pr", newImage("assets/newImage/scene/plaiIsland/image/img1.png")).at(58, -62);
  info.insertWithTag("_txt_name1", newFittedText(plate, 54, {.text = "name", .color = color::body})).at(0, 33);
  info.insertWithTag("_txt_score", newText({"hp：9999", 22})).at(0, 62);
  info.insertWithTag("_txt_neddHp", newText({.size = 22, .color = color::warning})).at(0, 86);
  info.insertWithTag("_txt_tip", newText({.text = "name", .color = {255, 242, 181}})).at(58, -62);

  addBoxFigure(addBoxTip(root).at(-12, 5), {"img_548", "img_549", 0.4, 0.24, {78, 0}});
  return root;
}

/// Something to gather, around the origin.
Prefab createXiancEvent() {
  Prefab root;
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/plaiIsland/image/img13.png"));
  root.insertWithTag("_g_xianc", newGroup());
  root.insertWithTag("img_545", newImage("assets/image/box/box122.png")).at(-190, -30).scaled(1.2).rotated(90);
  root.insertWithTag("imgBg", newTextPlate(565.6133, 149.8673)).at(0, 130, Top);
  root.insertWithTag("_txt_name", newNpcLine(26)).at(-190, -30, kLineAnchor);
  root.insertWithTag("_txt_hp", newNpcLine(26)).at(0, 165, kLineAnchor);
  root.insertWithTag("_btn_caiji", common::newBtn_yellow::createBtn()).at(0, 233);
  return root;
}

/// Another player's wife, to fight or to leave alone; the origin is her figure's centre.
Prefab createPlayerEvent() {
  constexpr Color kCaption{243, 243, 243};
  constexpr double kFightY = 475, kGiveUpY = 575;

  Prefab root;
  root.insertWithTag("_g_wife", newGroup()).scaled(0.6);
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/common/image9/img88.png", {14, 86, 14, 86}, 750, 225.8759}))
      .at(0, 190, Top);
  root.insertWithTag("img_310", newImage(art::headingPlate)).at(0, 190, Top);
  root.insertWithTag("img_309", newImage(kNamePlate)).at(-210, -110);
  root.insertWithTag("_g_name", newGroup()).at(-210, -110);
  addCarriedBox(root, 172.9475, 33.48).at(220, 95);
  addBoxTip(root).at(250, 235);

  auto hp = root.insertWithTag("_g_hp", newGroup()).at(0, 280);
  hp.insertWithTag("_pro_hp", newHpBar(577.6953, {8, 34, 8, 34})).setValue(100);
  hp.insertWithTag("_txt_hp", newBarValue());

  root.insertWithTag("_btn_fight", newOverButton(art::row)).at(0, kFightY);
  root.insertWithTag("_btn_giveup", newOverButton(art::row)).at(0, kGiveUpY);
  root.insertWithTag("_txt_name", newNpcLine(26, color::highlight)).at(0, 211, kLineAnchor);
  root.insertWithTag("_txt_area", newNpcLine(24, {253, 241, 237})).at(0, 330, kLineAnchor);
  root.insertWithTag("_txt_xianl", newNpcLine(24, color::green)).at(0, 370, kLineAnchor);
  root.insertWithTag("_txt_fight", newText({.size = 28, .color = kCaption})).at(0, kFightY - 13);
  root.insertWithTag("_txt_get1", newBodyText({.size = 18})).at(-285, kFightY + 22, Left);
  root.insertWithTag("_txt_get2", newText({.size = 18, .color = color::green})).at(285, kFightY + 32, BottomRight);
  root.insertWithTag("_txt_get3", newText({.size = 18, .color = color::body})).at(185, kFightY + 32, BottomRight);
  root.insertWithTag("_txt_giveup",
                     newRichText({.size = 28, .width = 571.7695, .color = kCaption, .align = 0.5, .yDis = "8"}))
      .at(0, kGiveUpY);
  return root;
}

/// An NPC's reaction to the box, centred on the origin.
Prefab createBoxReaction() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage("assets/newImage/scene/plaiIsland/bg/bg6.png")).sized(750, 381);
  root.insertWithTag("container_29", newContainer(750, 315.4448))
      .at(0, 156, Bottom)
      .insertWithTag("_g_npc", newGroup());
  auto strip = root.insertWithTag("_g_txt", newGroup());
  strip.insertWithTag("rt_40", newRect({750, 59, color::black})).at(0, 156, Bottom).alpha(0.6);
  strip.insertWithTag("_txt_tip", newBodyText({.size = 32})).at(0, 126.5);
  return root;
}

/// A debuff's label, centred on its origin.
Prefab createDebuffComp() {
  Prefab root;
  root.insertWithTag("_txt_debuff", newStrokeText({.color = {236, 236, 235}, .strokeColor = color::darkOutline}));
  return root;
}

}  // namespace

FABS_MODULE(createEventItem, createXiancEvent, createPlayerEvent, createBoxReaction, createDebuffComp);
// `_g_event` is "the event layer, which takes the current event's piece", "at x 375 and
// `layout.getRelativeOffsetMiddleY(574)`": the event tile, the gathering panel, the player event panel and the box
// reaction strip, each "centred on its origin"; `_g_debuff` is the "holder of the wife's debuff labels, at the left",
// each "one debuff label: a group holding only `_txt_debuff`". The tile is "185 by 176", the strip "750 wide".
FABS_PLACE(in("createExploreView", "_g_event").box(185, 176).centredOnOrigin(), createEventItem);
FABS_PLACE(in("createExploreView", "_g_event").centredOnOrigin(), createXiancEvent, createPlayerEvent);
FABS_PLACE(in("createExploreView", "_g_event").box(750, 0).centredOnOrigin(), createBoxReaction);
FABS_PLACE(in("createExploreView", "g_bottom/_g_debuff"), createDebuffComp);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1
