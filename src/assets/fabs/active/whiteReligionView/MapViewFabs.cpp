// The campaign's eight camps and their routes to the middle of the map.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/dashedLine.hpp"

namespace assets::fabs::active::whiteReligionView::MapViewFabs {
namespace {

struct Route {
  Point offset;
  int dashCount;
  Point first, last, arrow;
  Num arrowRotation;
  bool isReversed = false;  ///< the dashes are added from the middle of the map outwards
};

constexpr Route kRoutes[] = {
    {{1.6238, -0.5032}, 22, {-206.1859, 247.1655}, {-57.9007, -35.4191}, {-44.5232, -47.5895}, 17.5164},
    {{0.5218, 3.6574}, 21, {117.26, 256.6346}, {33.4743, -23.4968}, {37.5864, -36.0422}, -34.1089},
    {{1.2027, -0.5032}, 20, {-320.4712, 145.0054}, {-83.2904, -51.7437}, {-68.238, -65.1195}, 26.16},
    {{-3.4555, 0.1189}, 27, {414.1322, 243.8555}, {82.5956, -39.5495}, {74.493, -53.575}, -72.575},
    {{4.9139, 2.8337}, 19, {-390.9875, -23.2095}, {-100.3281, -110.4501}, {-80.6349, -112.786}, 56.8195, true},
    {{1.5888, 5.318}, 17, {399.0507, 32.6275}, {136.5695, -62.8506}, {118.2807, -66.3938}, -114.1097},
    {{15.3921, -3.0784}, 17, {-324.8546, -194.2678}, {-102.6912, -125.3709}, {-83.4372, -126.2038}, 60.4762, true},
    {{0, 0.966}, 14, {307.7866, -208.6236}, {127.4973, -108.6911}, {113.136, -108.0908}, -129.732},
};

/// How each route curves: it sets off from its first dash towards `leave` and comes in to its last from `arrive`, so
/// that it runs on straight into its arrow.
struct Bend {
  Point leave, arrive;
};

constexpr Bend kBends[] = {
    {{-291, 112}, {-176, 72}},    {{-25, 223}, {-12, 115}}, {{-320, -9}, {-152, 10}},     {{204, 185}, {170, 112}},
    {{-287, -134}, {-191, -100}}, {{268, -15}, {246, -42}}, {{-385, -115}, {-293, -117}}, {{279, -110}, {210, -112}},
};

struct Camp {
  Point figure, choice;
  int picture;
  Num xScale = 1, rotation = 0;
};

constexpr Camp kCamps[] = {
    {{-218.8092, 312.0136}, {-341.8923, 251.8528}, 1},
    {{116.4813, 326.6203}, {208.3618, 268.7897}, 1},
    {{-380.14, 180.9594}, {-463.2285, 144.8131}, 2},
    {{451.6381, 292.5477}, {490.31, 234.8627}, 2, -1},
    {{-440.9529, 28.8889}, {-487.2282, -37.6244}, 2, 1, -2.3196},
    {{451.5751, 72.9743}, {462.2133, 20.1736}, 2, -1},
    {{-359.6088, -225.0322}, {-468.0617, -219.4024}, 3, 1, -2.1949},
    {{372.532, -237.1952}, {437.2714, -239.0575}, 3, -1},
};

void addRoute(Handle map, int number, const Route& route, const Bend& bend) {
  const int count = route.dashCount;
  const auto course = families::DashedLine::curved(route.first, bend.leave, bend.arrive, route.last, count);
  auto line = map.insertWithTag(Joined("gLine", number), newGroup()).at(route.offset);
  for (int i = 0; i < count; ++i) {
    const int step = route.isReversed ? count - 1 - i : i;
    course.addDash(line, Joined("d", step + 1), step);
  }
  line.insertWithTag("img_1", newImage("assets/image/scene2/whiteReligion/other/arrow3.png"))
      .at(route.arrow)
      .rotated(route.arrowRotation);
}

/// The map; the origin lies near its bottom-left corner.
Prefab createMapView() {
  Prefab root;
  auto map = root.insertWithTag("_gLines", newGroup()).at(633, -418);
  map.insertWithTag("imgMap", newImage("assets/image/scene2/whiteReligion/bg/bg5.jpg")).sized(1262, 1334);
  for (int number = 1; number <= 8; ++number) addRoute(map, number, kRoutes[number - 1], kBends[number - 1]);
  map.child("gLine7").child("d3").rotated(-649.2384);  // twice round further than the rule turns it
  for (int number = 8; number >= 1; --number) {
    const Camp& camp = kCamps[number - 1];
    auto figure = map.insertWithTag(Joined("gRole_", number), newGroup()).at(camp.figure);
    figure
        .insertWithTag("imgRole",
                       newImage(Joined("assets/image/scene2/whiteReligion/other/role", camp.picture, ".png")))
        .scaled(camp.xScale, 1)
        .rotated(camp.rotation);
  }
  for (int number = 8; number >= 1; --number)
    map.insertWithTag(Joined("gChiose_", number), newGroup()).at(kCamps[number - 1].choice);
  return root;
}

/// A camp to join, about its origin.
Prefab createChioseItem() {
  Prefab root;
  auto addText = [&](std::string_view tag, std::string_view text, Color fill, Num x, Num y) {
    root.insertWithTag(tag, newText({.text = text, .size = 20, .color = fill})).at(x, y, Left);
  };
  root.insertWithTag("imgTipBg", newImage("assets/image/scene2/whiteReligion/image/24.png")).at(0, -6).sized(240, 80);
  root.insertWithTag("imgTipBg_1", newImage("assets/image/scene2/whiteReligion/image/25.png")).at(0, -6).sized(240, 80);
  addText("txt1", "阵营八", color::highlight, -75, -30);
  addText("txt2", "当前人数：", color::highlight, -75, -6);
  addText("txtGress", "当前进度：", color::highlight, -75, 18);
  addText("txtPer", "2000", color::green, 25, -6);
  addText("txtGressNum", "50%", color::green, 25, 18);
  root.insertWithTag("imgQi", newImage("assets/image/scene2/whiteReligion/other/flag/1.png")).at(-120, -6);
  root.insertWithTag("imgAdd", newImage("assets/image/scene2/whiteReligion/button/btn5.png")).at(120, -6);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createChioseItem);
// "The controller reaches the eight choice groups as the children `gChiose_1` to `gChiose_8` of `_gLines` and puts the
// camps' choice items into them", "the places of the camps' choice items": shown in the first.
FABS_PLACE(in("createMapView", "_gLines/gChiose_1").at(0, 0), createChioseItem);
// The route map rises 1085 from its origin, which lies 249 above the foot of the picture, near its left edge: with
// the foot on the screen's bottom edge the player sees the map's left part, its whole height on a 1334 screen.
FABS_PLACE(atBottom(0, 249).larger(edge::right, "the route map, 1262 long, runs 514 past the right edge"),
           createMapView);
}  // namespace assets::fabs::active::whiteReligionView::MapViewFabs
