/*
 * Builds the prefab trees of the progress-reward event: the whole screen, the packs on its track,
 * its mission tiles and the popup in which a figure is chosen. progressRewardScreen works from
 * back to front, because what is inserted later is drawn over what came before, and hands its look
 * on to the helpers. Positions are relative to the parent group, so moving a group moves its
 * content. The states of a pack are built together under their own tags and none is hidden here,
 * so the code that uses a pack has to choose which one shows.
 */
#include "assets/fabs/common/families/progressReward.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

namespace {

// Used in two ways: rewardNamePlate cuts it as a nine-slice, figureChoiceCard shows it as a plain
// image. The slice edges depend on this picture, so check them when it is replaced.
constexpr std::string_view kNamePlate = "assets/newImage/scene/allianceWar/image/1.png";

// Children of the window are measured from its centre, not from its top edge. At 704 wide and
// centred on x 375 it runs from 23 to 727. The window itself is returned, so an insert chained to
// the call lands inside the clip.
Handle addShowcaseWindow(Handle showcase, std::string_view tag, Num top) {
  return showcase.insertWithTag(tag, newContainer(704, getRelativeOffsetHeight(606.4698))).at(375, top, Top);
}

// The plate goes in first so that the arrow lies on it. Only the arrow is returned, so mirrored()
// on the result turns the arrow and leaves the plate as it is.
Handle addShowcaseArrow(Handle showcase, std::string_view plateTag, std::string_view tag, Num x) {
  const Point place{x, getRelativeOffsetMiddleY(-390)};
  showcase.insertWithTag(plateTag, newImage("assets/newImage/scene/fjGe/box2.png")).at(place);
  return showcase.insertWithTag(tag, newImage(art::arrowRight)).at(place);
}

// One number names everything: 2 gives `_btn2`, `_num2` and the picture 2.png, so a further tab
// needs a picture of that name in the folder.
void addShowcaseTab(Handle tabs, int number, Point button, Point label) {
  tabs.insertWithTag(Joined("_btn", number), newOverButton("assets/newImage/scene/fjGe/btn1.png")).at(button);
  tabs.insertWithTag(Joined("_num", number), newImage(Joined("assets/newImage/scene/fjGe/", number, ".png"))).at(label);
}

// The group's origin lies at y 1334, so its content has negative y and is counted upward from
// there: the frame at -688.9951 stands at about 645 on the screen.
void addShowcase(Handle root, bool clipsReward) {
  auto showcase = root.insertWithTag("gAward", newGroup()).at(0, 1334);
  auto panel =
      showcase.insertWithTag("imgPanel", newSprite9Image({"assets/newImage/scene/fjGe/bg5.jpg", {100, 247, 54, 247}}));
  panel.at(374.9999, -720.8344, Top).sized(750, getRelativeOffsetHeight(719.8066));
  addShowcaseWindow(showcase, "_container", -645.0066).insertWithTag("_gBg", newGroup()).at(0.5682068, -19.26511);
  showcase.insertWithTag("imgFrame", newImage("assets/newImage/scene/fjGe/box1.png")).at(376.7541, -688.9951);
  showcase.insertWithTag("imgTitle", newImage("assets/newImage/scene/newYearCollectFu/cn_tip1.png"))
      .at(374.9998, -695.4504);
  // `_gShow` keeps its tag in both forms but changes its parent. Inside the window its place
  // counts from the window's centre, hence the small offset; as a direct child of the showcase it
  // needs the full position and is not clipped.
  if (clipsReward) {
    addShowcaseWindow(showcase, "container2", -645.01).insertWithTag("_gShow", newGroup()).at(0, 2.346802);
  } else {
    showcase.insertWithTag("_gShow", newGroup()).at(375, getRelativeOffsetMiddleY(-339.4283));
  }
  // The arrows stand 321 to either side of x 375, at 696 and 54; the two values must add up to 750
  // to stay symmetrical.
  addShowcaseArrow(showcase, "imgRPlate", "_imgRArrow", 696);
  addShowcaseArrow(showcase, "imgLPlate", "_imgLArrow", 54).mirrored();
  showcase.insertWithTag("_gName", newGroup()).at(375, getRelativeOffsetY(-200));
  showcase.insertWithTag("_rtxtAwardTip", newBodyText()).at(19.7144, -673.6464, Left);
  // Anchored at its right edge, so a longer text grows to the left, towards the tip that starts at
  // the other side.
  showcase.insertWithTag("_rtxtDetail", newBodyText()).at(733.8546, -674.2657, {1, 0.4742});
  auto tabs = showcase.insertWithTag("_gTab", newGroup()).at(598.648, getRelativeOffsetY(-239.0255));
  addShowcaseTab(tabs, 1, {0, 0}, {0, 0});
  addShowcaseTab(tabs, 2, {41.0851, 88.7332}, {41.0851, 88.7331});
}

// The bar is a child of the scroll view and moves with its content, while the arrows, shades and
// marker belong to the track and stay in place.
void addTrack(Handle root, const ProgressRewardScreen& look) {
  auto track = root.insertWithTag("gProgress", newGroup()).at(371.9564, 505.7263);
  const ScrollViewOptions view{.width = 572, .height = look.windowHeight, .verticalScrollDisabled = true};
  auto window = track.insertWithTag("_scrollPro", newCusScrollView(view)).at(look.windowAt, TopLeft);
  const ProgressOptions bar{.sBgPath = "",
                            .sProgressPath = "assets/newImage/scene/newYearDraw/image/15.png",
                            .iBgWidth = 286.8662,
                            .tBgEdge = {5, 5, 5, 5}};
  window.insertWithTag("_proAward", newProgress(bar)).at(look.barAt, Left).setValue(50);
  track.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-191.3071, 3.8313).rotated(180);
  track.insertWithTag("_imgRight", newImage(art::arrowRight)).at(350.941, 4.3962);

