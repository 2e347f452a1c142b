// Water diversion's rank displays.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthViewFabs {
namespace {

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() { return families::playerRankPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createPlayerItem() { return families::playerRankRow(); }

/// Top-rank strip; the origin is its top centre.
Prefab createTopRankView() { return families::topRankStrip(); }

/// A row of the top-rank strip, centred on its origin.
Prefab createTopRankItem() { return families::topRankRow({-301.005, -152.7692, 92.7129, 271.9944}); }

}  // namespace

FABS_MODULE(createPlayerRank, createPlayerItem, createTopRankView, createTopRankItem);
// The player rank popup is laid out around its origin on its vertical centre line.
FABS_PLACE(popup, createPlayerRank);
// The panel's "origin is the panel's top centre: x runs from -375 to 375 and y grows downwards from the panel's top
// edge". The channel map has `_gTopRank`, one of "the holders for a notice, the top-rank panel, chat and the not-open
// notice", an empty group at its root's origin, the screen's top-left corner; where the controller sets the panel in
// it is not given: it stands at the group's origin until the controller places it.
FABS_PLACE(in("active.southToNorthView.southToNorthMapViewFabs", "createMainView", "_gTopRank")
               .box(750, 0)
               .origin(375, 0)
               .larger(edge::left, "the strip waits hanging from the screen's top-left corner, its left half past it"),
           createTopRankView);
// The row is "618.0585 by 60 around its origin". The controller places its rows under the header band, in no holder
// of its own.
FABS_PLACE(row.box(618.0585, 60, 309.02925, 30), createTopRankItem);
// 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
}  // namespace assets::fabs::active::southToNorthView::southToNorthViewFabs
