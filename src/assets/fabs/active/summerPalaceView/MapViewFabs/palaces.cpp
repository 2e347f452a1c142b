// The summer palace's map, a palace's details and its exploration.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"

namespace assets::fabs::active::summerPalaceView::MapViewFabs {
namespace {

namespace palace = families::palace;

/// The three palaces, full screen. Its layers are laid out on the design canvas.
Prefab createMapView() {
  constexpr struct { double x, y; } kPalaces[] = {{373.28, 1053.33}, {385.5, 639.7}, {374.93, 261.18}};
  Prefab root;
  auto map = root.insertWithTag("_gMap", newGroup()).at(375, 0.5 * H());
  map.insertWithTag("imgMap", newImage("assets/newImage/scene/summerPalace/bg/bg4.jpg")).sized(750, 1624);
  for (auto tag : {"_gTouch", "_gPlayer", "_gMapName", "_gRed"}) map.insertWithTag(tag, newGroup()).at(-375, -667);

  int number = 0;
  for (const auto& [x, y] : kPalaces) {
    auto building = map.child("_gTouch").insertWithTag(Joined("g", ++number), newGroup()).at(x, y);
    building.insertWithTag("gTip", newGroup());
    const Joined outline("assets/newImage/scene/summerPalace/other/img_rect", number, ".png");
    building.insertWithTag("btnPalace", newButton({{outline, kButtonInsets}, {outline, kButtonInsets}}));

    auto name = map.child("_gMapName").insertWithTag(Joined("g", number), newGroup()).at(230, y - 110);
    name.insertWithTag("img", newImage("assets/newImage/scene/dqFactory/house/houseBg.png"));
    name.insertWithTag("txt", newText()).at(-60, 0, Left);
    map.child("_gRed").insertWithTag(Joined("imgRed", number), newImage(art::redCount)).at(310, y - 132);
  }
  root.insertWithTag("_objTitle", common::topView2::createTopView()).at(375, 44);
  return root;
}

/// A player on the map, over a name on the origin.
Prefab createHeadItem() {
  Prefab root;
  root.insertWithTag("_gObjHead", newGroup()).at(0, -65).scaled(0.8);
  auto name = root.insertWithTag("gName", newGroup());
  name.insertWithTag("_imgNameBg", newImage(art::plate)).sized(210, 37);
  name.insertWithTag("_txtName", newText({.text = "PlayerName", .size = 22}));
  return root;
}

void addUnlocking(Handle root) {
  auto conditions = root.insertWithTag("gCondition", newGroup()).at(0, -100);
  conditions.insertWithTag("imgHeadingBg", newImage(art::headingPlate));
  conditions.insertWithTag("_txtCondition", newText({.size = 26}));
  conditions.insertWithTag("_txtConditionTip", newText({.size = 30, .width = 473, .align = "center"})).at(0, 160);
  conditions.insertWithTag("_gConditionItem", newGroup()).at(0, 90);

  auto retreat = root.insertWithTag("_gRetreat", newGroup()).at(0, 60);
  retreat.insertWithTag("_rtxtRetreat1", newRichText({.size = 26})).at(0, -90);
  retreat.insertWithTag("_rtxtRetreat2", newRichText({.size = 26})).at(0, -50);
  retreat.insertWithTag("_btnRetreat", newTintButton("assets/newImage/scene/summerPalace/button/btn19.png")).at(0, 70);
  root.insertWithTag("_imgOr", newImage("assets/newImage/scene/summerPalace/tip/cn_tip10.png")).at(-270, 60);
}

/// One palace: how it is unlocked and what lurks in it; centred on its origin.
Prefab createPalaceDetailView() {
  Prefab root;
  root.insertWithTag("_box", common::commonBox1166::createCommonBox946()).at(0, -540);
  root.insertWithTag("_gImgPalace", newGroup()).at(0, -370);
  auto info = root.insertWithTag("gPalaceInfo", newGroup()).at(0, -190);
  info.insertWithTag("imgBg", newPanel(656, 101));
  info.insertWithTag("_txtPalaceInfo", newText({.text = "PalaceInfo\n", .width = 632})).at(-316, -40, TopLeft);
  root.insertWithTag("imgContentBg",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 657, 606}))
      .at(0, -132, Top);
  addUnlocking(root);

  auto monsters = root.insertWithTag("gMonster", newGroup()).at(0, 235);
  monsters.insertWithTag("imgLine", newImage("assets/newImage/common/line/line4.png")).at(0, -32).width(640);
  monsters.insertWithTag("imgHeadingBg", newImage(art::headingPlate));
  monsters.insertWithTag("_txtMonster", newText({.size = 26}));
  monsters.insertWithTag("_gMonsterItem", newGroup()).at(0, 130);
  root.insertWithTag("_btnDetail", common::newBtn_yellow::createBtn()).at(0, 528);
  root.insertWithTag("_txtDownTip", newText({.size = 22})).at(345, 610, Right);
  return root;
}

