// The oolong yard's gate, map and power screens.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/yardMap.hpp"

namespace assets::fabs::active::oolongYardView::oolongYardViewFabs {
namespace {

using namespace families::yardMap;

/// Entry gate, full screen. On a tall screen its button moves down twice: with its group, and within it.
Prefab createMainView() {
  return gate("assets/newImage/scene/oolongYard/bg/bg1.jpg", 0.4415292, getRelativeOffsetY(0));
}

/// The block map, full screen, dimmed all over.
Prefab createMapView() { return mapView(0.5 * H()); }

/// The power control, centred on its origin.
Prefab createPowerView() { return powerControl("assets/newImage/scene/oolongYard/button/btn2.png"); }

/// Passing power on, full screen; the origin is the middle of the top edge.
Prefab createPassPowerView() {
  Prefab root;
  root.insertWithTag("img_973", newImage("assets/newImage/scene/oolongYard/bg/bg3.jpg")).anchor(Top).sized(750, 1623);
  addPassPower(root, {.figure = {-2.4415, 919.15},
                      .firstBubble = {227.399, 559.4094},
                      .secondBubble = {-233.9227, 544.75},
                      .bar = {0, 38.8194},
                      .tip = {357.5568, 1274.144}});
  return root;
}

/// The power gained, about its origin.
Prefab createPowerSuccessView() { return powerUpResult("assets/newImage/scene/oolongYard/image9/image3.png"); }

}  // namespace

FABS_MODULE(createMapView, createBlockView, createLineView1, createLineView2, createNextMapTipView, createPlotView,
            createTopRankView, createTopRankItem, createMainView, createPowerView, createPassPowerView,
            createPowerSuccessView);
// The pass-power screen "is laid out about its centre line x 0, with y 0 at the top of the screen".
FABS_PLACE(at(375, 0), createPassPowerView);
// The next-map tip, the story holder and the power-up result are laid out about their origin.
FABS_PLACE(popup, createNextMapTipView, createPlotView, createPowerSuccessView);
// The yard's entry gate, a page over the yard's full-screen art.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 7 above the top edge"), createMainView);
// The block map, its scroll view "anchored at its top-left corner (0, 0) on the origin", the screen's corner, under a
// dimming layer.
FABS_PLACE(
    screen.larger(edge::sides | edge::top,
                  "the layer and strength plates start beyond the side edges, the top bar's strip above the top"),
    createMapView);
// `_gTopRank` is "an empty group at (375, 269), the place of the compact top-rank panel", which "is laid out about its
// origin".
FABS_PLACE(in("createMapView", "_gTopRank").at(0, 0), createTopRankView);
// The controller puts rows into `_gItem`, "the row group, empty when built, at (0, -73)", 18 below the column heads'
// line. A row is centred on its origin on a touch area 618.0585 x 30; where each row goes in the group is left to the
// controller, which no design gives: a row stands centred on the group's origin until the controller places it.
FABS_PLACE(in("createTopRankView", "_gItem").box(618.0585, 30).centredOnOrigin(), createTopRankItem);
// The power control's "place is the map's `_gPower`", the empty group at x 650; its button stands at the origin.
FABS_PLACE(in("createMapView", "gBottom/_gPower").at(0, 0), createPowerView);
// "None of these factories gives a position. The controller places the blocks and lines, puts them into the block
// layer `_gBlockLayer`", which stands at the scroll map's top-left corner. A block's touch area "reaches 81 units from
// the block's origin on every side", and a road line "starts at the group's origin and runs to the right": each
// stands at the layer's origin until the controller places it, a block centred on it.
FABS_PLACE(in("createMapView", "_gBlockLayer")
               .larger(edge::left | edge::top, "a block waits centred on the map's top-left corner"),
           createBlockView);
FABS_PLACE(in("createMapView", "_gBlockLayer"), createLineView1, createLineView2);
}  // namespace assets::fabs::active::oolongYardView::oolongYardViewFabs
