// The famine relief's farm with its pieces, and the team's page that leads to it.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/memberSeat.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

constexpr std::string_view kBar = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kPlate = "assets/newImage/scene/defendCity/bg/img8.png";
constexpr std::string_view kLevelBadge = "assets/newImage/scene/saveFamine/image/2.png";

void addMissionButton(Handle parent, Point place, Num buttonY) {
  auto mission = parent.insertWithTag("gMission", newGroup()).at(place);
  mission.insertWithTag("_btnMission", newTintButton("assets/newImage/scene/saveFamine/btn/btn2.png")).at(0, buttonY);
  mission.insertWithTag("_imgRedMission", newImage(art::redDot)).at(47.4141, -40.5925);
  mission.insertWithTag("_bmMission", newIconCaption(56)).at(0, 30);
}

void addStatusStrip(Handle headUp) {
  auto strip = headUp.insertWithTag("gRank", newGroup()).at(375, -954.6);
  auto addBar = [&](std::string_view barTag, std::string_view textTag, int side, Anchor point) {
    strip.insertWithTag(barTag, newSprite9Image({kBar, {13, 68, 3, 68}, 190, 24}))
        .at(310 * side, 0, point)
        .alpha255(191);
    strip.insertWithTag(textTag, newRichText({.size = 20, .color = color::detail})).at(300 * side, 0, point);
  };
  addBar("imgRankBg", "_rtxtRank", -1, Left);
  addBar("imgCostBg", "_rtxtCost", 0, Center);
  addBar("imgRankBg2", "_rtxtScore", 1, Right);

  auto score = strip.insertWithTag("_gRoundScore", newGroup()).at(250.6743, -80.0313);
  StrokeTextOptions label{.size = 20, .color = color::detail, .strokeColor = color::darkOutline, .offset = 2};
  score.insertWithTag("_tipScore", newStrokeText(label)).at(-62.1714, 0);
  score.insertWithTag("_gScoreNum", newGroup());
  score.insertWithTag("_txtScoreUp", newText({.text = "↑", .size = 20, .color = color::green})).at(44.3156, 0, Left);
}

void addHeadUp(Handle root) {
  auto headUp = root.insertWithTag("gCenter", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  auto figure = headUp.insertWithTag("_gRole1", newGroup()).at(613.2, -1049.4);
  figure.insertWithTag("_imgRole1", newImage("assets/image/find/role/11.png", 9.0687, -73.054)).scaled(0.46).mirrored();
  figure.insertWithTag("_imgRole2", newImage("assets/image/map/npcbody_new/18.png", 22.0665, -7.0077)).scaled(0.49);
  headUp.insertWithTag("_gNpcChat", newGroup()).at(398.4, -1169.1);

  auto rice = headUp.insertWithTag("gRice", newGroup()).at(645.2, -1085.6);
  rice.insertWithTag("imgRice", newImage("assets/newImage/scene/saveFamine/image/13.png")).at(104.1814, 48.2847, Right);
  rice.insertWithTag("_gRiceNum", newGroup()).at(12.5675, 17.1974).scaled(0.9);

  auto tool = headUp.insertWithTag("gRemove", newGroup()).at(78.6, -1040.2);
  tool.insertWithTag("_btnRemove", newTintButton("assets/newImage/scene/saveFamine/btn/btn4.png"));
  addStatusStrip(headUp);
}

void addField(Handle root) {
  auto field = root.insertWithTag("gContent", newGroup());
  field.insertWithTag("_gMapRect", newGroup());
  field.insertWithTag("img_Water1", newImage("assets/newImage/scene/saveFamine/image/3.png"))
      .at(372.2931, getRelativeOffsetMiddleY(455.4709));
  field.insertWithTag("img_Water2", newImage("assets/newImage/scene/saveFamine/image/4.png"))
      .at(94.1018, getRelativeOffsetMiddleY(797.0206));

  auto bottom = field.insertWithTag("gBottom", newGroup()).at(370.459, getRelativeOffsetMiddleY(1334));
  bottom.insertWithTag("img_250", newImage("assets/newImage/scene/saveFamine/image/7.png"))
      .at(0, 150, Bottom)
      .sized(750, 310);
  bottom.insertWithTag("_imgWarehouse", newImage("assets/newImage/scene/saveFamine/image/16.png", 308.0911, -163.12));
  bottom.insertWithTag("imgBTBg", newSprite9Image({kBar, {13, 68, 13, 68}, 725})).at(0, -251).alpha255(191);
  bottom.insertWithTag("_txtBottom", newText({.size = 20, .width = 700, .color = color::detail, .align = "center"}))
      .at(0, -251);
  bottom.insertWithTag("_btnRefresh", common::newBtn_yellow::createBtn()).at(-250, -41.8077);
  bottom.insertWithTag("_btnEnd", common::newBtn_yellow::createBtn()).at(250, -41.8077);

  field.insertWithTag("_gSeedPlate", newGroup());
  field.insertWithTag("_gSeed", newGroup());
  field.insertWithTag("_gSeedName", newGroup()).at(10, 10);
}

/// The farm, full screen; it keeps to the screen's middle.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/saveFamine/bg/bg2.jpg")).height(1623);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addMissionButton(root, {80, 153.5328}, -5);
  addHeadUp(root);
  addField(root);

  // The controller moves the group in design coordinates, so the picture in it carries the shift of the middle.
  auto sickle = root.insertWithTag("_gSickle", newGroup()).at(410.163, 723.4762);
  sickle.insertWithTag("imgSickle", newImage("assets/newImage/scene/saveFamine/image/15.png"))
      .at(0, getRelativeOffsetMiddleY(0), {0.94, 0.89})
      .rotated(30);

  auto gain = root.insertWithTag("_gUpScore", newGroup()).at(375, getRelativeOffsetMiddleY(424));
  gain.insertWithTag("imgBg", newImage("assets/image/bg/bg42.png"));
  gain.insertWithTag("_txtUpScore", newText({.text = "score+5(×5)", .size = 26}));
  return root;
}

