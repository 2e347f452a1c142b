// The New Year blessing collection: missions, a track of packages and the show of its awards.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/progressReward.hpp"

namespace assets::fabs::active::newYearCollectFuView::newYearCollectFuViewFabs {
namespace {

using namespace draws;

void addAwardArea(Handle root) {
  constexpr std::string_view kPanel = "assets/newImage/scene/newYearCollectFu/box2.png";
  constexpr std::string_view kStrip = "assets/newImage/common/image9/img97.png";
  auto area = root.insertWithTag("gAward", newGroup()).at(0, 1334);
  auto panel = area.insertWithTag("img_1", newSprite9Image({kPanel, {150, 247, 79, 247}}));
  panel.at(375, getRelativeOffsetY(0), Bottom).sized(750, getRelativeOffsetHeight(810));
  auto back = area.insertWithTag("_container", newContainer(686, getRelativeOffsetHeight(694))).at(375, -763, Top);
  back.insertWithTag("_gBg", newGroup());
  auto front = area.insertWithTag("container_1", newContainer(680, getRelativeOffsetHeight(695.9283)));
  front.at(373, -764, Top).insertWithTag("_gShow", newGroup()).at(0, 51);
  area.insertWithTag("img_2", newImage("assets/newImage/scene/newYearCollectFu/box3.png")).at(375, -745).height(44);
  area.insertWithTag("img_3", newImage("assets/newImage/scene/newYearCollectFu/cn_tip1.png")).at(375, -748);

  const double arrowY = getRelativeOffsetMiddleY(-415.0002);
  area.insertWithTag("_imgRArrow", newImage(art::arrowRight)).at(705, arrowY);
  area.insertWithTag("_imgLArrow", newImage(art::arrowRight)).at(46, arrowY).mirrored();
  area.insertWithTag("img_4", newImage(kStrip)).at(29, -693, Right).width(229).mirrored();
  area.insertWithTag("_gName", newGroup()).at(375, getRelativeOffsetY(-214.9999));
  area.insertWithTag("_rtxtAwardTip", newRichText({.size = 28, .color = color::lemon})).at(39, -693, Left);
  area.insertWithTag("img_5", newImage(kStrip)).at(717, -693, Right).width(234);
  area.insertWithTag("_rtxtDetail", newBodyText()).at(710, -693, {1, 0.4742});
  addNumberSwitches(area).at(602, getRelativeOffsetY(-245.2415));
}

void addMissionPanel(Handle root) {
  constexpr std::string_view kPanel = "assets/newImage/scene/newYearCollectFu/box5.png";
  auto missions = root.insertWithTag("gMission", newGroup()).at(374, 140);
  missions.insertWithTag("_imgTopBg", newSprite9Image({kPanel, {113, 247, 113, 247}, 747, 282})).at(0, 25, Top);
  missions.insertWithTag("_rtxtTopTip", newRichText({.size = 22, .color = {229, 246, 254}})).at(1, 15);
  missions.insertWithTag("_cusListView", families::newMissionTileList()).at(0, 154);
  auto handle = missions.insertWithTag("_gArrow", newGroup()).at(0, 307).insertWithTag("_gArrow1", newGroup());
  handle.insertWithTag("img_1", newImage("assets/image/scene/lingyange/other/line.png")).sized(750, 22);
  handle.insertWithTag("_imgArrow", newImage("assets/image/scene/lingyange/other/btnLine.png")).at(0, -5);
  handle.insertWithTag("_rectTap", newTouchArea(711, 85)).at(0, 35, Bottom);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/newYearCollectFu/bg2.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .height(1623);
  root.insertWithTag("img_2", newImage("assets/newImage/scene/newYearCollectFu/box1.png")).at(375, 268).sized(750, 348);
  addAwardArea(root);
  root.insertWithTag("_gProgress", newGroup()).at(0.5022 * W(), 507);
  addMissionPanel(root);
  root.insertWithTag("_gNotice", newGroup()).at(375, getRelativeOffsetY(1300.18));
  root.insertWithTag("_rtxtTime", newBodyText({.size = 22})).at(375, 111);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 39);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::commonTitle}));
  return root;
}

