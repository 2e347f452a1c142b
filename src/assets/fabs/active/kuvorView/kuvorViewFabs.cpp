// The Kuvor festival's venue map, which does not scroll.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/venueMap.hpp"

namespace assets::fabs::active::kuvorView::kuvorViewFabs {
namespace {

Handle addBuildingButton(Handle parent, int number) {
  return parent.insertWithTag(Joined("_btnBuild", number),
                              families::newVenueButton("assets/newImage/scene/kuvor/build/", number));
}

void addBuilding(Handle buildings, const families::VenueBuilding& building) {
  addBuildingButton(families::addVenuePlot(buildings, building), building.number).at(building.offset);
}

/// The building's offset is that of its mask; `corner` is the button's lower left one, in the mask.
void addMaskedBuilding(Handle buildings, const families::VenueBuilding& building, std::string_view maskTag,
                       Point corner) {
  auto masked = families::addVenuePlot(buildings, building).insertWithTag(maskTag, cui::newGroup()).at(building.offset);
  masked.mask(Joined("assets/newImage/scene/kuvor/build/mask_", building.number, ".jpg"));
  addBuildingButton(masked, building.number).at(corner, BottomLeft);
}

/// The map over its rules, full screen. The map keeps to the top edge.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_imgBg", newBackdrop("assets/newImage/scene/kuvor/bg/bg1.jpg")).at(375, 667);
  auto buildings = root.insertWithTag("_gAllMap", newGroup()).at(0, 667);
  addMaskedBuilding(buildings, {4, {199.7425, -493.6521}, {-47.2697, 133.9675}}, "Mask_5", {-151.6896, 109.1268});
  addMaskedBuilding(buildings, {1, {251.92, -172.32}, {14, -15.9}}, "Mask_4", {-260.2265, 152.5131});
  addBuilding(buildings, {2, {552.9307, -78.2575}, {54.3685, 4.4948}});
  addBuilding(buildings, {3, {182.4536, 129.51}, {-3.539, 96.8}});
  addBuilding(buildings, {5, {598.3706, -368.3745}, {6.4601, -19.2045}});
  families::addVenueRules(root);
  auto bar = families::addTitledVenueBar(root, {375, 39.00195});
  bar.insertWithTag("img_31", newImage("assets/newImage/common/tip/cn_tip_ld.png")).at(-110.2018, 0);
  return root;
}

/// A building's label, centred on its title.
Prefab createMapItem() {
  Prefab root;
  root.insertWithTag("_gTitle", newGroup());
  root.insertWithTag("_rtxtTime", newRichText({.size = 20})).at(-37.8697, 34.5272, Left);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(-51.3587, -28.4601);
  root.insertWithTag("_gTag", newGroup()).at(-123.3546, -15.0457);
  return root;
}

/// The guide's banner, centred on the origin.
Prefab createGuideView() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/kuvor/bg/bg2.png")).sized(754, 184);
  root.insertWithTag("_bmTitle", newPopupTitle(75)).at(0, -136.9828);
  root.insertWithTag("_txtTip1", newText({.size = 30, .width = 466.4542, .color = color::body, .align = "center"}))
      .at(0, -12.1281);
  root.insertWithTag("_txtTip2", newText({.size = 26, .color = color::grey})).at(0, 125.7629);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMapItem, createGuideView);
// The map item's title group lies "at the item's origin"; the controller "builds map items and places them on the
// map", the map group `_gAllMap`, "at (0, 667)", whose building groups stand at positions "x from the screen's left
// edge, y from the design height 667". Where on the map is left to the controller, which no design gives: the item
// stands at the map group's origin on the left edge, its red dot and tag slot past it, until the controller places it.
FABS_PLACE(in("createMainView", "_gAllMap")
               .larger(edge::left,
                       "it waits at the map group's origin, on the left edge, its dot and tag slot past it"),
           createMapItem);
// The venue map, "full screen": the map "keeps its distance from the top edge while the rule panel follows the bottom
// edge".
FABS_PLACE(
    screen.larger(
        edge::top.onTall(),
        "the backdrop, 1624 in height, stays centred on y 667, so on a 1624 screen its top lies above the top edge"),
    createMainView);
// The guide banner is centred on its origin.
FABS_PLACE(popup, createGuideView);
}  // namespace assets::fabs::active::kuvorView::kuvorViewFabs
