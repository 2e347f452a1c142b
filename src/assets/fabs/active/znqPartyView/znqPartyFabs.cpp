// The anniversary party's venue map.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/venueMap.hpp"

namespace assets::fabs::active::znqPartyView::znqPartyFabs {
namespace {

/// From back to front, measured from the map's left edge and the screen's middle; the offset is the button's.
constexpr families::VenueBuilding kBuildings[] = {
    {2, {1215.99, -470.2667}, {-42.2997, 177.5337}}, {4, {1095.939, -162.5692}, {-0.6957, 175.7085}},
    {3, {141.6078, -222.0658}, {-6.5462, 127.3519}}, {5, {394.9356, -322.8557}, {2.2993, 135.8056}},
    {6, {761.2947, -257.3695}, {24.1815, 147.7499}}, {7, {1373.672, 42.195}, {-93.6136, 264.0862}},
    {1, {312.8853, 168.9292}, {26.2957, 102.9344}},
};

void addVenue(Handle map) {
  auto addLayer = [map](std::string_view tag) { return map.insertWithTag(tag, newGroup()).at(0, 0.5 * H()); };
  addLayer("_gAnim1");
  auto buildings = addLayer("_gAllMap");
  for (const auto& building : kBuildings) {
    auto button = families::newVenueButton("assets/newImage/scene/znqParty/dynamic/build/", building.number);
    auto plot = families::addVenuePlot(buildings, building);
    plot.insertWithTag(Joined("btnBuild", building.number), std::move(button)).at(building.offset);
  }
  auto sky = addLayer("_gAnim2");
  sky.insertWithTag("_imgFZ", newImage("assets/newImage/scene/znqParty/other/fengzheng.png")).at(1002.746, -236.0401);

  auto second = addLayer("_gGift2");
  second.insertWithTag("_imgGift2", newTintButton("assets/newImage/scene/znqGift/event/1/role2.png"))
      .at(640.9363, 157.1296);
  auto first = addLayer("_gGift1");
  first.insertWithTag("_imgGift1", newButton({.default_ = "assets/newImage/scene/znqGift/event/1/role1.png"}))
      .at(523.9618, -20.6661);
  auto things = first.insertWithTag("_gThing", newGroup());
  things.insertWithTag("_imgThing1", newImage("assets/newImage/scene/znqGift/event/1/1.png")).at(608.9852, -407.5381);
  things.insertWithTag("_imgThing2", newImage("assets/newImage/scene/znqGift/event/1/2.png")).at(815.1754, 28.6812);
  things.insertWithTag("_imgThing3", newImage("assets/newImage/scene/znqGift/event/1/3.png")).at(733.2225, 384.3449);
}

/// The map, full screen.
Prefab createMainView() {
  Prefab root;
  addVenue(families::addPartyMap(root, "assets/newImage/scene/znqParty/bg/bg.jpg"));
  families::addPartyArrows(root);
  auto gift = root.insertWithTag("_gGift", newGroup()).at(109.466, getRelativeOffsetY(975.8793));
  gift.insertWithTag("_btnGift", newButton({.default_ = "assets/newImage/scene/znqGift/btn2.png"}));
  gift.insertWithTag("_bmGift", newBMText({.font = font::btnTitle})).at(0, 48);
  gift.insertWithTag("_imgRed", newImage(art::redDot)).at(45, -38);
  families::addPartyOverlay(root);
  return root;
}

/// A building's label, centred on its name.
Prefab createMapItem() { return families::venueLabel(); }

}  // namespace

FABS_MODULE(createMainView, createMapItem);
// The anniversary party map, full screen.
FABS_PLACE(screen, createMainView);
// "The item's origin is the middle of the name bar"; the controller "places the items on the map", the map group
// `_gAllMap`, whose origin lies on the map's left edge at the screen's middle line. "Where on the map the controller
// places them" is left to it, which no design gives: the item stands at the map group's origin until the controller
// places it.
FABS_PLACE(in("createMainView", "_cusScrollMapView/_gAllMap")
               .larger(edge::left, "it waits centred on the map's left edge, its left half past the screen's"),
           createMapItem);
}  // namespace assets::fabs::active::znqPartyView::znqPartyFabs
