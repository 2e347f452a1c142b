// Exploring a city of the museum escort, and what a team meets there. The panels go into the event area.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"
#include "ui/placement.hpp"

namespace assets::fabs::active::buildMuseumView::otherViewFabs {
namespace {

namespace palace = families::palace;

// The same picture is used in two ways: the player and passer-by panels stretch it whole, while
// the monster and appraisal panels cut it into nine slices that keep its corners.
constexpr std::string_view kInfoArt = "assets/newImage/common/image9/img50.png";
constexpr std::string_view kBattleButton = "assets/newImage/scene/buildMuseum/button/btn_battle.png";
constexpr std::string_view kLeftStamp = "assets/newImage/common/tip/cn_tip_yilikai.png";

/// The city, full screen.
Prefab createPalaceView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  // Each insertion returns the new child, so `stamina` ends up as the inner `_gBottom`, 359 above
  // the outer group, and not as `_gMainBotton`.
  auto stamina = root.insertWithTag("_gMainBotton", newGroup())
                     .at(375, getRelativeOffsetY(1334))
                     .insertWithTag("_gBottom", newGroup())
                     .at(0, -359);
  palace::addStaminaPanel(stamina, "assets/newImage/scene/buildMuseum/button/btn_baifang.png");
  // The button is looked up by tag, so this must follow `addStaminaPanel`, which creates it.
  stamina.child("_btnAddTiLi").scaled(0.86);
  // This point is the origin of the event panels: an action button at 425 in a panel lands at 985
  // on the screen.
  root.insertWithTag("_gEvent", newGroup()).at(375, 560);
  // No line here inserts `_npcScrollView` directly; it comes from the palace helpers, and the
  // monster card's placement below finds it by that tag.
  palace::addNpcStrip(root.insertWithTag("_gMainUp", newGroup()).at(375, 75), art::shade, color::green);
  palace::addTitleLayers(root);
  root.insertWithTag("_gTeam", newGroup()).at(375, getRelativeOffsetY(1334 - 224.55));
  return root;
}

/// A monster of the city, centred on its origin.
Prefab createMonsterItem() {
  constexpr TextOptions kValue{.text = "hp：9999", .size = 20, .color = color::green};
  Prefab root = palace::monsterCard();
  // The group stays at the card's origin, so these heights are the card's own. The 50-high
  // background covers 38 to 88, and the two value lines lie 12 above and 12 below its centre at
  // 63.
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/summerPalace/image9/img2.png", {10, 30, 10, 30}, 185, 50}))
      .at(0, 63);
  info.insertWithTag("_imgBg2",
                     newSprite9Image({"assets/newImage/scene/summerPalace/image9/img5.png", {10, 30, 10, 30}}))
      .at(0, 24);
  info.insertWithTag("_txtName", newText({.text = "name", .size = 22})).at(0, 24);
  info.insertWithTag("_txt1", newText(kValue)).at(0, 51);
  info.insertWithTag("_txt2", newText(kValue)).at(0, 75);
  return root;
}

// The bubble covers 80 to 350 across and -210 to -90 down. A text width of 220 leaves 25 at each
// side and 229 leaves about 20; the tag varies because the appraisal panel looks its text up under
// another one.
void addSpeech(Handle root, std::string_view tag = "_rtxtTalk", Num width = 220) {
  auto speech = root.insertWithTag("_gChat", newGroup()).at(215, -150);
  speech.insertWithTag("imgBubble", newImage(art::bubble)).sized(270, 120);
  speech.insertWithTag(tag, newRichText({.size = 20, .width = width})).at(0, -10);
}

// Takes over the background it is given and sizes it to 705 by 220, whatever its own size, so
// callers can pass a plain or a sliced picture. The returned group is the frame for further lines:
// its y 0 is the panel's upper edge, 130 below the event's origin.
Handle addNamedPanel(Handle root, Owned&& background) {
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 130);
  // A named rvalue reference is an lvalue, so the move is needed to hand the background on; it
  // must not be used after this line.
  info.insertWithTag("imgBg", std::move(background)).anchor(Top).sized(705, 220);
  // Centred on the panel's upper edge, the 40-high name plate stands half above it and half over
  // it.
  info.insertWithTag("imgNameBg",
                     newSprite9Image({"assets/newImage/common/image9/img51.png", {10, 60, 10, 60}, 300, 40}));
  info.insertWithTag("_txtName", newText({.text = "PlayerName", .color = color::highlight}));
  return info;
}

