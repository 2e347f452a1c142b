// The three tomb maps, the map screen and the choice of a map.
#include <span>

#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

// The points lie on a canvas of 2250 x 2436, which a background covers with four tiles.

constexpr Point kFirstMap[] = {
    {1144.923, 1183.189}, {1144.881, 333.8527}, {1144.767, 899.1882}, {1147.172, 1469.731}, {1147.058, 2037.38},
    {1143.562, 615.881},  {888.9117, 754.5604}, {729.1649, 1004.012}, {722.014, 1384.751},  {886.3769, 1616.4},
    {1145.949, 1753.442}, {1419.002, 1620.67},  {1577.476, 1387.991}, {1577.891, 1005.247}, {1419.498, 760.0403},
    {520.4833, 1192.108}, {1783.344, 1191.786}, {169.6876, 385.9545}, {469.1343, 547.364},  {420.986, 828.5602},
    {429.9937, 1546.252}, {469.3227, 1826.725}, {169.8164, 1995.149}, {768.4008, 1879.631}, {1530.942, 1878.419},
    {1827.609, 1825.474}, {2128.771, 1993.987}, {1906.068, 1546.439}, {1907.607, 829.3553}, {1835.061, 547.8586},
    {2132.913, 385.1476}, {1534.756, 498.7744}, {781.4502, 498.6584}, {146.8357, 1193.206}, {2148.715, 1193.415},
};
constexpr Point kSecondMap[] = {
    {1403.552, 1180.307}, {835.9345, 1180.179}, {1130.49, 647.656},   {815.248, 839.4269},  {521.5269, 1178.879},
    {820.6578, 1526.279}, {1128.779, 1719.126}, {1433.743, 1525.892}, {1726.866, 1179.338}, {1434.422, 836.7665},
    {1128.324, 910.2612}, {1128.748, 1453.115}, {768.9597, 571.3903}, {451.4031, 858.9901}, {453.513, 1505.649},
    {770.2616, 1791.847}, {1482.644, 1790.886}, {1802.485, 1505.675}, {1801.662, 858.7277}, {1482.18, 573.0865},
    {941.0126, 313.7596}, {525.2053, 410.6102}, {297.0264, 644.8065}, {101.2601, 931.8486}, {98.8755, 1432.988},
    {299.7497, 1718.488}, {527.4731, 1954.051}, {941.7756, 2049.323}, {1311.665, 2050.489}, {1726.24, 1977.774},
    {1954.1, 1719.819},   {2151.781, 1431.754}, {2153.734, 932.1224}, {1955.708, 645.5668}, {1724.041, 388.7669},
    {1310.965, 317.3428}, {1125.55, 1188.893},
};
constexpr Point kThirdMap[] = {
    {172.0829, 505.9221}, {2077.651, 505.3667}, {2076.478, 1880.489}, {170.5278, 1881.467}, {547.0355, 390.2502},
    {736.1442, 641.8842}, {820.2605, 1201.577}, {735.5971, 1744.684}, {546.4055, 1996.198}, {1703.941, 389.866},
    {1513.656, 640.5592}, {1436.563, 1200.777}, {1515.467, 1745.53},  {1704.188, 1998.209}, {153.2154, 887.4868},
    {153.7056, 1495.56},  {1121.713, 567.0493}, {1125.673, 869.3914}, {1123.078, 1513.851}, {1123.334, 1818.484},
    {2079.954, 890.0717}, {2090.018, 1495.416}, {946.5028, 327.2505}, {147.6069, 1201.762}, {943.8367, 2057.848},
    {1301.104, 2058.906}, {2093.269, 1202.466}, {1302.547, 328.6613}, {1786.2, 828.2328},   {464.2686, 827.5571},
    {464.6664, 1559.576}, {1783.367, 1556.643}, {1746.319, 1201.521}, {1479.073, 924.7667}, {768.9811, 923.2391},
    {494.3667, 1201.963}, {770.6947, 1462.181}, {1480.785, 1460.904}, {1123.482, 1204.487},
};

