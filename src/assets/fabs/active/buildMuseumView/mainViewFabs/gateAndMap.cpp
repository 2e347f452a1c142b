// The museum escort's entry page, its story, and the map with its road.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/dashedLine.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::buildMuseumView::mainViewFabs {
namespace {

void addGateBottom(Handle root) {
  auto panel = families::addGatePanel(root);
  auto column = families::addInfoColumn(panel, {.height = 218});
  families::addDateLines(
      column, {.x = 24, .date = 15, .activeDate = 42, .area = 57, .time = 85, .ruleTip = 112, .areaAnchorY = 0});
  families::addPlainRule(column, 596).at(134, 112);
  families::addPlainNoJoinLine(column).at(24, 141);
  auto link = families::addUnderlinedLink(column).at(494, 153);
  link.child("_txtJoinServer").hidden();
  link.child("_rectJoinServer").hidden();
  families::addAwardButton(panel, {283, -38}, "_imgRed", {351, -61});
  panel.insertWithTag("_btnTreasure", common::newBtn_yellow::createBtn()).at(108, -38);
  panel.insertWithTag("_imgTreasureRed", newImage(art::redDot)).at(176, -61);
}

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  families::addGateIntroduction(root);
  families::addNoJoinNotice(root, 598);
  root.insertWithTag("_gJoin", newGroup())
      .at(375, 598)
      .insertWithTag("_btnEnter", newOverButton(families::kEnterButton));
  addGateBottom(root);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 44);
  root.insertWithTag("gRule", newGroup()).at(0, 1334);
  return root;
}

/// The opening story, centred on its origin.
Prefab createPlotView() {
  return families::storyView({{"朝廷欲于西市兴建珍宝馆，", -144, -37},
                              {"特封大人为骠骑将军，", -120, -1},
                              {"命大人率领门客组成护送队，", -156, 34},
                              {"将各地文物安全护送回西市......", -170, 69}});
}

/// The days on which the escort rests, centred on its origin.
Prefab createNoActiveTime() {
  constexpr TextOptions kLine{.text = "今日活动暂未开放", .size = 30, .color = color::yellow};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img25.png", {5, 60, 5, 60}, 738, 188}));
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title69.png")).at(0, -94);
  root.insertWithTag("_txtTip1", newText(kLine)).at(0, -18);
  root.insertWithTag("_txtTip2", newText(kLine)).at(0, 34);
  return root;
}

/// A dialogue box, centred on its origin.
Prefab createSpeakView() {
  Prefab root;
  root.insertWithTag("imgSpeaker", newImage("assets/image/scene/cabinet/bg/bg15.png")).at(-180, -90, Bottom);
  root.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img40.png")).sized(750, 214);
  root.insertWithTag("_rtxtSpeak", newRichText({.text = "", .width = 669})).at(-335, -75, TopLeft);
  root.insertWithTag("_txtContinue", newText({.size = 22, .color = color::paleBlue})).at(275, 78);
  return root;
}

/// The map, hanging from its origin. Roles in `_gRole_1` pass behind the treasure hall, those in `_gRole_2` before it.
Prefab createMapDetail() {
  struct Mark {
    std::string_view tag;
    Num x, y;
  };
  constexpr Mark kWaypoints[] = {
      {"d1_1", 177.4731, 1881.397},  {"d1_2", 105.9232, 1759.807}, {"d2_1", 261.4117, 1647.087},
      {"d2_1_1", 518.4735, 1598.13}, {"d2_2", 282.1211, 1554.357}, {"d2_3", 604.11, 1392.033},
      {"d3_1", 419.4071, 1203.445},  {"d4_1", 215.9792, 1006.063}, {"d4_1_1", 425.0314, 924.5016},
      {"d4_2", 157.7829, 914.9553},  {"d4_3", 239.4606, 830.2688}, {"d4_4", 485.1375, 684.8131},
      {"d5_1", 212.1321, 558.6669}};
  constexpr Mark kCities[] = {{"gMap1", -134.1164, 1902.848},
                              {"gMap2", 196.459, 1522.445},
                              {"gMap3", -211.2531, 1168.446},
                              {"gMap4", 179.6941, 855.9211},
                              {"gMap5", -52.9988, 480.685}};
  Prefab root;
  root.insertWithTag("imgUpper", newImage("assets/newImage/scene/buildMuseum/bg/bg3_001.jpg"))
      .anchor(Top)
      .sized(750, 1325);
  root.insertWithTag("imgLower", newImage("assets/newImage/scene/buildMuseum/bg/bg3_002.jpg"))
      .at(0, 1325, Top)
      .sized(750, 1325);
  root.insertWithTag("_gRoad1", newGroup());
  auto waypoints = root.insertWithTag("_gRoad", newGroup()).at(-375, 0);
  for (const auto& [tag, x, y] : kWaypoints) waypoints.insertWithTag(tag, newGroup()).at(x, y);
  auto cities = root.insertWithTag("_gMap", newGroup());
  for (const auto& [tag, x, y] : kCities) cities.insertWithTag(tag, newGroup()).at(x, y);
  root.insertWithTag("_gRole_1", newGroup());

  auto hall = root.insertWithTag("_gTreasure", newGroup()).at(120, 2150);
  hall.insertWithTag("_btnTreasure", newTintButton("assets/newImage/scene/buildMuseum/city/build/1_1_city.png"));
  hall.insertWithTag("imgNameBg", newImage("assets/image/scene2/trade/other/imgCityBg.png")).at(130, -30);
  hall.insertWithTag("imgName", newImage("assets/newImage/scene/buildMuseum/title/cn_title_zbl_1.png")).at(130, -30);
  hall.insertWithTag("_imgTreasureRed", newImage(art::redCount)).at(148, -105);
  root.insertWithTag("_gRole_2", newGroup());
  root.insertWithTag("_gAnim", newGroup());
  return root;
}

