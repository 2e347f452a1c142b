// The oolong yard's events, each a full screen, and its ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/explorationEvents.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::oolongYardView::oolongYardOtherViewFabs {
namespace {

/// A box to open with keys.
Prefab createBoxEventView() {
  return families::boxEvent({.stage = {-3.6531, 775.3866}, .speech = {-82.998, 231.0131}, .bar = {0, 46.77}});
}

/// A passer-by with an offer.
Prefab createRandomEventView() {
  return families::randomEvent({.figure = {3.0072, 901.1352},
                                .panel = {3.0062, 1333.789},
                                .name = {16.5165, 1074.817},
                                .speech = {23.4459, 391.1959},
                                .cost = {3.0081, 1152.057},
                                .accept = {-126.9932, 1263.17},
                                .leave = {133.01, 1263.17},
                                .bar = {0, 46.7687}});
}

/// A pack for sale.
Prefab createRmbEventView() {
  return families::paidEvent({.panel = "assets/newImage/scene/oolongYard/image9/image2.png",
                              .stage = {0.2253, 666.7476},
                              .speech = {-152.3634, 166.8229},
                              .firstNote = {348.3235, 1257.981},
                              .secondNote = {348.273, 1293.296},
                              .bar = {0.2267, 45.2614}});
}

/// A boss.
Prefab createFightView() { return families::bossFight(); }

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() { return families::longPlayerRankPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createPlayerItem() {
  return families::playerRankRow({.columns = families::kWidePlayerColumns, .touch = families::RowTouch::over});
}

}  // namespace

FABS_MODULE(createBoxEventView, createRandomEventView, createRmbEventView, createFightView, createPlayerRank,
            createPlayerItem);
// The boss fight view, a full screen laid out on the design canvas from its top-left corner.
FABS_PLACE(screen, createFightView);
// Each event "returns the root group of a full screen whose x origin is the screen's centre line ... and whose y
// origin is the top edge of the design canvas".
FABS_PLACE(at(375, 0), createBoxEventView, createRandomEventView, createRmbEventView);
// The player rank popup is laid out around its origin on its centre line.
FABS_PLACE(popup, createPlayerRank);
// A row of the rank popup's table, 630 by 65, centred on its origin.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
}  // namespace assets::fabs::active::oolongYardView::oolongYardOtherViewFabs
