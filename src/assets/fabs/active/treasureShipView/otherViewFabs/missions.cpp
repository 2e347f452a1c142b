// The treasure ship's missions, previews and guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/missionCard.hpp"

namespace assets::fabs::active::treasureShipView::otherViewFabs {
namespace {

/// The strip of experience tiles, in screen coordinates from its top edge. `_btnOpen` waits beyond the right edge
/// until the strip is folded away.
Prefab createMissionView() {
  Prefab root;
  Sprite9Options band{"assets/newImage/scene/treasureShip/image/image7.png", {43, 13, 43, 13}, 735};
  root.insertWithTag("imgBg", newSprite9Image(band)).at(755.0376, 0, TopRight);
  root.insertWithTag("_CusListView_4", newRowList({.width = 553, .height = 132, .vAlign = 1, .leftPadding = 5}))
      .at(579.9996, -1.0644, TopRight);
  root.insertWithTag("_btnShou", newTintButton("assets/newImage/scene/treasureShip/btn/btnShou.png"))
      .at(724.9803, 64.4385);
  root.insertWithTag("_btnOpen", newTintButton("assets/newImage/scene/treasureShip/btn/btnOpen.png"))
      .at(782.684, 64.4385);
  root.insertWithTag("_btnMission", newTintButton("assets/newImage/scene/treasureShip/btn/btn1.png"))
      .at(640.6284, 63.6772);
  root.insertWithTag("_bmMission", newGroup()).at(649.5156, 96.4528);
  root.insertWithTag("_imgRedMission", newImage(art::redDot)).at(684.0605, 27.8545);
  return root;
}

/// An experience tile; the origin is its top-left corner.
Prefab createMissionItem1() {
  constexpr ProgressOptions kBar{
      .sBgPath = art::barTrack, .sProgressPath = "assets/newImage/common/progress/16.png", .iBgWidth = 100};
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(65.0016, 48.3367).scaled(0.9);
  root.insertWithTag("_imgGet", newImage(families::kReceivedStamp)).at(64.5565, 45.0051).scaled(0.7);
  auto progress = root.insertWithTag("gProgress", newGroup()).at(64.3488, 106.0469);
  progress.insertWithTag("_pbExp", newProgress(kBar)).at(0, 0.0012).scaled(1, 0.7).setValue(50);
  progress.insertWithTag("_txtExp", newStrokeText({.size = 20, .color = color::paleBlue}));
  return root;
}

/// The list of missions; the origin is the title plate.
Prefab createMissionList() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("img_556", newPanel(668, 988)).at(0, 60, Top);
  root.insertWithTag("_CusListView_5", families::newMissionList(980)).at(0, 64, Top);
  return root;
}

/// A mission card; the origin is its top-left corner.
Prefab createMissionItem2() {
  return families::missionCard({.bottomInset = 40,
                                .iconFrameSize = 105,
                                .iconFrame = {87.254, 90.217},
                                .textX = 165.0437,
                                .progress = {40.1246, 198.5721},
                                .band = {24.824, 237.3178},
                                .label = {40.1246, 235.5358},
                                .claim = {550.8333, 221.8512}});
}

/// The preview of the missions' awards; the origin is the title plate.
Prefab createAwardPreview() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  families::addAwardSteps(root);
  return root;
}

/// A row of that preview; the origin is its top-left corner.
Prefab createMissionItem3() { return families::awardStepRow(); }

void addLabel(Handle parent, int number, Point strip, Point text) {
  parent.insertWithTag(Joined("imgTipBg", number), newImage(families::kRewardBand)).at(strip, Left).sized(250, 35);
  parent.insertWithTag(Joined("_txtTip", number), newText({.color = {225, 218, 205}})).at(text, Left);
}

