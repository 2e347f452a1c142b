// The New Year's venue map. Places are measured from the background's top-left corner.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/venueMap.hpp"

namespace assets::fabs::active::newYearLuckView::newYearLuckViewFabs {
namespace {

/// From back to front; the offset is the button's.
constexpr families::VenueBuilding kBuildings[] = {
    {3, {244.1557, 467.53}, {-84.08, 120.54}},        {4, {202.4543, 679.7308}, {-61.2246, 152.5421}},
    {2, {482.6412, 323.9501}, {-149.9681, -16.7395}}, {5, {618.8606, 487.2065}, {-38.5482, 111.6161}},
    {6, {187.3867, 975.9767}, {-1.0628, 135.128}},    {7, {718.1948, 684.8608}, {0.2166, 119.8077}},
    {1, {687.2376, 934.3299}, {33.5522, 140.6707}},
};

struct Lamp {
  std::string_view tag;
  int picture;
  Point place;
  Anchor anchor = Top;
  Num scale = 1;
  Num rotation = 0;
};

constexpr Lamp kLamps[] = {
    {"lamp_1_1", 1, {325.731, 634.8041}, Center},
    {"lamp_2_1", 2, {654.2987, 326.2474}, Center},
    {"lamp_3_1", 3, {113.9199, 489.0401}, Center},
    {"lamp_4_1", 3, {610.9302, 427.8887}, Center, 0.8, 15.4969},
    {"lamp_1_3", 4, {16.5849, 693.7194}},
    {"lamp_2_3", 5, {64.508, 768.8954}},
    {"lamp_3_3", 5, {28.1327, 864.5275}},
    {"lamp_4_2", 6, {339.3282, 891.9493}},
    {"lamp_5_2", 7, {540.174, 788.8909}},
    {"lamp_6_2", 8, {451.5035, 847.6711}},
    {"lamp_7_2", 9, {502.5229, 819.4231}},
    {"lamp_8_2", 10, {395.6064, 874.2587}},
    {"lamp_9_2", 7, {372.5999, 693.2095}, Top, 0.7},
    {"lamp_10_2", 9, {404.1612, 707.3142}, Top, 0.7},
    {"lamp_11_2", 8, {442.4341, 720.5618}, Top, 0.7},
    {"lamp_12_2", 10, {488.4492, 731.594}, Top, 0.8},
    {"lamp_13_2", 6, {534.2852, 735.5588}, Top, 0.8},
};

/// The map, which scrolls sideways, over its rules; full screen.
Prefab createMainView() {
  constexpr int kMapTop = -266;
  Prefab root;
  auto sideways = newHorizontalScrollView(750, getRelativeOffsetY(1068));
  auto map = root.insertWithTag("_cusScrollMapView", std::move(sideways)).at(0.0011, 0, TopLeft);
  map.insertWithTag("_imgBg", newImage("assets/newImage/scene/newYearLuck/bg/bg.jpg"))
      .at(0.0096, kMapTop, TopLeft)
      .sized(877, 1624);

  auto buildings = map.insertWithTag("_gAllMap", newGroup()).at(0, kMapTop);
  for (const auto& building : kBuildings) {
    auto button = families::newVenueButton("assets/newImage/scene/newYearLuck/build/", building.number);
    auto plot = families::addVenuePlot(buildings, building);
    plot.insertWithTag(Joined("_btnBuild", building.number), std::move(button)).at(building.offset);
  }
  auto lamps = map.insertWithTag("_gLamp", newGroup()).at(0, kMapTop);
  for (const Lamp& lamp : kLamps) {
    Joined picture("assets/newImage/scene/newYearLuck/lamp/", lamp.picture, ".png");
    lamps.insertWithTag(lamp.tag, newImage(picture))
        .at(lamp.place, lamp.anchor)
        .scaled(lamp.scale)
        .rotated(lamp.rotation);
  }

  families::addVenueRules(root);
  families::addTitledVenueBar(root, {0.5 * W(), 38});
  return root;
}

/// A building's label, centred on its name.
Prefab createMapItem() { return families::venueLabel(); }

}  // namespace

FABS_MODULE(createMainView, createMapItem);
// The New Year luck venue map, full screen.
FABS_PLACE(screen, createMainView);
// "The item's origin is the middle of the name bar"; the controller "builds map items and places them on the map",
// the map group `_gAllMap`, which stands at the background's top-left corner, 266 above the top edge. Where on the map
// is left to the controller, which no design gives: the item stands at the map group's origin, above what shows of the
// map, until the controller places it.
FABS_PLACE(in("createMainView", "_cusScrollMapView/_gAllMap")
               .larger(edge::left | edge::top, "it waits centred on the map's corner, 266 above the top edge"),
           createMapItem);
}  // namespace assets::fabs::active::newYearLuckView::newYearLuckViewFabs
