// The gate, map and power screens of the oolong yard's second edition.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/yardMap.hpp"

namespace assets::fabs::active::newOolongYardView::oolongYardViewFabs {
namespace {

using namespace families::yardMap;

/// Entry gate, full screen.
Prefab createMainView() { return gate("assets/newImage/scene/newOolongYard/bg/bg1.jpg", 0.4415, 0); }

/// The block map, full screen; its dimming layer keeps the screen's height but moves down with the bottom edge.
Prefab createMapView() { return mapView(getRelativeOffsetY(667)); }

/// The power control, centred on its origin.
Prefab createPowerView() { return powerControl("assets/newImage/scene/newOolongYard/button/btn2.png", color::pressed); }

/// Passing power on, full screen; the origin is the middle of the top edge.
Prefab createPassPowerView() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/newOolongYard/bg/bg3.jpg")).at(0, 667).sized(750, 1623);
  addPassPower(root, {.figure = {0.001, 958.3967},
                      .firstBubble = {229.8452, 598.642},
                      .secondBubble = {-231.4827, 664.3635},
                      .bar = {0.001, 39.37},
                      .tip = {360.0076, 1313.409}});
  return root;
}

/// The power gained, about its origin.
Prefab createPowerSuccessView() { return powerUpResult("assets/newImage/scene/newOolongYard/image9/image3.png"); }

}  // namespace

FABS_MODULE(createMapView, createBlockView, createLineView1, createLineView2, createNextMapTipView, createPlotView,
            createTopRankView, createTopRankItem, createMainView, createPowerView, createPassPowerView,
            createPowerSuccessView);
// The next-map tip, the story holder and the power-up result are laid out about their origin.
FABS_PLACE(popup, createNextMapTipView, createPlotView, createPowerSuccessView);
// The pass-power screen "is laid out about its centre line x 0, with y 0 at the top of the screen".
FABS_PLACE(at(375, 0).larger(edge::top.onTall(),
                             "the backdrop stays centred on y 667, so on a 1624 screen it reaches 145 above the top"),
           createPassPowerView);
// The yard's entry gate, a page over the yard's full-screen art.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 7 above the top edge"), createMainView);
// On a tall screen the dimming layer, which follows the bottom edge, reaches as far below it as it leaves undimmed at
// the top.
FABS_PLACE(screen.larger(edge::sides | edge::top | edge::bottom.onTall(),
                         "the layer and strength plates start beyond the side edges, the top bar's strip above the top "
                         "and, on a tall screen, the dimming layer below the bottom"),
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
}  // namespace assets::fabs::active::newOolongYardView::oolongYardViewFabs