Prefab tiledBackground(int picture) {
  constexpr int kWidth = 1125, kHeight = 1218;
  constexpr const char* kTags[] = {"img_4", "img_5", "img_210", "img_211"};
  Prefab root;
  for (int i = 0; i < 4; ++i) {
    auto tile = newImage(Joined("assets/newImage/scene2/treasureTomb/bg/bg", picture, "_", i + 1, ".jpg"));
    root.insertWithTag(kTags[i], std::move(tile)).at(i % 2 * kWidth, i / 2 * kHeight, TopLeft).sized(kWidth, kHeight);
  }
  return root;
}

Prefab pointMap(std::span<const Point> points) {
  Prefab root;
  int number = 0;
  for (Point point : points) root.insertWithTag(Joined("g", ++number), newGroup()).at(point);
  return root;
}

/// The backgrounds of the three maps, from the canvas's top-left corner.
Prefab createMapBg1() { return tiledBackground(4); }
Prefab createMapBg2() { return tiledBackground(5); }
Prefab createMapBg3() { return tiledBackground(6); }

/// Their points, the empty groups `g1`, `g2` and so on, from the same corner.
Prefab createMap1() { return pointMap(kFirstMap); }
Prefab createMap2() { return pointMap(kSecondMap); }
Prefab createMap3() { return pointMap(kThirdMap); }

