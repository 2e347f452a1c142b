// The Ovu party's venue map.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/venueMap.hpp"

namespace assets::fabs::active::ovuPartyView::ovuPartyFabs {
namespace {

constexpr families::VenueTags kTags{"_cs_cusScrollMapView", "_img_left", "_img_right", "_img_LRed", "_img_RRed",
                                    "_g_showTip",           "_bm_tip1",  "_g_bottom",  "_g_top"};

/// From back to front, measured from the map's left edge and the screen's middle; the offset is the icon's.
constexpr families::VenueBuilding kBuildings[] = {
    {1, {185, -24}, {-51.9292, -55.4717}},        {2, {463.1648, -161.21}, {4.6847, -119.6513}},
    {3, {1050.18, 264.5478}, {-20.771, 40.2381}}, {4, {390, 41.38}, {18.907, 115.4683}},
    {5, {1076.05, -457}, {43.8135, -7.1879}},     {6, {782.7781, -21}, {-35.8576, 136.638}},
    {7, {757, -350}, {23.1273, 96.2139}},         {8, {149.1135, -409.64}, {9.392, -6.06}},
    {9, {1298, -3}, {3.6271, 132.8405}},
};

/// Lamps 2 to 6.
constexpr Point kLamps[] = {
    {208.8866, -1167.885}, {159.9123, -1223.632}, {178.8433, -895.4462}, {652.3528, -888.0684}, {1235.938, -949.4421}};

/// The map, full screen.
Prefab createMainView() {
  Prefab root;
  auto map = families::addPartyMap(root, "assets/newImage/scene/ovuParty/bg/bg.jpg", kTags);
  auto buildings = map.insertWithTag("_g_allMap", newGroup()).at(0, 0.5 * H());
  for (const auto& building : kBuildings) {
    auto plot = families::addVenuePlot(buildings, building);
    plot.insertWithTag("btnBuild",
                       families::newVenueButton("assets/newImage/scene/ovuParty/dynamic/build/", building.number));
    plot.insertWithTag("g_icon", newGroup()).at(building.offset);
  }

  auto lamps = map.insertWithTag("_g_ani", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  for (int i = 2; i <= 6; ++i) {
    Joined lamp("assets/newImage/scene/ovuParty/image/img", i, ".png");
    lamps.insertWithTag(Joined("img_lamp", i), newImage(lamp)).at(kLamps[i - 2]);
  }
  map.insertWithTag("_g_lamp", newGroup()).at(759.9772, getRelativeOffsetMiddleY(661.8949));
  map.insertWithTag("_g_aniFire1", newGroup()).at(412.6709, getRelativeOffsetMiddleY(210.5435));
  map.insertWithTag("_g_aniFire2", newGroup()).at(852.1104, getRelativeOffsetMiddleY(154.0292));

  families::addPartyArrows(root, kTags);
  families::addPartyOverlay(root, kTags);
  return root;
}

/// A building's label, centred on its name.
Prefab createMapItem() { return families::venueLabel({"_img_nameBg", "_g_name", "_txt_time", "_img_red", "_g_tag"}); }

}  // namespace

FABS_MODULE(createMainView, createMapItem);
// The ovu party map, full screen.
FABS_PLACE(screen, createMainView);
// "The item's origin is the middle of the name bar"; the controller "places the items on the map", the map group
// `_g_allMap`, whose origin lies on the map's left edge at the screen's middle line. "Where on the map the controller
// places them" is left to it, which no design gives: the item stands at the map group's origin until the controller
// places it.
FABS_PLACE(in("createMainView", "_cs_cusScrollMapView/_g_allMap")
               .larger(edge::left, "it waits centred on the map's left edge, its left half past the screen's"),
           createMapItem);
}  // namespace assets::fabs::active::ovuPartyView::ovuPartyFabs
