// The sea trade's map: its art layers, its cities and the dotted route that joins them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::tradeView::tradeViewFabs {
namespace {

struct Place {
  double x, y;
};

struct City {
  int number;
  Place place;
  Point name;  ///< of the name plate, from `place`
  Place port;  ///< of the point where the route touches the city, from `place`
  Point picture = {0, 0};
};

/// In drawing order.
constexpr City kCities[] = {
    {6, {1886.25, -802.5451}, {-75.7079, -44.6857}, {-9.563, 126.5628}},
    {12, {2440, -380}, {-70, -35}, {-20, -100}},
    {18, {1480, -1030}, {-65, -40}, {40, 100}},
    {5, {880, -390}, {-60, -35}, {-100, -80}},
    {13, {1400, -410}, {-70, -40}, {20, -110}},
    {22, {3080, -1030}, {-70, -35}, {50, 100}},
    {15, {1720, -390}, {-65, -35}, {10, -110}},
    {25, {2340, -640}, {-75, -45}, {100, -60}},
    {32, {3830, -365}, {-65, -35}, {-10, -105}},
    {21, {4780, -380}, {-70, -40}, {10, -110}, {10, 0}},
    {20, {4690, -970}, {-70, -45}, {10, 110}},
    {17, {4007.633, -1060.076}, {-41.7765, -28.4615}, {-85.4627, 113.1332}},
    {23, {4380, -420}, {-70, -40}, {70, -100}},
    {35, {3530, -850}, {-70, -45}, {20, 110}},
    {7, {560, -365}, {-60, -35}, {60, -85}},
    {27, {4430, -960}, {-60, -45}, {-20, 110}},
    {11, {3580, -450}, {-70, -35}, {-20, -110}},
    {14, {3990, -640}, {-75, -45}, {70, 100}, {10.0001, 10.0001}},
    {24, {3200, -400}, {-65, -35}, {-120, -90}},
    {34, {2150, -970}, {-70, -45}, {20, 110}},
    {26, {2760, -395}, {-70, -35}, {-10, -105}},
    {10, {1130, -365}, {-65, -35}, {30, -105}},
    {3, {1190, -940}, {-70, -45}, {0, 110}},
    {8, {950, -700}, {-70, -40}, {90, 50}},
    {9, {469.4527, -774.6994}, {-52.23, -48.6107}, {129.6894, 82.9931}},
    {16, {1600, -700}, {-70, -40}, {100, -80}},
    {31, {2840, -830}, {-70, -45}, {60, 110}},
    {30, {2640, -1030}, {-65, -35}, {-40, 100}},
    {33, {4220, -970}, {-55, -45}, {0, 110}},
    {19, {5057.153, -344.476}, {-59.5314, -43.4386}, {92.4015, -99.891}},
    {4, {4990, -880}, {-65, -45}, {-30, 110}},
    {2, {5241.438, -717.0172}, {-72.7615, -38.32}, {-45.258, 116.3364}},
    {28, {3180, -690}, {-70, -40}, {120, -70}},
    {1, {850, -950}, {-70, -45}, {35, 110}},
    {29, {1947.201, -343.1537}, {-74.304, -29.9743}, {73.6058, -96.5019}},
};

/// The stretch of the route between two neighbouring cities.
struct Leg {
  int from, to;
  int dots;
  double bow;  ///< how far its middle swings out to the right of the straight course
};

constexpr Leg kOutwardLegs[] = {
    {9, 1, 9, -35},   {1, 3, 7, 20},     {3, 18, 11, 45},  {18, 16, 9, -35}, {16, 6, 6, 25},
    {6, 34, 10, 40},  {34, 30, 10, -30}, {30, 25, 10, 30}, {25, 31, 10, 50}, {31, 22, 10, 25},
    {22, 28, 8, -30}, {28, 35, 6, 25},   {35, 17, 12, 50}, {17, 33, 6, 25},  {33, 27, 3, 12},
    {27, 20, 7, 30},  {20, 4, 6, -20},   {4, 2, 7, 30},    {2, 19, 5, -78},
};
constexpr Leg kHomewardLegs[] = {
    {19, 21, 8, 35}, {21, 23, 5, 20}, {23, 14, 6, 25}, {14, 32, 5, -20}, {32, 11, 8, 30}, {11, 24, 11, 45},
    {24, 26, 5, 20}, {26, 12, 5, 20}, {12, 29, 6, 25}, {29, 15, 8, 35},  {15, 13, 8, 30}, {13, 10, 7, -20},
    {10, 8, 8, 30},  {8, 5, 12, -35}, {5, 7, 4, 15},   {7, 9, 8, -78},
};

/// A dot that is set by hand. One without a place stays on its leg's curve.
struct SetDot {
  int from, number;
  Point place;
  double rotation;
};

constexpr SetDot kSetDots[] = {
    {9, 1, {596.1156, -696.6161}, -76.6033},
    {9, 9, {846.5045, -826.6425}, 471.7189},
    {2, 5, {5221.729, -443.4125}, 2121.496},
    {19, 1, {5149.087, -440.5462}, -19.3933},
    {7, 8, {563.8767, -682.4465}, 131.8505},
    {34, 2, {}, 0},
    {23, 5, {}, 0},
    {14, 5, {}, 0},
};

const SetDot* findSetDot(const Leg& leg, int number) {
  for (const SetDot& dot : kSetDots) {
    if (dot.from == leg.from && dot.number == number) return &dot;
  }
  return nullptr;
}

Place portOf(int number) {
  const City& city = *std::ranges::find(kCities, number, &City::number);
  return {city.place.x + city.port.x, city.place.y + city.port.y};
}

/// The dots follow a parabola and stop a step short of the next port, unless the last of them is set by hand.
void addLeg(Handle route, const Leg& leg) {
  const Place start = portOf(leg.from);
  Place end = portOf(leg.to);
  int steps = leg.dots;
  if (const SetDot* last = findSetDot(leg, leg.dots); last && last->place.x.isGiven()) {
    end = {last->place.x.value(), last->place.y.value()};
    --steps;
  }
  const Place course{end.x - start.x, end.y - start.y};
  const double swing = 4 * leg.bow / std::hypot(course.x, course.y);
  const Place aside{-course.y * swing, course.x * swing};

  auto dots = route.insertWithTag(Joined("_gLine", leg.from), newGroup());
  for (int number = 1; number <= leg.dots; ++number) {
    const double along = (number - 1.0) / steps, out = along * (1 - along), turn = 1 - 2 * along;
    Point place{start.x + course.x * along + aside.x * out, start.y + course.y * along + aside.y * out};
    double rotation = std::atan2(course.y + aside.y * turn, course.x + aside.x * turn) * 180 / std::numbers::pi;
    if (const SetDot* set = findSetDot(leg, number)) {
      place = {set->place.x.orElse(place.x), set->place.y.orElse(place.y)};
      rotation = set->rotation;
    }
    dots.insertWithTag(Joined("d", number), newImage("assets/image/scene2/trade/other/line5.png"))
        .at(place)
        .rotated(rotation);
  }
}

Prefab routeView(std::span<const Leg> legs) {
  Prefab root;
  for (const Leg& leg : legs) addLeg(root, leg);
  return root;
}

struct Tile {
  Num x, width, height;
};
constexpr Tile kWaterTiles[] = {{0, 1476, 1624}, {1471, 1472, 1334}, {2942, 1471, 1334}, {4410, 1477, 1624}};
constexpr Tile kLandTiles[] = {{0, 1472, 1624}, {1472, 1472, 1334}, {2943, 1471, 1334}, {4412, 1475, 1624}};

Handle addLayer(Handle map, std::string_view tag) { return map.insertWithTag(tag, newGroup()).at(0, -667); }

void addBaseTiles(Handle layer) {
  int index = 0;
  for (std::string_view tag : {"img_26", "img_26_0", "img_26_1", "img_26_2"}) {
    auto tile = layer.insertWithTag(tag, newImage(Joined("assets/image/scene2/trade/bg/2_00", index + 1, ".jpg")));
    tile.at(1471 * index++, 0, Left).sized(1471, 1624);
  }
}

void addTiles(Handle layer, std::string_view folder, std::span<const Tile> tiles) {
  int number = 1;
  for (const auto& [x, width, height] : tiles) {
    layer.insertWithTag(Joined("img_", 43 + number), newImage(Joined(folder, number, ".png")))
        .at(x, 0, Left)
        .sized(width, height);
    ++number;
  }
}

void addCity(Handle layer, const City& city) {
  auto group = layer.insertWithTag(Joined("_gCity", city.number), newGroup()).at(city.place.x, city.place.y);
  group.insertWithTag("_gImgCity", newGroup()).at(city.picture);
  auto name = group.insertWithTag("_gCName", newGroup()).at(city.name);
  name.insertWithTag("imgCityBg", newImage("assets/image/scene2/trade/other/imgCityBg.png"));
  group.insertWithTag("gPoint", newGroup()).at(city.port.x, city.port.y);
}

/// The map, 5884 wide. The origin lies on its left edge, 667 below its middle line.
Prefab createMapCityView() {
  Prefab root;
  addBaseTiles(addLayer(root, "_imgMap"));
  addTiles(addLayer(root, "gWater"), "assets/image/scene2/trade/bg/waterBg/", kWaterTiles);
  addLayer(root, "_gWaterEffect");
  addTiles(addLayer(root, "gLand"), "assets/image/scene2/trade/bg/landBg/", kLandTiles);
  root.insertWithTag("_gLine1", newGroup());
  root.insertWithTag("_gLine2", newGroup());
  auto cities = root.insertWithTag("_gCity", newGroup());
  for (const City& city : kCities) addCity(cities, city);
  return root;
}

/// The route's upper arc, from west to east, in the map's coordinates.
Prefab createLine1View() { return routeView(kOutwardLegs); }

/// The route's lower arc, back to the west, in the map's coordinates.
Prefab createLine2View() { return routeView(kHomewardLegs); }

/// Has nothing in it.
Prefab createArrowView() { return emptyPrefab("ArrowView"); }

}  // namespace

