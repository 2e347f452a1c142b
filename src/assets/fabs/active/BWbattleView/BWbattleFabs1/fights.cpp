// The servant-debate fights: the screen before a fight with its NPC cards, a duel, and the replay of two line-ups.
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

constexpr std::string_view kScene = "assets/newImage/scene/BWbattle/bg/bg2.jpg";

Owned newBloodBar() { return newHpBar(740); }

/// The dark strip behind a bar at the screen's edge.
Handle addEdgeShade(Handle parent, std::string_view tag, Num y) {
  // `y` is the strip's top edge, and a rotation turns about that edge's centre. An upper strip at
  // 0 covers 0 to 55; a lower one at 1341, turned by 180 degrees, reaches up to 1286, behind the
  // bar at 1314.
  return parent.insertWithTag(tag, newImage("assets/image/bg/bg125.png")).at(375, y, Top).sized(750, 55).alpha255(127);
}

void addOwnServant(Handle parent) {
  constexpr std::string_view kScoreIcon = "assets/newImage/scene/yamen/btn/1.png";
  // This group carries the shift for the screen's height, so its children keep plain numbers for a
  // 1334-high screen. Wrapping a child's y in `getRelativeOffsetY` too would apply the shift
  // twice.
  auto fight = parent.insertWithTag("_gFight", newGroup()).at(0, getRelativeOffsetY(0));
  fight.insertWithTag("_gFBody", newGroup()).at(375, 1100).scaled(1.2);
  addEdgeShade(fight, "img_bg3", 1341).rotated(180);

  auto score = fight.insertWithTag("gBtn", newGroup()).at(670, 1215);
  // Button and image share one picture and one point, so the image covers the button exactly; move
  // the group, not one of them.
  score.insertWithTag("_btnScore1", newTintButton(kScoreIcon));
  score.insertWithTag("_imgBtnTip", newImage(kScoreIcon));

  auto blood = fight.insertWithTag("gProgress", newGroup()).at(375, 1314);
  blood.insertWithTag("_imgProgress", newBloodBar()).setValue(50);
  blood.insertWithTag("_txtProgress", newStrokeText({.size = 22, .strokeColor = {47, 39, 39}}));
}

/// The defenders against the player's servant, full screen.
Prefab createPreFightView() {
  Prefab root;
  auto centre = root.insertWithTag("gCenter", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  // With its middle at 667 on a 1334-high screen, the 1623-high picture has 144.5 to spare above
  // and below, which taller screens use up.
  centre.insertWithTag("imgBg", newImage("assets/newImage/scene/yamen/bg/2.jpg")).sized(750, 1623);
  centre.insertWithTag("_imgCenterVS", newImage(tournament::kVsMark));

  auto band = root.insertWithTag("gDefend", newGroup()).at(375, 117);
  band.insertWithTag("imgNameBg", newImage("assets/newImage/common/image9/img14.png"));
  // Both texts are anchored at their outer ends, x 25 and 725 on the screen, so longer texts grow
  // towards each other.
  band.insertWithTag("_rtxtName", newBodyText()).at(-350, 0, Left);
  band.insertWithTag("_rtxtServantNum", newBodyText()).at(350, 0, Right);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);

  auto sides = root.insertWithTag("g_up", newGroup());
  sides.insertWithTag("_gServant", newGroup()).at(375, 280);
  ButtonOptions caption{.text = "button", .size = 26, .defaultColor = color::highlight};
  sides.insertWithTag("_btnOneKey", newTintButton("assets/newImage/scene/BWbattle/btn/btn3.png", caption)).at(650, 500);

  auto skip = sides.insertWithTag("gSkipAni", newGroup()).at(115, 500);
  skip.insertWithTag("img_85", newImage(tournament::kTextPlate)).scaled(0.64, 0.54);
  skip.insertWithTag("_checkSkip", newTickBox("over")).at(-70, 0);
  skip.insertWithTag("_txtSkip", newBodyText()).at(-42, 0, Left);
  addOwnServant(sides);
  return root;
}

/// NPC card, around its origin; all of it is one button.
Prefab createNpcItem1() {
  // Shared centre of the backing, window and frame. After the card's offset and scale it lies at
  // -107 + 93 * 1.16 = 0.88 and -117.5 + 120 * 1.16 = 21.7, a little below the root's origin.
  constexpr Point kMiddle{93, 120};
  Prefab root;
  auto card = root.insertWithTag("g_all", newGroup()).at(-107, -117.5).scaled(1.16);
  card.insertWithTag("_gImgBg", newGroup()).at(kMiddle);
  auto window = card.insertWithTag("mask1", cui::newGroup()).at(kMiddle);
  // The mask cuts only this group's children, so the frame is a sibling, inserted later to lie
  // over the cut edge.
  window.mask("assets/newImage/scene/waibangCome/other/mask1.jpg");
  window.insertWithTag("_gBody", newGroup()).at(0, 54.39).scaled(0.65);
  card.insertWithTag("img_5197", newImage("assets/newImage/scene/waibangCome/box/box7.png")).at(kMiddle);

  Face rest{"assets/newImage/scene/servant/image/btnBg.png", kButtonInsets, 187, 237};
  // Equal face sizes keep the card's extent the same when lit: 187 by 237, scaled by 1.16, gives
  // the 217 by 275 of the placement below.
  Face lit{"assets/newImage/scene/waibangCome/other/light_over.png", kButtonInsets, 187, 237};
  card.insertWithTag("_btnClick", newButton({rest, lit})).anchor(TopLeft);
  return root;
}