/// A plot with its highlights, centred on its origin.
Prefab createRectItem1() {
  Prefab root;
  root.insertWithTag("imgRect", newImage("assets/newImage/scene/saveFamine/image/5.png"));
  auto light = root.insertWithTag("_gLandLight", newGroup());
  light.insertWithTag("_imgRiverLight", newImage("assets/newImage/scene/saveFamine/image/8.png"));
  light.insertWithTag("_imgLandLight", newImage("assets/newImage/scene/saveFamine/image/6.png"));
  return root;
}

/// An object with its level at the lower left, centred on its origin.
Prefab createObjtem1() {
  Prefab root;
  root.insertWithTag("_imgRemoveLight", newImage("assets/newImage/scene/saveFamine/image/9.png"));
  root.insertWithTag("_gIcon1", newGroup());
  auto level = root.insertWithTag("gLv1", newGroup()).at(-42.1594, 30.7064);
  level.insertWithTag("imgLv1", newImage(kLevelBadge)).at(-1, 0);
  level.insertWithTag("_txtLv1", newText({.text = "5", .size = 34, .color = color::ink}));
  auto raised = level.insertWithTag("_gLvUp1", newGroup());
  raised.insertWithTag("imgLvUp1", newImage("assets/newImage/scene/saveFamine/image/12.png")).at(-1, 0);
  raised.insertWithTag("_txtLvUp1", newText({.text = "5", .size = 34, .color = {38, 44, 5}}));
  return root;
}

/// An object under a large level badge, centred on its origin.
Prefab createObjtem2() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).scaled(0.8);
  auto level = root.insertWithTag("_gLv2", newGroup());
  level.insertWithTag("imgLv2", newImage(kLevelBadge)).at(-1.3, 0).scaled(1.3);
  level.insertWithTag("_txtLv2", newText({.text = "5", .size = 40, .color = color::darkOutline}));
  return root;
}

/// An object's name; the origin is the object's centre.
Prefab createPlateItem() {
  Prefab root;
  root.insertWithTag("imgNameBg", newImage(kPlate)).at(0, 32.9989).sized(89.8354, 25.5748);
  root.insertWithTag("_txtObjName", newText({.text = "name", .color = color::detail})).at(0, 32.9989);
  return root;
}

void addTeamPanel(Handle root) {
  constexpr StrokeTextOptions kName{
      .text = "team name", .size = 26, .color = color::body, .strokeColor = {51, 31, 23}, .offset = 2};
  auto team = root.insertWithTag("_gTeam", newGroup()).at(375.0002, getRelativeOffsetMiddleY(322.0436));
  Sprite9Options sheet{"assets/newImage/scene/southToNorth/image/image2.png", {191, 247, 150, 247}, 764, 867};
  team.insertWithTag("img_344", newSprite9Image(sheet)).at(0, -148.7144, Top);
  team.insertWithTag("_txtName", newStrokeText(kName)).at(0, -122.7939);
  auto standing = team.insertWithTag("gRank", newGroup()).at(0, -44.0409);
  standing.insertWithTag("_rtxtRank", newRichText({.size = 22, .color = color::darkOutline})).at(-215, 0, Left);
  standing.insertWithTag("_rtxtScore", newRichText({.size = 22, .color = color::darkOutline})).at(215, 0, Right);
  // The design gives the member list `getRelativeOffsetY(653)` high, to grow with the screen. The panel keeps its place
  // about the middle, which a taller screen moves down by half its extra height, so the list grows by that half only
  // (`getRelativeOffsetMiddleY`): its foot keeps 387 above the bottom edge on every screen, where the whole extra
  // height would bring it 145 nearer on a 1624 screen.
  ScrollViewOptions seats{.width = 750, .height = getRelativeOffsetMiddleY(653), .horizontalScrollDisabled = true};
  team.insertWithTag("_cusScrollView1", newCusScrollView(seats)).at(0, -27.8157, Top);
}