// The tag is the same whatever the picture shows, so fighting, answering a passer-by and checking
// a relic are all reached through `_btnAttack`. At 425 the button clears the named panel, which
// ends at 350.
void addActionButton(Handle root, std::string_view path) {
  root.insertWithTag("_btnAttack", newButton({.default_ = path})).at(0, 425);
}

/// Another player's team.
Prefab createPlayerEventView() {
  Prefab root;
  palace::addPlayerPortrait(root, "_gMask");
  auto info = addNamedPanel(root, newImage(kInfoArt));
  info.insertWithTag("_rtxtPower", newRichText()).at(-270, 48, Left);
  info.insertWithTag("_rtxtRelicNum", newRichText()).at(-270, 84, Left);
  info.insertWithTag("_rtxtAllianceName", newRichText()).at(40, 48, Left);
  info.insertWithTag("_rtxtRank", newRichText()).at(40, 84, Left);
  info.insertWithTag("_rtxtLeaveTime", newRichText({.size = 22, .color = color::warning})).at(0, 122);
  // The stamp starts visible, so code showing a team that is still here has to hide it.
  info.insertWithTag("_imgLeave", newImage(kLeftStamp)).at(0, 178);
  addActionButton(root, kBattleButton);
  addSpeech(root);
  return root;
}

/// A monster.
Prefab createMonsterEventView() {
  Prefab root;
  // The figure's group is empty and goes in first, so that whatever is put there stays behind the
  // speech bubble and the panel.
  root.insertWithTag("_gImgNpc", newGroup());
  addSpeech(root);
  auto info = addNamedPanel(root, newSprite9Image({kInfoArt, {14, 86, 14, 86}}));
  info.insertWithTag("_rtxtPower", newRichText()).at(-150, 48);
  info.insertWithTag("_rtxtSx", newRichText()).at(150, 48);
  info.insertWithTag("_gServant", newGroup()).at(0, 140);
  addActionButton(root, kBattleButton);
  return root;
}

/// A passer-by.
Prefab createRandomEventView() {
  Prefab root;
  palace::addPasserBy(root);
  root.insertWithTag("imgTalkBg", newImage(kInfoArt)).at(0, 260).sized(705, 130);
  // The fixed width wraps a long speech within the 705-wide panel, and the centred alignment keeps
  // short last lines in the middle.
  root.insertWithTag("_txtTalk", newText({.text = "NpcName", .size = 26, .width = 506, .align = "center"})).at(0, 260);
  addActionButton(root, "assets/newImage/scene/summerPalace/button/btn17.png");
  return root;
}

/// An appraiser who offers to look at a relic.
Prefab createAppraisalEventView() {
  constexpr TextOptions kLabel{.text = "NpcName", .size = 20};
  Prefab root;
  // Unlike the monster's group of the same tag, this one already holds its picture.
  root.insertWithTag("_gImgNpc", newGroup())
      .insertWithTag("img_56", newImage("assets/newImage/scene/buildMuseum/image/img14.png"));
  addSpeech(root, "_txtTalk", 229);
  root.insertWithTag("_imgBg", newSprite9Image({kInfoArt, {14, 86, 14, 86}, 705, 150})).at(0, 265);
  root.insertWithTag("_imgRelic", newImage("assets/newImage/scene/buildMuseum/image/img7.png"))
      .at(-225, 282)
      .scaled(0.65);
  root.insertWithTag("_imgBg2", newImage(art::pagePanel)).at(80, 282).sized(425, 90);
  // View and backing share a centre; 419 by 81 inside 425 by 90 keeps the scrolled text off the
  // border.
  root.insertWithTag("_scrollView", newCusScrollView({419, 81})).at(80, 282);
  // The plate's tag raises the number and the label's tag reuses it, so the plate must come first
  // in the loop. The passes give `imgTipBg1` with `_txtTip1` at -290 and -280, then `imgTipBg2`
  // with `_txtTip2` at -132 and -122. The first 150-wide plate ends at -140, 8 short of the
  // second.
  int number = 0;
  for (int x : {-290, -132}) {
    root.insertWithTag(Joined("imgTipBg", ++number),
                       newSprite9Image({"assets/newImage/scene/deadRising/bg/img13.png", {5, 40, 5, 40}, 150, 30}))
        .at(x, 214, Left);
    root.insertWithTag(Joined("_txtTip", number), newText(kLabel)).at(x + 10, 214, Left);
  }
  addActionButton(root, "assets/newImage/scene/buildMuseum/button/btn_check.png");

  // The cost line lies below the action button at 425, with the coin at the centre of its plate
  // and the two texts 55 to either side.
  auto cost = root.insertWithTag("gCost", newGroup()).at(0, 510);
  cost.insertWithTag("imgBg", newImage(art::plate)).sized(220, 34);
  cost.insertWithTag("_txtCostTip", newText({.text = "XXX:", .size = 20})).at(-55, 0);
  cost.insertWithTag("_imgGold", newImage(art::gold));
  cost.insertWithTag("_txtCostValue", newText({.text = "xxxx", .size = 20})).at(55, 0);
  // This mark is 27 left of and 27 above the relic's centre, at the same scale. It is inserted
  // last so that it covers the relic's corner; move the two together.
  root.insertWithTag("_imgRelic_0", newImage("assets/newImage/common/other/cn_img_bd.png")).at(-252, 255).scaled(0.65);
  return root;
}