/// The dashes tagged `d<first><suffix>` to `d<last><suffix>`. They begin at a step of the course and run up or down it.
struct DashRun {
  int first, last;
  int step, direction = 1;
  std::string_view suffix;
};

Handle addRoad(Handle root, std::string_view tag, const families::DashedLine& course,
               std::initializer_list<DashRun> runs) {
  auto road = root.insertWithTag(tag, newGroup());
  for (const DashRun& run : runs) {
    for (int i = 0; run.first + i <= run.last; ++i)
      course.addDash(road, Joined("d", run.first + i, run.suffix), run.step + i * run.direction);
  }
  return road;
}

/// The road between the waypoints, in the map's coordinates: four main lines and two branches.
Prefab createMapRoad() {
  Prefab root;
  auto road = addRoad(root, "gLine1", {{{-190.7343, 1866.907}, {-273.0995, 1760}, {-126.8981, 1657.638}}, 18},
                      {{1, 9, 8, -1}, {18, 18, 9}, {10, 17, 10}});
  road.child("d9").rotated(22.4907);
  road.child("d17").rotated(-56.3109);

  road = addRoad(root, "gLine2", {{{-114.4497, 1633.185}, {-93, 1554}, {223.3053, 1392}, {65.4187, 1224.168}}, 35},
                 {{1, 9, 8, -1}, {10, 23, 22, -1}, {26, 37, 34, -1}});
  road.child("d9").rotated(435.4791);
  road.child("d26").rotated(-171.5085);

  road = addRoad(root, "gLine2_1", {{{-105.5496, 1646.811}, {137.0844, 1600.68}}, 14}, {{1, 9, 8, -1}, {10, 14, 9}});
  road.child("d9").rotated(-29.3136);
  road.child("d14").rotated(-49.1523);

  road = addRoad(root, "gLine3", {{{50.8385, 1208.777}, {-150.15, 1018.904}}, 15},
                 {{25, 25, 0}, {24, 24, 1}, {10, 14, 2}, {18, 23, 7}, {2, 3, 14, -1}});
  road.child("d25").rotated(-162.8043);
  road.child("d2").rotated(196.8575);

  road = addRoad(root, "gLine4",
                 {{{-165.0418, 1005.063}, {-217, 915}, {-136, 830}, {110, 685}, {-107.2638, 581.1817}}, 39},
                 {{1, 1, 0}, {4, 27, 1}, {10, 14, 25, 1, "_0"}, {16, 23, 38, -1, "_0"}, {10, 10, 30, 1, "_0_0"}});
  road.child("d1").rotated(19.1635);
  road.child("d16_0").rotated(170.6163);

  road = addRoad(root, "gLine4_1", {{{-146.4023, 1002.443}, {4.4155, 942.86}}, 9},
                 {{11, 14, 1, 1, "_0"}, {20, 23, 8, -1, "_0"}, {10, 10, 0, 1, "_0_0"}});
  road.child("d10_0_0").rotated(487.8712);
  road.child("d11_0").rotated(494.1685);
  road.child("d20_0").rotated(319.17);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPlotView, createNoActiveTime, createSpeakView, createMapDetail, createMapRoad);
// The museum's entry gate, the plain form of the activity entry gate: a full screen, laid out from the top bar down.
FABS_PLACE(screen, createMainView);
// The opening story's background, the closed-day banner and the dialogue box are each centred on the origin.
FABS_PLACE(popup, createPlotView, createNoActiveTime, createSpeakView);
// The museum map's "origin is the map's top centre, and it is made to be placed in the 750-wide vertical scroll view of
// the escort map"; the road is "to be drawn at the museum map's origin (its road layer `_gRoad1`)".
FABS_PLACE(in("createMapView", "_cScrollView")
               .origin(0, 0)
               .centredOnOrigin(display::kX)
               .larger(edge::bottom,
                       "the museum map, two pictures of 1325 one over the other, runs on below the bottom edge"),
           createMapDetail);
// The road, "to be drawn at the museum map's origin (its road layer `_gRoad1`)", in the map's frame.
FABS_PLACE(in("createMapDetail", "_gRoad1")
               .larger(edge::bottom, "the road runs on down the museum map, below the bottom edge"),
           createMapRoad);
}  // namespace assets::fabs::active::buildMuseumView::mainViewFabs