void addMapButtons(Handle root) {
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(375, getRelativeOffsetY(1044.635));
  auto enter = bottom.insertWithTag("gEnter", newGroup()).at(0, 113.255);
  auto button = enter.insertWithTag("_gBtnEnter", newGroup());
  button.insertWithTag("_btnEnter", newButton({"assets/newImage/scene/saveFamine/btn/btn1.png"}));
  button.insertWithTag("_bmEnter", newBMText({.size = 60, .font = font::btnTitle})).at(0, 37.1345);
  enter.insertWithTag("_imgRedEnter", newImage(art::redDot)).at(55.3442, -45.0276);

  auto cost = bottom.insertWithTag("_gCostProp", newGroup()).at(0, 139.3413);
  cost.insertWithTag("_imgTip", newImage(kPlate)).at(0, 81.73, Bottom).sized(342.8037, 70);
  cost.insertWithTag("_richTextCost", newRichText()).at(0, 29.9991);
  cost.insertWithTag("_richTextTip1", newRichText()).at(0, 64.2302);

  addMissionButton(bottom, {-280, 125.9576}, 0);
  auto guide = bottom.insertWithTag("_gBtnGuide", newGroup()).at(280, 125.9576);
  guide.insertWithTag("_btnGuide", newTintButton("assets/newImage/scene/saveFamine/btn/btn3.png"));
  guide.insertWithTag("_bmGuide", newIconCaption(56)).at(0, 30);
}

/// The team's own page, full screen.
Prefab createMapView() {
  Prefab root;
  Sprite9Options picture{"assets/newImage/scene/saveFamine/bg/bg1.jpg", {666, 374, 666, 374}, 750, 1623};
  root.insertWithTag("imgBg", newSprite9Image(picture)).at(375, 0, Top);
  root.insertWithTag("rectBalck", newRect({750, 1624, color::black})).at(375, 0, Top).alpha255(127);
  Sprite9Options shade{"assets/newImage/common/image9/img40.png", {106, 376, 106, 374}, 750, 280};
  root.insertWithTag("img_49", newSprite9Image(shade)).at(375, getRelativeOffsetY(1334), Bottom);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addTeamPanel(root);
  root.insertWithTag("img_1879", newImage("assets/newImage/scene/treasureShip/image/image4.png"))
      .at(375, 164.2102)
      .sized(750, 176);
  addMapButtons(root);
  return root;
}

/// A member's seat on that page, centred on its origin.
Prefab createMemberItem1() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/southToNorth/image/image4.png"));
  families::addSeatHead(root, {-183.2256, -0.7748});
  root.insertWithTag("_imgLNameBg", newImage("assets/newImage/scene/southToNorth/image/image6.png", 46.3242, -13.2531));
  root.insertWithTag("_txtName", newRichText({.size = 25, .color = color::black})).at(-112.1835, -12.4445, Left);
  families::addSeatValues(root, {{-112.1832, 26.5175}, {81.8914, 26.5175}}, {.color = color::black});
  root.insertWithTag("_imgLeader", newImage(families::kLeaderMark)).at(-182.2615, 47.2038);
  root.insertWithTag("_imgMy", newImage(families::kOwnSeatMark)).at(-242.9539, -49.4957);
  families::addSeatRoleLabel(root, {213.9298, -52.3101});
  return root;
}

}  // namespace

FABS_MODULE(createGameView, createRectItem1, createObjtem1, createObjtem2, createPlateItem, createMapView,
            createMemberItem1);
// The farming scene, a full-screen farm.
FABS_PLACE(screen, createMapView);
// The plot tile, the two object cells and the name plate go into the scene's empty layers, but "how many plots, plate
// slots and seeds a scene has, where they stand and which piece goes into which layer" is left open: "the scene fixes
// only the layers and the pieces' own layouts". Each is shown alone.
FABS_PLACE(row, createRectItem1, createObjtem1, createObjtem2, createPlateItem);
// The controller fills the team map's member list with the team's seats, a row each, laid out around the seat's
// centre: on the list's centre line.
FABS_PLACE(in("createMapView", "_gTeam/_cusScrollView1").onCentreLine(), createMemberItem1);
// The farm, its background "centred at (375, `layout.getRelativeOffsetMiddleY(667)`)", its buttons at "fixed design"
// positions.
FABS_PLACE(
    screen.larger(
        edge::left | edge::bottom,
        "the farmland strip runs 5 past the left edge and below the bottom: 150 on a 1334 screen, 5 on a 1624 one"),
    createGameView);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