/// Side 1 is the enemy, side 2 the player. The plate's middle lies `plateDrop` below the name.
void addNameAndPlate(Handle parent, int side, double x, double y, double plateDrop) {
  // The plate goes in first so that the name lies over it. A name at (629, 263) with a drop of 25
  // puts the plate at (624, 288).
  auto plate = parent.insertWithTag(Joined("img_name", side), newImage("assets/image/bg/yamen/yamen_bg16.png"));
  plate.at(x - 5, y + plateDrop).scaled(0.7);
  parent.insertWithTag(Joined("_g_name", side), newGroup()).at(x, y).scaled(0.75);
}

// The side number ends the tags, so two calls under one parent need different sides to keep them
// distinct.
void addBlood(Handle parent, int side, Num y) {
  auto blood = parent.insertWithTag(Joined("gBlood", side), newGroup()).at(375, y);
  blood.insertWithTag(Joined("_progressBlood", side), newBloodBar()).setValue(50);
  StrokeTextOptions value{.text = "血量：7800", .color = color::name, .strokeColor = color::darkOutline};
  blood.insertWithTag(Joined("_txtCurBlood", side), newStrokeText(value));
}

void addSkipButton(Handle root) { root.insertWithTag("_btnSkip", newSkipButton()).at(711, getRelativeOffsetY(920)); }

/// A duel, full screen.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop(kScene));
  auto duel = root.insertWithTag("gMid", newGroup());
  duel.insertWithTag("_gEnemy", newGroup()).at(521, 428);
  addNameAndPlate(duel, 1, 629, 263, 25);
  addEdgeShade(duel, "img_bg2", 0);
  addBlood(duel, 1, 23.5);

  // The enemy is measured from the top edge and the player from the bottom, so a taller screen
  // widens the space between them: 614 at a height of 1334, 714 at 1434.
  duel.insertWithTag("_gServant", newGroup()).at(197, getRelativeOffsetY(1042));
  addNameAndPlate(duel, 2, 66, getRelativeOffsetY(896), 16);
  addEdgeShade(duel, "img_bg3", getRelativeOffsetY(1341)).rotated(180);
  addBlood(duel, 2, getRelativeOffsetY(1314));
  addSkipButton(root);
  return root;
}

// `y` is the strip's middle and `listY` the list's top relative to it. For the enemy, 90 and -36
// give a strip from 0 to 180 with heads from 54 to 174, clear of the bar at 23.5.
void addLineUp(Handle root, int side, Num y, Num listY) {
  auto strip = root.insertWithTag(Joined("g_serList", side), newGroup()).at(375, y);
  strip.insertWithTag("img_136", newPanel(750, 180)).alpha(0.8);
  strip.insertWithTag("img_135", newImage("assets/image/scene/battlefield/image/servantList.png")).sized(750, 179);
  // Six cells take 720 of the 750 width; a seventh would need 840.
  CusListOptions heads{
      .width = 750, .height = 120, .itemWidth = 120, .itemHeight = 120, .hAlign = 1, .lineGap = 0, .columnGap = 0};
  strip.insertWithTag(Joined("_cl_cusListView", side), newRowList(heads)).at(0, listY, Top);
}

/// A duel between two line-ups, full screen.
Prefab createLogFightView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop(kScene));
  // The figures have their own group so that the line-up strips can lie over them and still stay
  // under the names and bars of `gMid`.
  auto figures = root.insertWithTag("g_role", newGroup());
  figures.insertWithTag("_gEnemy", newGroup()).at(521, 458);
  figures.insertWithTag("_gServant", newGroup()).at(196, getRelativeOffsetY(879));
  addLineUp(root, 1, 90, -36);
  addLineUp(root, 2, getRelativeOffsetY(1244), -69);

  auto duel = root.insertWithTag("gMid", newGroup());
  addEdgeShade(duel, "img_bg2", 0);
  addEdgeShade(duel, "img_bg3", getRelativeOffsetY(1341)).rotated(180);
  addNameAndPlate(duel, 1, 629, 293, 25);
  addBlood(duel, 1, 23.5);
  addNameAndPlate(duel, 2, 66, getRelativeOffsetY(758), 16);
  addBlood(duel, 2, getRelativeOffsetY(1314));
  addSkipButton(root);
  return root;
}

}  // namespace

// Placements find views and groups by string: formations.cpp names `createLogFightView` and
// `g_serList1/_cl_cusListView1`, so a rename here must be repeated there.
FABS_MODULE(createPreFightView, createNpcItem1, createFightView, createLogFightView);
// The pre-fight, fight and log views each build a full screen.
FABS_PLACE(screen.larger(edge::bottom, "the dark strip behind the lower blood bar reaches 7 below the bottom edge"),
           createPreFightView, createFightView, createLogFightView);
// The NPC cards "go into the pre-fight view's `_gServant`", below the band, each covering about 217 by 275 around
// its origin, from "a plain group `g_all` at (−107, −117.5)"; "how many NPC cards `_gServant` receives and how they
// are spaced" is the controller's.
FABS_PLACE(in("createPreFightView", "g_up/_gServant").box(217, 275, 107, 117.5), createNpcItem1);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