/// A frame for a picture centred on the origin, on a panel that begins just above it.
Prefab framedPicture(Num panelHeight) {
  // The picture frame spans -118 to 118, and the panel starts at -136, 18 above it. The panel's
  // height sets how much room is left below: 471 ends at 335, while 273 ends at 137, just under
  // the frame.
  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/common/image9/img30.png", {8, 45, 8, 51}, 638, panelHeight}))
      .at(0, -136, Top);
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/newImage/common/image9/img55.png", {20, 20, 20, 20}, 600, 236}));
  return root;
}

/// The team is leaving the city.
Prefab createLeaveEventView() {
  Prefab root = framedPicture(471);
  root.insertWithTag("_gImgCity", newGroup());
  root.insertWithTag("_gAnim", newGroup());
  // Three text lines follow the frame 35 apart, at 147, 182 and 217, with the button at 285 still
  // inside the panel's end at 335.
  root.insertWithTag("_txtName", newText({.text = "txt1", .size = 22})).at(0, 182);
  // Anchored by its left edge, this text grows to the right when it changes and does not shift its
  // start beside the name.
  root.insertWithTag("_txtDot", newText({.text = "txt1", .size = 22})).at(110, 182, Left);
  root.insertWithTag("_txtInfo", newText({.text = "txt2", .size = 22})).at(0, 147);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(0, 285);
  // The stamp hangs from the name's line, over the texts and button inserted before it. The time
  // is inserted after it and so stays readable on top.
  root.insertWithTag("_imgLeave", newImage(kLeftStamp)).at(0, 182, Top);
  root.insertWithTag("_rtxtTime", newRichText({.size = 20})).at(0, 217);
  return root;
}

/// The team is on its way.
Prefab createExploreView() {
  Prefab root = framedPicture(273);
  root.insertWithTag("_gImg", newGroup());
  // The scale is on the group, so any figure put into it is shrunk to 0.79 without a scale of its
  // own.
  root.insertWithTag("_gRole", newGroup()).scaled(0.79);
  root.insertWithTag("img_3995", newImage("assets/newImage/scene/buildMuseum/tip/cn_tip_baifan.png")).at(-20, -136);
  // The dots are tagged `img1` to `img3` and fall at 75, 98.5 and 122, in line to the right of the
  // caption on the panel's upper edge.
  auto dots = root.insertWithTag("_gDot", newGroup()).at(75, -125);
  for (int dot = 0; dot < 3; ++dot)
    dots.insertWithTag(Joined("img", dot + 1), newImage("assets/newImage/scene/buildMuseum/image/img13.png"))
        .at(23.5 * dot, 0);
  return root;
}

}  // namespace

FABS_MODULE(createPalaceView, createMonsterItem, createPlayerEventView, createMonsterEventView, createRandomEventView,
            createAppraisalEventView, createLeaveEventView, createExploreView);
// `_gEvent`, the event area, lies "at a fixed point in the middle of the screen; the current event panel is placed
// here".
FABS_PLACE(in("createPalaceView", "_gEvent").at(0, 0), createPlayerEventView, createMonsterEventView,
           createRandomEventView, createAppraisalEventView, createLeaveEventView);
// The palace exploration view, "a full-screen page without a background image of its own, shown at the screen's
// origin".
FABS_PLACE(screen, createPalaceView);
// The exploration banner's panel, 638 x 273, lies about its origin.
FABS_PLACE(popup, createExploreView);
// `_npcScrollView` "holds the monster cards (`createMonsterItem`)", each a card at its art's natural size with "a touch
// area 185 by 176 over it"; where its origin stands in it is not given.
FABS_PLACE(in("createPalaceView", "_npcScrollView"), createMonsterItem);
}  // namespace assets::fabs::active::buildMuseumView::otherViewFabs
