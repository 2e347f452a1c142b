// The events of the oolong yard's second edition, each a full screen, and its ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/explorationEvents.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::newOolongYardView::oolongYardOtherViewFabs {
namespace {

/// A box to open with keys.
Prefab createBoxEventView() {
  return families::boxEvent({.stage = {1.5832, 774.9289}, .speech = {-77.7581, 230.5271}, .bar = {-0.6421, 49.0353}});
}

/// A passer-by with an offer.
Prefab createRandomEventView() {
  Prefab root = families::randomEvent({.figure = {-0.7795, 899.5748},
                                       .panel = {-0.7795, 1332.217},
                                       .name = {12.7307, 1073.246},
                                       .speech = {19.6604, 389.6398},
                                       .cost = {-0.7797, 1150.487},
                                       .accept = {-130.7794, 1261.6},
                                       .leave = {129.223, 1261.6},
                                       .bar = {-0.782, 44.4582}});
  root.exposed("_imgBg").at(-375, 667, Left);
  return root;
}

/// A pack for sale.
Prefab createRmbEventView() {
  return families::paidEvent({.panel = "assets/newImage/scene/newOolongYard/image9/image2.png",
                              .stage = {1.8733, 666.2783},
                              .speech = {-150.7216, 166.3514},
                              .firstNote = {349.9146, 1257.506},
                              .secondNote = {349.9154, 1292.82},
                              .bar = {0, 46}});
}

/// A boss.
Prefab createFightView() { return families::bossFight(-761.6701); }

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
}  // namespace assets::fabs::active::newOolongYardView::oolongYardOtherViewFabs