/// A condition for unlocking, centred on its origin.
Prefab createUnlockItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img28.png", {44, 29, 44, 29}, 630}));
  root.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(-278, 0);
  root.insertWithTag("_txtIndex", newText({.text = "1", .size = 30})).at(-278, 0);
  root.insertWithTag("_imgHeadBg", newImage("assets/newImage/scene/summerPalace/image9/img6.png"))
      .at(-180, 0)
      .scaled(0.86);
  root.insertWithTag("_gImgItem", newGroup()).at(-180, 0).scaled(0.75);
  root.insertWithTag("_rtxtInfo", newRichText({.width = 271})).at(-105, 0, Left);
  root.insertWithTag("_btnNext", common::newBtn_yellow::createBtn()).at(240, 0).scaled(0.8185);
  root.insertWithTag("_btnExplore", common::newBtn_red::createBtn()).at(240, 0).scaled(0.8185);
  return root;
}

/// A monster, centred on its origin.
Prefab createMonsterItem() {
  Prefab root = palace::monsterCard();
  root.insertWithTag("_imgBossMark", newImage("assets/newImage/scene/summerPalace/tip/cn_tip1.png")).at(0, -70);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("imgHpBg", newImage("assets/newImage/scene/summerPalace/image9/img2.png")).at(0, 73).width(185);
  info.insertWithTag("imgNameBg",
                     newSprite9Image({"assets/newImage/scene/summerPalace/image9/img5.png", {10, 30, 10, 30}}))
      .at(0, 42);
  info.insertWithTag("_txtName", newText({"name"})).at(0, 42);
  info.insertWithTag("_txtHp", newText({.text = "hp：9999", .size = 22, .color = color::green})).at(0, 73);
  return root;
}

void addConditionBox(Handle zone) {
  constexpr std::string_view kButton = "assets/newImage/scene/summerPalace/button/btn18.png";
  auto box = zone.insertWithTag("gCondition", newGroup()).at(262, 290);
  auto buttons = box.insertWithTag("_gImgCondition", newGroup());
  buttons.insertWithTag("_btnMap", newTintButton(kButton));
  buttons.insertWithTag("_btnRetreat", newTintButton(kButton));
  box.insertWithTag("_imgConditionBg", newTextPlate(207, 88)).at(0, 52, Top);
  for (int line = 1; line <= 3; ++line)
    box.insertWithTag(Joined("_rtxtConditiont", line), newRichText({.size = 22})).at(0, 42 + 27 * line);
  box.insertWithTag("_imgOr", newImage("assets/newImage/scene/summerPalace/tip/cn_tip9.png")).at(-104, 110);
}

/// Exploring a palace, full screen; the event of the moment goes into `_gEvent`.
Prefab createPalaceView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gBgRole", newGroup()).at(375, getRelativeOffsetY(0.5 * H()));
  auto foot = root.insertWithTag("_gMainBotton", newGroup()).at(375, getRelativeOffsetY(1334));
  foot.insertWithTag("imgRole", newImage("assets/newImage/scene/summerPalace/other/role.png"))
      .anchor(Bottom)
      .sized(750, 419);
  palace::addStaminaPanel(foot.insertWithTag("_gBottom", newGroup()).at(0, -225),
                          "assets/newImage/scene/summerPalace/button/btn8.png");
  root.insertWithTag("_gEvent", newGroup()).at(375, 634);

  auto zone = root.insertWithTag("_gMainUp", newGroup()).at(375, 110);
  zone.insertWithTag("_gTopMsg", newGroup()).at(0, -22);
  palace::addNpcStrip(zone, art::plate);
  zone.insertWithTag("imgMeetBg", newImage("assets/newImage/common/image9/img28.png"))
      .at(-375, 260, Left)
      .sized(300, 40);
  zone.insertWithTag("_rtxtMeet", newRichText()).at(-360, 260, Left);
  addConditionBox(zone);
  palace::addTitleLayers(root);
  palace::addHpBar(root.insertWithTag("_gBlood", newGroup()).at(375, getRelativeOffsetY(1269)), 740, "血量：7800");
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createHeadItem, createPalaceDetailView, createUnlockItem, createMonsterItem,
            createPalaceView);
// The palace map, "a full-screen map": `_gMap` "centred on the screen (`0.5 * _H`)", the top bar "at the top".
FABS_PLACE(screen, createMapView);
// The palace exploration, "a full-screen page with no frame and no dimming layer, shown at the screen's origin".
FABS_PLACE(screen, createPalaceView);
// The palace detail's frame is inserted so that the popup is roughly centred on its origin.
FABS_PLACE(popup, createPalaceDetailView);
// `_gMonsterItem` "holds the monster cards", each "a card centred on its origin", and `_gConditionItem`, "under the
// heading", "holds the unlock rows", each "a row centred on its origin"; where the controller sets each is not given.
FABS_PLACE(in("createPalaceDetailView", "gMonster/_gMonsterItem").centredOnOrigin(), createMonsterItem);
FABS_PLACE(in("createPalaceDetailView", "gCondition/_gConditionItem").box(630, 0).centredOnOrigin(), createUnlockItem);
// The controller inserts one head marker per player into the map's `_gPlayer`, whose origin is the design canvas's
// top-left corner, "at the design-canvas position where it is to stand (a palace's position from the table puts it
// on that palace)": shown on palace 1, at (373.28, 1053.33).
FABS_PLACE(in("createMapView", "_gMap/_gPlayer").at(373.28, 1053.33), createHeadItem);
}  // namespace assets::fabs::active::summerPalaceView::MapViewFabs
