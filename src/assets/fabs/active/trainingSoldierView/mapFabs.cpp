// A troop battle: the road with its gates, the formations, and the screen that shows them.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::trainingSoldierView::mapFabs {
namespace {

/// A gate, centred on its origin.
Prefab createDoor() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  root.insertWithTag("_gImgEffect", newGroup()).at(0, -100.81).scaled(1.1);
  root.insertWithTag("_gEffectNum", newGroup()).at(0, -105.44).scaled(0.94);
  return root;
}

/// A piece of road with slots for two gates, about its origin.
Prefab createRoad() {
  constexpr Point kCentre{-0.0001, 57.9726};
  Prefab root;
  root.insertWithTag("_gImg", newGroup()).at(kCentre);
  auto gates = root.insertWithTag("gDoor", newGroup()).at(kCentre);
  gates.insertWithTag("_gDoor1", newGroup()).at(-180, 0).scaled(1.2);
  gates.insertWithTag("_gDoor2", newGroup()).at(180, 0).scaled(1.2);
  return root;
}

/// A row of soldiers. They are numbered from `first` in the middle, leftwards and then rightwards.
struct Rank {
  int first;
  double y;
  int count;
  double x[7];  ///< from left to right
  bool isRightFirst = false;
};

// In drawing order, from the top of the screen down.
constexpr Rank kOwnRanks[] = {
    {1, 0, 3, {-30, 0, 30}},
    {4, 30, 5, {-60, -30, 0, 30, 60}},
    {9, 60, 7, {-90, -60, -30, 0, 30, 60, 90}},
    {16, 90, 7, {-90, -60, -30, 0, 30, 60, 90}},
    {23, 120, 7, {-89.9999, -59.9999, -30, 0, 30, 60, 90}},
    {30, 150, 7, {-90.9459, -60.9459, -30.9461, -0.9462, 29.0538, 59.0548, 89.0549}},
    {37, 180, 7, {-89.5016, -59.5013, -29.5015, 0.4987, 30.4994, 60.5, 90.4995}},
    {44, 210, 7, {-90.0344, -60.0342, -30.0346, -0.0344, 29.9669, 59.9678, 89.9672}},
};
constexpr Rank kEnemyRanks[] = {
    {44, -100, 7, {-88.5185, -58.5182, -28.5188, 1.4823, 31.4821, 61.4822, 91.4811}},
    {37, -70, 7, {-89.2751, -59.275, -29.2756, 0.7255, 30.7253, 60.7255, 90.7243}},
    {30, -40, 7, {-90.2874, -60.2868, -30.288, -0.2878, 29.7116, 59.7119, 89.7103}},
    {23, -0.8363, 7, {-89.8783, -59.8777, -29.8787, 0.1212, 30.121, 60.1213, 90.1208}},
    {16, 30, 7, {-90, -60, -30, 0, 30, 60, 90}},
    {9, 60, 7, {-90, -60, -30, 0, 30, 60, 90}, true},
    {4, 90, 5, {-60, -30, 0, 30, 60}, true},
    {1, 120, 3, {-30, 0, 30}, true},
};

void addRank(Handle formation, const Rank& rank) {
  int middle = rank.count / 2;
  for (int i = 0; i < rank.count; ++i) {
    int column = rank.isRightFirst ? rank.count - 1 - i : i;
    int number = rank.first + (column <= middle ? middle - column : column);
    formation.insertWithTag(Joined("g", number), newGroup()).at(rank.x[column], rank.y);
  }
}

/// Fifty places for either side's soldiers; the origin is the middle of the own side's leading row.
Prefab createPeople() {
  Prefab root;
  root.insertWithTag("_gEffect", newGroup()).at(0, 69);
  auto own = root.insertWithTag("_gMyRole", newGroup()).scaled(1.15);
  for (const Rank& rank : kOwnRanks) addRank(own, rank);
  auto enemy = root.insertWithTag("_gEnemyRole", newGroup()).at(0, -15).scaled(1.2).hidden();
  for (const Rank& rank : kEnemyRanks) addRank(enemy, rank);
  enemy.child("g29").at(90.1208, -0.84);

  auto count = root.insertWithTag("_gNum", newGroup()).at(-0.7921, -72.07);
  count.insertWithTag("_gImgTip", newGroup()).at(0, -31.3097);
  count.insertWithTag("_txtNum", newText({"999", 26})).at(0, -36.3096);
  return root;
}