/// A mission's tile, from its top left corner. What it keeps of the mission tile stands at the tile's exact places.
Prefab createMissionItem() {
  Prefab root;
  auto tile = root.insertWithTag("_gTap", newGroup()).at(85.6, 80);
  tile.insertWithTag("img_1", newImage("assets/newImage/scene/newYearCollectFu/box7.png")).at(34, 0);
  auto picture = tile.insertWithTag("_gGray", newGroup());
  picture.insertWithTag("imgBg2", newImage("assets/newImage/scene/newYearCollectFu/box4.png")).at(32.1, 0);
  picture.insertWithTag("_imgBg", newImage("assets/newImage/scene/newYearCollectFu/box8.png")).at(34, -1);
  picture.insertWithTag("_gIcon", newGroup()).at(33.4, -1.5);
  picture.insertWithTag("_gTag", newGroup()).at(-50.1, -31.1);
  tile.insertWithTag("_imgTypeBg", newSprite9Image({"assets/newImage/common/box/58.png", {5, 20, 5, 20}, 116.1}))
      .at(31.9, 69.6)
      .scaled(1, 1.4);
  tile.insertWithTag("img_33", newSprite9Image({art::plate, {15, 88, 2, 88}, 229.4, 38})).at(31.9, 102.8);
  tile.insertWithTag("_txtType", newText({.size = 22, .color = color::body})).at(31.9, 69.6);
  tile.insertWithTag("_txtName", newText({.size = 22, .color = color::yellow})).at(31.9, 102.8);
  tile.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/cn_tip_yihuode.png")).at(32.1, 26).scaled(0.8);
  return root;
}

/// The track of packages, centred on the origin.
Prefab createProgressView() {
  Prefab root;
  auto track = root.insertWithTag("_scrollPro", newHorizontalScrollView(583, 116)).at(-252, -53, TopLeft);
  track.insertWithTag("_proAward", newJoyBar(199.486, {5, 5, 5, 5})).at(3, 58, Left).setValue(50);
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-234, 4).rotated(180);
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(351, 4);
  auto addShade = [&](std::string_view tag, Point place, Num degrees) {
    auto shade = root.insertWithTag(tag, newImage("assets/image/scene/battlefield/other/mask2.png"));
    shade.at(place, Bottom).sized(116, 132).rotated(degrees).alpha255(178);
  };
  addShade("img_1", {377, 5}, -90);
  addShade("img_2", {-253, 3}, 90);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/newYearCollectFu/package.png")).at(-299, -3);
  root.insertWithTag("_imgPack_light", newImage("assets/newImage/scene/newYearCollectFu/package_light.png"))
      .at(-298, -7);
  root.insertWithTag("_rtxtProTip", newStrokeText({.size = 26, .color = color::lemon, .strokeColor = {95, 41, 41}}))
      .at(-299, 2);
  root.insertWithTag("_rtxtPro", newRichText({.size = 26, .color = kGold})).at(-299, 27);
  return root;
}

/// A package of the track, closed over opened, centred on the origin.
Prefab createProItem() {
  Prefab root;
  root.insertWithTag("_imgTick", newImage("assets/newImage/scene/newYearDraw/btn/btn2_open.png"));
  auto closed = root.insertWithTag("_gAnim", newGroup());
  closed.insertWithTag("_imgPackage", newImage("assets/newImage/scene/newYearDraw/btn/btn2.png"));
  closed.insertWithTag("_imgLight", newImage("assets/newImage/scene/newYearDraw/btn/btn2_light.png")).at(0, -1);
  root.insertWithTag("_imgTxtBg", newMilestonePlate()).at(0, 45);
  root.insertWithTag("_rtxtPro", newRichText({.text = "22", .size = 20, .color = color::grey})).at(0, 45);
  return root;
}

/// A name plate, hanging from the origin.
Prefab createNameItem() { return families::rewardNamePlate(); }

}  // namespace

FABS_MODULE(createMainView, createMissionItem, createProgressView, createProItem, createNameItem);
// The activity screen, its positions on the 750 by 1334 design canvas.
FABS_PLACE(screen, createMainView);
// "A name plate": "where the name plates of `createNameItem` are shown" is the controller's.
FABS_PLACE(row, createNameItem);
// "A mission tile of the mission list `_cusListView` (the list's items are 220 by 240)", as the tile that it copies,
// "one cell (220 by 240) of the mission list".
FABS_PLACE(in("createMainView", "gMission/_cusListView").box(220, 240), createMissionItem);
// The progress track "by name ... goes into the main view's group `_gProgress`", "the place of the progress track";
// no point in it is given. Its shading over the track's right end reaches 3.65 past the screen's right edge, within a
// rounding's slack.
FABS_PLACE(in("createMainView", "_gProgress"), createProgressView);
// "A package node of the track", whose scroll view is "the scrolling track of the progress bar"; where a node stands
// on it is not given, which is left to the controller: the first node is shown as the view shows its content at rest,
// what it draws from the view's top-left corner.
FABS_PLACE(in("createProgressView", "_scrollPro"), createProItem);
}  // namespace assets::fabs::active::newYearCollectFuView::newYearCollectFuViewFabs