  // Each shade stands by its bottom edge at one end of the scroll view, and the two are turned
  // opposite ways to face each other. By default the view runs from -207.3352 to 364.6648, and the
  // shades sit just outside, at -210.2348 and 365.4756. These places are fixed, so another
  // `windowAt` calls for new ones. After the quarter turn `width` is the vertical extent.
  auto addShade = [&](std::string_view tag, Num width) {
    auto shade = track.insertWithTag(tag, newImage("assets/image/scene/battlefield/other/mask2.png"));
    return shade.anchor(Bottom).sized(width, 132.0652).alpha255(178).hidden();
  };
  addShade("img_113", 126.1861).at(365.4756, -3.2395).rotated(-90);
  addShade("img_113_0", 116.2887).at(-210.2348, -1.554).rotated(90);
  // Called without a check, and the field has no default, so each look must supply a function.
  // What it inserts covers the bar, arrows and shades but lies under `_rtxtPro`.
  look.addMarker(track);
  track.insertWithTag("_rtxtPro", newRichText({.text = "2222", .size = 26, .color = {254, 233, 90}}))
      .at(-281.0374, 79.5676);
}

void addMissions(Handle root) {
  auto missions = root.insertWithTag("gMission", newGroup()).at(373.6304, 139.8455);
  missions.insertWithTag("_rtxtTopTip", newBodyText({.size = 22})).at(-0.8228, 265.0894);
  const Sprite9Options panel{"assets/newImage/scene/fjGe/bg6.png", {50, 137, 27, 137}, 724.0868, 292.6066};
  missions.insertWithTag("_imgTopBg", newSprite9Image(panel)).at(0, -51.9622, Top);
  // The open light starts hidden and lies under the list; the close light starts visible and lies
  // over it.
  missions.insertWithTag("_imgLight_open", newImage("assets/newImage/scene/fjGe/light_2.png"))
      .at(0, -46.03, Top)
      .hidden();
  missions.insertWithTag("_cusListView", newMissionTileList()).at(-0.0002, 104.9455);
  missions.insertWithTag("_imgLight_close", newImage("assets/newImage/scene/fjGe/light_1.png")).at(0, 96.7161);

  // `pull` is the inner group: `_gArrow` carries the position, so `_gArrow1` can be moved or
  // turned about its own zero. The outer y of 240.7022 is the lower edge of the panel, -51.9622 +
  // 292.6066.
  auto pull = missions.insertWithTag("_gArrow", newGroup()).at(-0.0004, 240.7022).insertWithTag("_gArrow1", newGroup());
  pull.insertWithTag("imgLine", newImage("assets/image/scene/lingyange/other/line.png")).sized(750, 22);
  pull.insertWithTag("_imgArrow", newImage("assets/image/scene/lingyange/other/btnLine.png")).at(0, -5);
  // Inserted last to lie over the line and the arrow. It reaches from about -50.8 to 34.7, far
  // beyond the 22-high line.
  pull.insertWithTag("_rectTap", newTouchArea(710.7486, 85.4635)).at(-0.9223, 34.6543, {0.4989, 1});
}