/// Map screen, full screen.
Prefab createMapView() {
  Prefab root;
  auto map = root.insertWithTag("_cs_cusScrollView", newCusScrollView({750, getRelativeOffsetY(1334)})).anchor(TopLeft);
  for (const char* layer : {"_g_bg", "_g_link", "_g_map"}) map.insertWithTag(layer, newGroup());
  root.insertWithTag("img_19", newImage(kNamePlate)).at(130, 112);
  root.insertWithTag("img_10", newImage(kScoreIcon)).at(42, 112);
  root.insertWithTag("_txt_score", newBodyText()).at(78, 112, Left);
  root.insertWithTag("_g_servantHead", newGroup()).at(95, getRelativeOffsetY(1252.756));
  root.insertWithTag("_g_visit", newGroup()).at(670, getRelativeOffsetY(1246.202));
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// A servant's head over its HP, centred on the origin.
Prefab createMapServantHeadItem() {
  Prefab root;
  root.insertWithTag("_img_headBg", newImage("assets/newImage/scene2/treasureTomb/image/img4.png"));
  root.insertWithTag("_g_head", newGroup());
  root.insertWithTag("img_329", newImage(art::shade)).at(0, 50).sized(180, 40);
  root.insertWithTag("_txt_hp", newRichText({.size = 30, .color = color::warning})).at(0, 50);
  return root;
}

/// A point of a map, centred on its origin.
Prefab createMapPoint() {
  Prefab root;
  root.insertWithTag("_g_pointBg", newGroup());
  root.insertWithTag("_g_npc", newGroup()).at(0, -50).scaled(0.4);
  root.insertWithTag("_g_nameBg", newGroup()).at(0, 45).scaled(0.25, 1);
  root.insertWithTag("_txt_name", newBodyText({.size = 28, .width = 120, .align = 0.5})).at(0, 45);
  root.insertWithTag("_img_mask", newImage("assets/newImage/scene2/treasureTomb/image/img6.png"));
  auto position = root.insertWithTag("_g_me", newGroup());
  position.insertWithTag("img_12", newImage("assets/newImage/scene2/treasureTomb/image/img3.png"));
  position.insertWithTag("img_me", newImage("assets/image/scene2/trade/other/myPos.png")).at(0, -75);
  return root;
}

void addCornerControl(Handle root, std::string_view name, std::string_view plateTag, Num x) {
  auto control = root.insertWithTag(Joined("_g_", name), newGroup()).at(x, getRelativeOffsetY(1292));
  control.insertWithTag(Joined("_bm_", name), newIconCaption(50));
  control.insertWithTag(plateTag, newImage("assets/newImage/scene2/treasureTomb/image/img23.png")).at(0, 25);
  control.insertWithTag(Joined("_img_", name, "Red"), newImage(art::redCount)).at(70, -22);
}

/// The choice of a map, full screen.
Prefab createChooseMapView() {
  const CusListOptions maps{.width = 700, .height = getRelativeOffsetY(1115), .lineGap = 0};
  Prefab root;
  root.insertWithTag("img_371", newBackdrop(art::page)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("img_bg_1", newPanel(710, getRelativeOffsetHeight(1118))).at(375, 135, Top);
  root.insertWithTag("_cl_cusListView", newColumnList(maps)).at(375, 135, Top);
  root.insertWithTag("img_435", newImage(kScoreIcon)).at(48, 106);
  root.insertWithTag("_txt_score", newBodyText()).at(82, 106, Left);
  root.insertWithTag("_txt_sendTimes", newBodyText()).at(725, 106, Right);
  addCornerControl(root, "pass", "img_269", 110);
  addCornerControl(root, "visit", "img_269_0", 640);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// A map to choose, centred on its origin.
Prefab createChooseMapItem() {
  constexpr std::string_view kOrnament = "assets/newImage/scene2/treasureTomb/image/img10.png";
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_txt_mapName", newRichText({.size = 28, .color = color::ink, .yDis = "10"})).at(0, -150);
  root.insertWithTag("_img_line1", newImage(kOrnament)).at(-140, -140, Bottom).height(20);
  root.insertWithTag("_img_line2", newImage(kOrnament)).at(140, -140, Bottom).height(20);
  root.insertWithTag("_g_tag", newGroup()).at(-285, -125);
  root.insertWithTag("_txt_tag", newBodyText({"123", 30})).at(-285, -125);
  root.insertWithTag("_g_treasure", newGroup()).at(-210, 115).scaled(0.7);
  root.insertWithTag("_txt_tip", newBodyText({.width = 70, .yDis = "6"})).at(-290, 115);
  root.insertWithTag("_txt_cost", newBodyText()).at(255, 68);
  root.insertWithTag("_img_score", newImage(kScoreIcon)).at(172, 68).scaled(0.7);
  root.insertWithTag("_btn_goon", common::newBtn_blue::createBtn()).at(240, 122);
  root.insertWithTag("_btn_goto", common::newBtn_yellow::createBtn()).at(240, 122);
  return root;
}

}  // namespace

FABS_MODULE(createMapBg1, createMapBg2, createMapBg3, createMap1, createMap2, createMap3, createMapView,
            createMapServantHeadItem, createMapPoint, createChooseMapView, createChooseMapItem);
// The tomb map screen, a scroll view over the whole screen, and the map choice screen over its full-screen background.
FABS_PLACE(screen, createMapView, createChooseMapView);
// A tomb map's background and its points share a canvas larger than the screen both ways, which the map screen scrolls.
// The points are empty groups until map points go into them, so they draw nothing past an edge of their own.
FABS_PLACE(in("createMapView", "_cs_cusScrollView/_g_bg")
               .larger(edge::right | edge::bottom,
                       "a tomb map's background, 2250 by 2436 from the canvas's corner, runs far past the right and "
                       "the bottom edges until the player moves it"),
           createMapBg1, createMapBg2, createMapBg3);
// `_g_map` is "the place of the map of points (`createMap1` to `createMap3`)", "at the content's origin".
FABS_PLACE(in("createMapView", "_cs_cusScrollView/_g_map"), createMap1, createMap2, createMap3);
// "One servant's head on the map screen, centred on the group's origin": "the servant heads belong in the map
// screen's `_g_servantHead`", "bottom-left"; no point is given for the first head.
FABS_PLACE(in("createMapView", "_g_servantHead").centredOnOrigin(), createMapServantHeadItem);
// "The choice screen's list takes `createChooseMapItem` rows", each "one map in the choice list, centred on the
// group's origin", in the list "700 wide": no height is given for a row, and its origin stands on the list's centre
// line.
FABS_PLACE(in("createChooseMapView", "_cl_cusListView").box(700, 0).centredOnOrigin(), createChooseMapItem);
// "One point of a map, centred on the group's origin; the controller puts one into each point group of a map": the
// nineteenth of map 1 lies on the screen as the map opens.
FABS_PLACE(in("createMap1", "g19").centredOnOrigin(), createMapPoint);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