/// A fighter's head, name, server and soldiers, centred on its origin.
Prefab createHeadInfoFab() {
  constexpr double kTextX = -79.0226;
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  root.insertWithTag("_gHead", newGroup()).at(-148.1869, -0.0001);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_rtxtName", newRichText({.size = 20})).at(kTextX, -32.06, Left);
  info.insertWithTag("_rtxtArea", newRichText({.size = 20})).at(kTextX, 4.0475, Left);
  info.insertWithTag("_rtxtSoldierNum", newRichText({.size = 20})).at(kTextX, 32, Left);
  return root;
}

/// One side's battle, in screen coordinates.
Prefab createMapView() {
  Prefab root;
  root.insertWithTag("_gRoad", newGroup()).at(0.5 * W(), -200);
  root.insertWithTag("_gPeople", newGroup()).at(0.5133 * W(), 1034);
  root.insertWithTag("_gBattleUI", newGroup()).at(384.9753, 1034);
  root.insertWithTag("_btnSkip", newTintButton("assets/newImage/common/button/btn16.png")).at(653.1006, 0.5 * H());
  auto countdown = root.insertWithTag("_gCountDown", newGroup()).at(375, 101.11);
  countdown.insertWithTag("imgBg", newImage("assets/newImage/common/other/rank4.png"))
      .at(10, 0)
      .scaled(1.97)
      .alpha255(155);
  countdown.insertWithTag("_txtCountDown", newText({"999", 40}));
  return root;
}

/// The player's battle, full screen, with the enemy's in miniature at the upper left.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gMyMap", newGroup());
  root.insertWithTag("_imgTouch", newTouchArea(750, 600)).at(W(), getRelativeOffsetY(1034), Right);
  root.insertWithTag("_gTitle", common::topView2::createTopView()).at(0.5 * W(), 44.71997);

  auto miniature = root.insertWithTag("_gSmallMap", newGroup()).at(119.9374, 199.8708);
  miniature.insertWithTag("imgBg", newImage("assets/newImage/scene/trainingSoldier/other/img1.png"))
      .at(-89.6751, -129.4969, TopLeft)
      .sized(180.5336, 259.7614);
  auto window = miniature.insertWithTag("enemyContainer", newContainer(158.7189, 237.8277)).at(0.59, 0.23);
  window.insertWithTag("_gEnemyMap", newGroup()).at(-79.35945, -158.9162).scaled(0.22);
  miniature.insertWithTag("_imgTitleBg", newImage("assets/newImage/scene/trainingSoldier/other/img6.png"))
      .at(1.4028, -122.118, Top)
      .width(169.3449);
  miniature
      .insertWithTag(
          "imgFrame",
          newSprite9Image({"assets/newImage/scene/trainingSoldier/other/img4.png", {90, 68, 90, 68}, 158.6, 237.5}))
      .at(-79, -118.2496, TopLeft);
  miniature.insertWithTag("imgTitle", newImage("assets/newImage/scene/trainingSoldier/cn/cnTip1.png"))
      .at(2.1316, -103.62)
      .scaled(0.94);
  miniature.insertWithTag("imgIcon", newImage("assets/newImage/scene/trainingSoldier/btn/btn6.png"))
      .at(57.3265, -98.33);
  return root;
}

}  // namespace

FABS_MODULE(createDoor, createRoad, createPeople, createHeadInfoFab, createMapView, createMainView);
// "The head information card, laid out around its origin"; no holder is named for it.
FABS_PLACE(row.centredOnOrigin(), createHeadInfoFab);
// The battle screen, laid out on the design canvas from its top-left corner.
FABS_PLACE(screen, createMainView);
// The controller "puts a map view built by `createMapView` into `_gMyMap`", "the empty group ... on the origin", the
// map view being "laid out on the design canvas from its top-left corner".
FABS_PLACE(in("createMainView", "_gMyMap").at(0, 0), createMapView);
// "Each tree is laid out around its own origin; the battle map view offers the groups `_gRoad` and `_gPeople` for the
// road and the formation", and the gate slots `_gDoor1` and `_gDoor2` "receive gates built by `createDoor`"; no point
// in a holder is given.
FABS_PLACE(in("createMapView", "_gRoad").centredOnOrigin(), createRoad);
FABS_PLACE(in("createRoad", "gDoor/_gDoor1").centredOnOrigin(), createDoor);
FABS_PLACE(in("createMapView", "_gPeople").centredOnOrigin(), createPeople);
}  // namespace assets::fabs::active::trainingSoldierView::mapFabs