/// A titled row of awards over a score; the origin is its top centre.
Prefab createPreviewItem() {
  Prefab root;
  Sprite9Options panel{"assets/newImage/scene/slotsMaster/image/image5.png", {30, 30, 30, 30}, 687.6031, 277.7271};
  root.insertWithTag("_imgBg", newSprite9Image(panel)).at(-0.0001, 0, Top);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/newMultiActive/image/4.png")).at(0.0003, 31.8073);
  auto title = root.insertWithTag("_gRank", newGroup()).at(-0.0005, 26.012);
  title
      .insertWithTag("_txtTitle",
                     newStrokeText({.size = 26, .color = {255, 218, 171}, .strokeColor = color::blackOutline}))
      .at(-0.0001, 5);
  addLabel(root, 2, {-306.2791, 79.0685}, {-289.3315, 78.0692});
  root.insertWithTag("_gAward2", newGroup()).at(0, 93.9256);

  auto score = root.insertWithTag("_gScore", newGroup());
  addLabel(score, 1, {-306.2784, 249.6748}, {-289.3309, 248.6746});
  Sprite9Options box{"assets/newImage/common/image9/img3.png", {19, 50, 19, 50}, 584, 66};
  score.insertWithTag("imgTextBg", newSprite9Image(box)).at(6.3378, 278.2437, Top).alpha255(127);
  score.insertWithTag("_txtTip3", newText({.color = color::body})).at(0.0004, 311.9553);
  return root;
}

/// The guide's pictures, in screen coordinates.
Prefab createGuideView() {
  Prefab root;
  root.insertWithTag("_imgObj1", newImage("assets/newImage/scene/treasureShip/type/iconT/17.png", 89.4226, 198.0437));
  root.insertWithTag("_imgObj2", newImage("assets/newImage/scene/treasureShip/type/icon_ship/17.png"))
      .at(310.8748, 530.7587);
  root.insertWithTag("_imgCircle", newImage("assets/image/bg/bg96.png", 617.0349, 803.512));
  root.insertWithTag("_imgArrow1", newImage("assets/newImage/scene/treasureShip/image/img79.png", 90.5958, 632.5429));
  root.insertWithTag("_imgArrow2",
                     newImage("assets/newImage/scene/treasureShip/image/image14.png", 435.8604, 805.7388));
  return root;
}

}  // namespace

FABS_MODULE(createMissionView, createMissionItem1, createMissionList, createMissionItem2, createAwardPreview,
            createMissionItem3, createPreviewItem, createGuideView);
// The guide overlay: "five images at canvas positions, with no dimming layer and no text".
FABS_PLACE(screen, createGuideView);
// "The preview row", "centred on x 0 and laid out from its top edge at y 0" on its frame, "687.6031 by 277.7271,
// anchored at its top centre"; no list is named for it.
FABS_PLACE(row.box(687.6031, 277.7271, 343.80155, 0), createPreviewItem);
// Both popups stand in the 1166-high shared frame at their origin.
FABS_PLACE(centred, createAwardPreview, createMissionList);
// "The empty `_gMission` groups of the voyage screen ... and of the treasure-ship team map ... take it", the strip
// "which the controller positions", "laid out from its top edge at y 0". How far down the screen is left to the
// controller, which no design gives: the strip stands with its top edge on the voyage screen's `_gMission`, at the
// screen's top edge under the top bar that is drawn after it, until the controller places it.
FABS_PLACE(in("active.treasureShipView.mainViewFabs", "createMainView", "_gMission")
               .larger(edge::right, "the expand button waits past the right edge until the strip is folded away"),
           createMissionView);
// A mission row laid out from its top-left corner: its design says where its parts stand, one under the other on x
// 64.3 to 65.0, but gives the tile no width.
FABS_PLACE(in("createMissionView", "_CusListView_4").origin(0, 0), createMissionItem1);
// 650 by 289, laid out from its top-left corner.
FABS_PLACE(in("createMissionList", "_CusListView_5").box(650, 289), createMissionItem2);
// The award preview row, 650 by 135.616 from its top-left corner, as the famine relief's.
FABS_PLACE(in("createAwardPreview", "_CusListView_6").box(650, 135.616), createMissionItem3);
}  // namespace assets::fabs::active::treasureShipView::otherViewFabs