FABS_MODULE(createMapCityView, createLine1View, createLine2View, createArrowView);
// "The sea map that the controller puts into the map viewport": "the root's origin lies on the map's left edge, 667
// below the map's middle line", and the map "spans 5884 across and 812 above and below its middle line", so the origin
// stands 1479 below the map's top-left corner. "Where the controller puts the city map into the map viewport" is left
// open, so the viewport shows it from that corner, as it pans it sideways. The viewport doesn't move it up or down,
// so on a 1334 screen its lower tiles stay below the foot.
FABS_PLACE(
    in("createMainView", "gMap/_cusScrollMap")
        .box(5884, 1624, 0, 1479)
        .larger(edge::right | edge::bottom.onShort(),
                "the sea map, 5884 by 1624 from the viewport's top, runs far past the right edge until the "
                "player moves it, and its lower tiles 290 below a 1334 screen, where the viewport holds it still"),
    createMapCityView);
// "`createArrowView` makes a group, writes "ArrowView里面无内容" to the log and returns the group": it has no holder
// and shows nothing.
FABS_PLACE(row, createArrowView);
// "The first route view goes into `_gLine1`, the second into `_gLine2`, each with its root on the layer's origin".
FABS_PLACE(
    in("createMapCityView", "_gLine1").larger(edge::right, "the route runs over the sea map, far past the right edge"),
    createLine1View);
FABS_PLACE(
    in("createMapCityView", "_gLine2").larger(edge::right, "the route runs over the sea map, far past the right edge"),
    createLine2View);
}  // namespace assets::fabs::active::tradeView::tradeViewFabs
