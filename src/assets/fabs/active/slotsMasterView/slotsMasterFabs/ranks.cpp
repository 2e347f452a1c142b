// The slot machine's rank displays.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::slotsMasterView::slotsMasterFabs {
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
// The player rank popup's frame is moved so that the popup stands about its origin.
FABS_PLACE(popup, createPlayerRank);
// The panel hangs from its top centre, a full-width strip; the controller places its rows in it under the header
// band, in no holder of its own.
FABS_PLACE(row, createTopRankView, createTopRankItem);
// 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
}  // namespace assets::fabs::active::slotsMasterView::slotsMasterFabs