// `folder` must end in a slash, since the file name is simply joined to it. The tick has a full
// path of its own because both kinds of pack share one tick folder or name their own.
void addGotPack(Handle root, std::string_view folder, std::string_view tick, Point tickAt) {
  auto got = root.insertWithTag("_gGet", newGroup());
  got.insertWithTag("imgAlGet", newImage(Joined(folder, "box_alGet.png")));
  got.insertWithTag("imgTick", newImage(tick)).at(tickAt);
}

/// The group's origin lies above the pack, so that it swings from there.
void addReadyPack(Handle root, std::string_view folder, Point readyAt, Point glowAt) {
  // The children make up for the raised origin: in the FJ pack -79.0823 + 81.1323 puts the box at
  // 2.05, almost on the pack's centre. Change the group's y and the children's y together.
  auto ready = root.insertWithTag("_gAnim", newGroup()).at(-0.0001, -79.0823);
  ready.insertWithTag("_imgCanGet", newImage(Joined(folder, "box_canGet.png"))).at(readyAt);
  ready.insertWithTag("_imgLight", newImage(Joined(folder, "box_review.png"))).at(glowAt);
  ready.insertWithTag("_gEffect", newGroup()).at(-0.0001, 81.1318);
}

Owned newPackValue() {
  return newStrokeText({.text = "222", .size = 26, .color = {51, 30, 25}, .strokeColor = {184, 174, 170}});
}

}  // namespace

// The showcase's panel starts at 1334 - 720.8344, about 613.2, while the upper panel by default
// ends at 80.7 + 539, about 619.7. The showcase has to come after it to cover that overlap.
Prefab progressRewardScreen(const ProgressRewardScreen& look) {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearCollectFu/bg2.jpg"))
      .at(375, 0, Top)
      .sized(750, 1623);
  const Sprite9Options upper{look.upperPanel, {65, 247, 210, 247}, 750, look.upperHeight};
  root.insertWithTag("imgUpper", newSprite9Image(upper)).at(0.5 * W(), 80.72974, Top);
  addShowcase(root, look.clipsReward);
  addTrack(root, look);
  addMissions(root);
  root.insertWithTag("_rtxtTime", newRichText({.color = {228, 220, 201}})).at(374.9999, 107.9402);
  auto strip = root.insertWithTag("imgStrip", newImage("assets/newImage/scene/fjGe/bg2.png"));
  strip.at(0.5 * W(), getRelativeOffsetY(1334), Bottom).sized(750, 182);
  root.insertWithTag("_gNotice", newGroup()).at(375.0001, getRelativeOffsetY(1314.18));
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 38.88489);
  // Without a title `_bmTitle` does not exist at all, rather than being hidden; `_gTop` is there
  // either way.
  if (look.hasTitle) bar.insertWithTag("_bmTitle", newBMText({.size = 36, .font = font::title}));
  return root;
}

Prefab fjRewardPack(std::string_view tick, Point tickAt) {
  constexpr std::string_view kFolder = "assets/newImage/scene/fjGe/";
  Prefab root;
  root.insertWithTag("_imgNoGet", newImage(Joined(kFolder, "box_noGet.png")));
  addGotPack(root, kFolder, tick, tickAt);
  addReadyPack(root, kFolder, {-0.0001, 81.1323}, {0.0005, 80.7578});
  // The value comes last so that it stays readable over whichever state is shown.
  root.insertWithTag("_txtPro", newPackValue()).at(0, -4.4845);
  return root;
}

// The order of the two calls decides which state lies on top, and here it is the reverse of
// fjRewardPack.
Prefab wujRewardPack(Point readyAt, Point glowAt) {
  constexpr std::string_view kFolder = "assets/newImage/scene/wujLove/";
  Prefab root;
  root.insertWithTag("_imgNoGet", newImage(Joined(kFolder, "box_noGet.png")));
  addReadyPack(root, kFolder, readyAt, glowAt);
  addGotPack(root, kFolder, "assets/newImage/scene/fjGe/tick.png", {4.0002, 31.1394});
  root.insertWithTag("_txtPro", newPackValue()).at(0, 32);
  return root;
}

Prefab rewardNamePlate() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kNamePlate, {26, 102, 26, 102}})).at(-4.9995, 0, Top);
  root.insertWithTag("_gName", newGroup()).at(0, 20.9999);
  return root;
}

