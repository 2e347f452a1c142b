// The case investigation's map screen, its cells and the markers on them.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2 {
namespace {

constexpr std::string_view kBossLabel = "assets/newImage/scene/bwEventNote/language/cn_3.png";
constexpr Insets kEndBoxInsets{38, 38, 38, 38};

/// The label of a marker.
Owned newMarkerLabel(std::string_view text = kPlaceholder) {
  return newBMText({.text = text, .font = font::btnTitle, .charSpace = -5});
}

void addMapLayers(Handle root) {
  auto map = root.insertWithTag("_cs_map", newCusScrollView({750, getRelativeOffsetY(1334)})).anchor(TopLeft);
  map.insertWithTag("_g_mapbg", newGroup());

  auto addMarker = [&](std::string_view name, Point place, Point label) {
    auto marker = map.insertWithTag(Joined("_g_", name), newGroup()).at(place);
    marker.insertWithTag(Joined("_img_", name), newImage("assets/newImage/scene/bwEventNote/dynamic/grid/10.png"));
    marker.insertWithTag("imgStrip", newImage(kStrip)).at(label).width(230);
    marker.insertWithTag(Joined("_txt_", name), newText({.color = color::highlight})).at(label);
  };
  addMarker("last", {240, 220}, {162.83, 24.38});
  addMarker("next", {510, 960}, {-164.21, 22.65});
  map.insertWithTag("_g_map", newGroup());

  auto boxes = map.insertWithTag("g_other", newGroup());
  const Sprite9Options box{"assets/newImage/scene/bwEventNote/dynamic/grid/0.png", kEndBoxInsets, 312};
  boxes.insertWithTag("_g_startbox", newGroup())
      .at(375, 300)
      .insertWithTag("_img_startbox", newSprite9Image(box))
      .anchor(Top);
  boxes.insertWithTag("_g_endbox", newGroup())
      .at(375, 890)
      .insertWithTag("_img_endbox", newSprite9Image(box))
      .anchor(Bottom);
  boxes.insertWithTag("_txt_startnum", newRichText({.width = 244.3178})).at(375, 300 + 54.39, Top);

  map.insertWithTag("_g_mapRole", newGroup());
  auto info = map.insertWithTag("_g_mapInfo", newGroup());
  info.insertWithTag("_img_pop", newImage("assets/newImage/scene/bwEventNote/image/2.png")).at(375, 600).scaled(1.6);
}

void addTrapPopup(Handle root) {
  auto trap = root.insertWithTag("_g_trap", newGroup()).at(375, getRelativeOffsetMiddleY(667)).hidden();
  trap.insertWithTag("imgDimmer", newImage(art::veil)).sized(750, getRelativeOffsetHeight(1334)).alpha255(126);
  trap.insertWithTag("imgPanel", newImage(art::lossBanner)).at(0, -93).sized(750, 514);
  trap.insertWithTag("_img_asktrap", newImage(kAskHelpLabel)).at(0, 78).scaled(0.7);
  trap.insertWithTag("_txt_trap", newRichText({.width = 559.3575, .color = color::warning, .align = 0.5, .yDis = "10"}))
      .at(0, -48);
  trap.insertWithTag("_txt_traptip", newText({.color = color::grey})).at(364, 184, Right);
  trap.insertWithTag("_bm_trap", newBMText({.font = font::rewardTitle})).at(0, -162);
  trap.insertWithTag("_btn_asktrap", common::newBtn_yellow::createBtn()).at(-3.49, 75.36);
}

void addPlayerPanel(Handle root) {
  auto panel = root.insertWithTag("_g_bottom", newGroup()).at(375, getRelativeOffsetY(1288));
  panel.insertWithTag("imgFoot", newImage("assets/image/bg/bg58.png")).at(0, 46.5, Bottom).sized(750, 55.1417);
  panel.insertWithTag("imgPanel", newImage("assets/newImage/scene/nineSnakeWar/image/img305.png"))
      .anchor(Bottom)
      .sized(750, 141);
  panel.insertWithTag("imgHeadFrame", newImage("assets/newImage/scene/nineSnakeWar/image/img307.png")).at(-281.5, -88);
  panel.insertWithTag("imgTipBg", newImage(kStrip)).at(-59.95, -157).sized(428.2905, 29.0737);
  panel.insertWithTag("_txt_tip", newText({.size = 22, .color = color::grey})).at(-59.95, -157);

  const RichTextOptions value{.color = color::body};
  panel.insertWithTag("_txt_attr", newRichText(value)).at(-169.21, -121, TopLeft);
  panel.insertWithTag("_txt_score", newRichText(value)).at(107.58, -109, Left);
  panel.insertWithTag("_txt_perRank", newRichText(value)).at(-169.21, -72, Left);
  panel.insertWithTag("_txt_roleRank", newRichText(value)).at(107.58, -72, Left);
  panel.insertWithTag("imgTiliBg", newImage(art::plate)).at(250, -23);
  panel.insertWithTag("_txt_curTili", newRichText({.size = 26, .color = {253, 241, 236}})).at(328.54, -23, Right);
  panel.insertWithTag("_btn_addTili", newOverButton(art::addButton)).at(351.4, -23).scaled(0.86);

  auto head = panel.insertWithTag("_mask_role", cui::newGroup()).at(-281.5, -96).mask(kHeadMask);
  head.insertWithTag("_g_role", newGroup()).at(0, 75).scaled(0.5);
  panel.insertWithTag("imgRoleBg", newImage(art::plate)).at(-281.5, -20).sized(152.0721, 31.9281);
  panel.insertWithTag("_txt_role", newText({.color = color::highlight})).at(-281.5, -20);
  panel.insertWithTag("_g_tag", newGroup()).at(-339.48, -54);
  panel.insertWithTag("_g_btnVisit", newGroup()).at(303.48, -202);
  panel.insertWithTag("_g_btnBox", newGroup()).at(162.55, -202);
}

void addClouds(Handle root) {
  constexpr std::string_view kRightCloud = "assets/newImage/scene/QNChess/other/cloud1.png";
  auto clouds = root.insertWithTag("_g_clound", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  clouds.insertWithTag("_img_clound1", newImage("assets/newImage/scene/QNChess/other/cloud2.png"))
      .at(0, 550, Left)
      .sized(1496, 1081);
  clouds.insertWithTag("_img_clound2", newImage(kRightCloud)).at(750, 960, Right).sized(942, 827);
  clouds.insertWithTag("_img_clound3", newImage(kRightCloud)).at(750, 88.17, Right).sized(942, 827);
}

/// The map, full screen. It starts under clouds; the controller places the cells, the two boxes and the two markers.
Prefab createMapView() {
  Prefab root;
  addMapLayers(root);
  addTrapPopup(root);
  root.insertWithTag("imgTimeBg", newImage("assets/image/bg/bg238.png"))
      .at(375, 92.08)
      .sized(437.572, 39.1826)
      .alpha255(191);
  root.insertWithTag("_txt_time", newBodyText()).at(375, 92.08);
  root.insertWithTag("_g_btnCase", newGroup()).at(67.03, 136.11);
  addPlayerPanel(root);
  addClouds(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// A cell in its three states, centred on the origin.
Prefab createGridItem() {
  Prefab root;
  root.insertWithTag("_img_state2", newImage("assets/newImage/scene/bwEventNote/dynamic/grid/1.png"));
  root.insertWithTag("_img_state1", newImage("assets/newImage/scene/bwEventNote/dynamic/grid/2.png"));
  root.insertWithTag("_img_state0", newImage("assets/newImage/scene/bwEventNote/dynamic/grid/3.png"));
  auto info = root.insertWithTag("_g_info", newGroup());
  info.insertWithTag("_g_event", newGroup());
  info.insertWithTag("_img_tipbg", newImage(kStrip));
  info.insertWithTag("_txt_num", newRichText({.text = "aaaa", .width = 211.5484, .align = 0.5}));
  return root;
}

/// A framed head. Its figure's group is `_g_boss` whoever it shows.
Prefab headMarker(std::string_view maskTag, double figureScale) {
  Prefab root;
  root.insertWithTag("imgFrame", newImage(kHeadFrame)).scaled(0.6);
  auto window = root.insertWithTag(maskTag, cui::newGroup()).at(0, -10.73).mask(kHeadMask);
  window.insertWithTag("_g_boss", newGroup()).at(0, 89.55).scaled(figureScale);
  return root;
}

/// The boss's marker, centred on the origin.
Prefab createBossComp() {
  Prefab root = headMarker("_mask_boss", 0.6);
  root.insertWithTag("_img_nodead", newImage(kBossLabel)).at(0, 33);
  root.insertWithTag("_bm_tip", newMarkerLabel("aaaa")).at(0, 52);
  auto time = root.insertWithTag("_g_atktime", newGroup()).at(0, 59);
  time.insertWithTag("imgPlate", newImage(kStrip));
  time.insertWithTag("_txt_atktime", newText({.color = color::green}));
  return root;
}

/// A player's marker, centred on the origin.
Prefab createPlayerComp() {
  Prefab root = headMarker("maskHead", 0.6);
  root.insertWithTag("imgLabel", newImage(kBossLabel)).at(0, 33);
  root.insertWithTag("_bm_tip", newMarkerLabel("aaa")).at(0, 52);
  return root;
}

/// The marker of whom a cell belongs to, centred on the origin. The plate widens with the name.
Prefab createBelongComp() {
  Prefab root = headMarker("maskHead", 0.45);
  auto plate = root.insertWithTag("imgPlate", newImage(kStrip)).at(0, 48);
  const TextOptions name{.size = 22, .color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 94};
  root.insertWithTag("_txt_name", newText(name)).at(0, 48);
  return root;
}

/// A person's or an object's marker, centred on the origin.
Prefab createNpcComp() {
  Prefab root;
  root.insertWithTag("_img_headbg", newImage(kPersonBackground)).scaled(0.9);
  auto window = root.insertWithTag("maskHead", cui::newGroup()).at(0, -10).mask(kHeadMask);
  window.insertWithTag("_g_npc", newGroup()).at(0, 75).scaled(0.5);
  root.insertWithTag("_g_obj", newGroup()).scaled(0.26);
  root.insertWithTag("_g_tag", newGroup()).at(71.19, -52.6);
  return root;
}

/// The box entry, centred on the origin.
Prefab createBoxComp() {
  Prefab root;
  root.insertWithTag("imgBox", newImage("assets/newImage/scene/bwEventNote/btn/btn8.png"));
  root.insertWithTag("_g_redBox", newGroup()).at(38.35, 22.28).scaled(1.1);
  return root;
}

/// A trap with its timer and rescue button, centred on the origin.
Prefab createTrapComp() {
  Prefab root;
  root.insertWithTag("_img_lock", newImage("assets/newImage/scene/bwEventNote/image/5.png"));
  auto info = root.insertWithTag("_g_info", newGroup());
  info.insertWithTag("imgTrap", newImage("assets/newImage/scene/bwEventNote/image/4.png")).at(0, -25);
  info.insertWithTag("imgPlate", newImage(kStrip)).at(0, 6);
  info.insertWithTag("_txt_traptime", newText({.color = color::green})).at(0, 6);
  info.insertWithTag("_bm_trap", newMarkerLabel()).at(0, -32);
  root.insertWithTag("_btn_save", common::newBtn_blue::createBtn()).at(0.49, 44.81);
  return root;
}

/// The button that asks for help, centred on the origin.
Prefab createAskHelpBtn() {
  Prefab root;
  auto button = root.insertWithTag("_g_btnhelp", newGroup());
  button.insertWithTag("_btn_ask", newTintButton("assets/newImage/scene/bwEventNote/btn/btn4.png"));
  button.insertWithTag("imgStrip", newImage(kStrip)).at(0, 50).sized(161.1074, 30.301);
  button.insertWithTag("_txt_btn", newRichText()).at(0, 50);
  root.insertWithTag("_img_askhelp", newImage(kAskHelpLabel));
  return root;
}

/// A speech bubble, centred on the origin.
Prefab createPopAttr() {
  Prefab root;
  root.insertWithTag("imgBubble", newSprite9Image({art::bubble, {48, 123, 48, 123}})).height(191.4981);
  root.insertWithTag("_txt_sp", newRichText()).at(0, -72.75);
  return root;
}

/// One text, centred on the origin.
Prefab createSpComp() {
  Prefab root;
  root.insertWithTag("_txt_sp", newText({.color = color::body}));
  return root;
}

/// One value, which starts to the right of the origin.
Prefab createSpComp2() {
  Prefab root;
  root.insertWithTag("_txt_value", newText()).at(75.58, 0, Left);
  return root;
}

/// A player's request; the origin lies above the head.
Prefab createPopAskComp() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_img_good", newImage("assets/newImage/scene/dqFactory/other/imgGood.png")).at(80.24, 54.83, Top);
  root.insertWithTag("_g_head", newGroup()).at(0.9, 53.34);
  root.insertWithTag("_txt_name", newText()).at(62.46, 9.28, TopLeft);
  root.insertWithTag("_txt_info", newRichText({.width = 290.4909})).at(62.46, 32.61, TopLeft);
  root.insertWithTag("_txt_ask", newRichText({.width = 294.09})).at(62.46, 55.95, TopLeft);
  auto choice = root.insertWithTag("_g_cb", newGroup()).at(0, 134.5);
  choice.insertWithTag("imgStrip", newImage(art::plate)).at(441.54, 0, Right).width(465.9411);
  choice.insertWithTag("_cb_ask", newOverCheckBox("assets/newImage/common/button/btn13.png"))
      .at(249.54, 0)
      .sized(34, 34);
  choice.insertWithTag("_txt_tip", newText({.size = 20})).at(359.54, 0, Right);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createGridItem, createBossComp, createPlayerComp, createBelongComp, createNpcComp,
            createBoxComp, createTrapComp, createAskHelpBtn, createPopAttr, createSpComp, createSpComp2,
            createPopAskComp);
// The map, "full screen, 750 wide, laid out for 1334 high; the map scroll view is as high as the screen".
FABS_PLACE(screen.larger(edge::every,
                         "its clouds, up to 1496 wide, come in from past the sides, the top and the bottom"),
           createMapView);
// "The ask-help button of a cell" goes into an event's "ask place" `_g_ask`, "at the right of the panel's top edge".
FABS_PLACE(in("createNpcEvent", "_g_ask"), createAskHelpBtn);
// "On the cells stand small markers: the box entry, the heads of players and of the boss, the belonging marker,
// persons and objects, traps", each "centred on its own origin", and a cell's `_g_event` is the "place of the cell's
// marker". Which cell takes which marker is the controller's: a marker stands in the place of a cell, which itself
// waits centred on the map's top-left corner until the controller places it.
FABS_PLACE(in("createGridItem", "_g_info/_g_event")
               .centredOnOrigin()
               .larger(edge::left | edge::top, "with its cell, it waits centred on the map's top-left corner"),
           createBossComp, createPlayerComp, createBelongComp, createNpcComp, createBoxComp, createTrapComp);
// A speech bubble and a one-line text, each centred on its origin: "what the pieces ... are placed beside" is left
// open.
FABS_PLACE(popup, createPopAttr, createSpComp);
// "The cells made by `createGridItem`" go into the map screen's layer `_g_map`, "empty, at the origin" of the map's
// content, the screen's top-left corner as the map opens; "the step and origin of the grid within `_g_map`" are the
// controller's, which no design gives: a cell, as large as its art and centred on its origin, stands at the layer's
// origin until the controller places it.
FABS_PLACE(in("createMapView", "_g_map")
               .centredOnOrigin()
               .larger(edge::left | edge::top, "it waits centred on the map's top-left corner"),
           createGridItem);
// "A player's request card; its three texts form a left-aligned column whose left edge lies 62.46 right of the
// origin", and a one-text piece "anchored at its left-middle point 75.58 right of the origin": no holder or size is
// given for either.
FABS_PLACE(row, createPopAskComp, createSpComp2);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2