// `_gTap` shifts the origin inward from the corner, and the content is centred near x 32 within
// it, about 117.5 from the tile's left edge.
Prefab progressMissionTile() {
  Prefab root;
  auto tile = root.insertWithTag("_gTap", newGroup()).at(85.6164, 79.9781);
  tile.insertWithTag("imgFrame", newImage("assets/newImage/scene/newYearCollectFu/box7.png")).at(34.0275, -0.0051);
  // The picture's parts have a group of their own, so an effect on `_gGray` leaves the frame, type
  // and name untouched.
  auto picture = tile.insertWithTag("_gGray", newGroup());
  picture.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearCollectFu/box4.png")).at(32.0644, -0.0028);
  picture.insertWithTag("_gBg", newGroup()).at(32.0644, -2.4763);
  picture.insertWithTag("_gIcon", newGroup()).at(33.3855, -1.4879);
  picture.insertWithTag("_gTag", newGroup()).at(-50.0701, -31.1364);

  const Sprite9Options typePlate{"assets/newImage/common/box/58.png", {5, 20, 5, 20}, 116.1008};
  // The plate is given a width but no height, and is made taller by the vertical scale of 1.4
  // instead.
  tile.insertWithTag("_imgTypeBg", newSprite9Image(typePlate)).at(31.8729, 69.5603).scaled(1, 1.4);
  const Sprite9Options nameStrip{art::plate, {15, 88, 2, 88}, 229.3599, 37.9785};
  tile.insertWithTag("imgNameBg", newSprite9Image(nameStrip)).at(31.8728, 102.7932);
  tile.insertWithTag("_txtType", newText({.size = 22, .color = color::body})).at(31.8729, 69.5642);
  tile.insertWithTag("_txtName", newText({.size = 22, .color = color::yellow})).at(31.8729, 102.7932);
  tile.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/cn_tip_yihuode.png"))
      .at(32.064, 26.0419)
      .scaled(0.8);
  auto badge = tile.insertWithTag("_gOriginal", newGroup()).at(105.4133, -49.2631);
  badge.insertWithTag("imgBadge", newImage("assets/newImage/scene/newYearCollectFu/box11.png"));
  return root;
}

Prefab figureChoicePopup() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtTip", newText({.size = 26, .color = color::body})).at(0, 70.102);
  root.insertWithTag("imgPanel", newPanel(667, 682.5965)).at(0.0076, 100.5186, Top);
  // One row, but it does not scroll sideways: two cards fill it.
  const CusListOptions cards{.width = 654, .height = 663, .layout = 1, .lineGap = 6, .columnGap = 6, .virtual_ = true};
  // Two cards of 322 and a gap of 6 take 650 of the 654. The list ends at about 773.6, inside the
  // panel, which ends at about 783.1.
  root.insertWithTag("_cusList", newCusList(cards)).at(-0.0005, 110.556, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-159.3108, 844.9292);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(165.0094, 844.9285);
  return root;
}

Prefab figureChoiceCard() {
  Prefab root;
  auto window = root.insertWithTag("container_12", newContainer(322, 655.8597)).at(0.001, -0.0022, TopLeft);
  window.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearCollectFu/bg3.jpg")).at(-1.942093, -33.55389);
  // Counted from the centre of the window, whose half height is about 327.9, so the origin of the
  // figure lies some 8.5 above the lower edge.
  window.insertWithTag("_gRole", newGroup()).at(0, 319.4328);
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(158.9, 609.5789);
  root.insertWithTag("_gName", newGroup()).at(161, 611.5786);
  const Sprite9Options highlight{"assets/newImage/scene/prop/imgLight.png", {75, 65, 75, 65}, 322, 654.432};
  // Lies over the whole card, name included, and starts visible.
  root.insertWithTag("_imgLight", newSprite9Image(highlight)).at(0, -0.0899, TopLeft);
  return root;
}

// Three columns of 220 and the left padding take 675 of the 720. A row of 240 below the padding of
// 20 is higher than the list, yet the tile's name strip ends about 201.8 down the tile, so at
// 221.8 it is still within the 225.
Owned newMissionTileList() {
  return newGridList({.width = 720,
                      .height = 225,
                      .itemWidth = 220,
                      .itemHeight = 240,
                      .columnCount = 3,
                      .topPadding = 20,
                      .leftPadding = 15});
}

}  // namespace assets::fabs::families
