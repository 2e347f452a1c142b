// The main screen of the new strongest servant contest, with its reports and ranks.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/servantContest.hpp"
#include "assets/fabs/common/families/warReport.hpp"

namespace assets::fabs::active::newStrongestServantView::newStrongestServantMainViewFabs {
namespace {

/// Main screen, full screen.
Prefab createMainView() {
  return families::servantContestView({.backdropY = 0.551, .upperTag = "gUp", .followsBottom = false});
}

/// A row of the main screen's leading ranks, from its top-left corner.
Prefab createMainTopItem() { return families::servantContestTopRow(); }

/// Battle report popup, centred on its origin.
Prefab createBattleReportView() { return families::servantContestReportPopup(); }

/// A row of the battle report popup, from its top-left corner.
Prefab createBattleDefendItem() { return families::warDefendRow(); }

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::servantContestRankPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

}  // namespace

FABS_MODULE(createMainView, createMainTopItem, createBattleReportView, createBattleDefendItem, createRankView,
            createRankViewItem);
// The two-tab battle report and the rank popup are placed around their origin, their frames raised.
FABS_PLACE(popup, createBattleReportView, createRankView);
// The main screen, as the first contest's: laid out on the design canvas, its groups on the centre line "use x = 0.5 *
// `_W`".
FABS_PLACE(screen.larger(edge::bottom | edge::top.onShort(),
                         "the 1624-long backdrop stands 0.051 of the screen's height below its middle, so that it "
                         "reaches below the bottom of every screen and rises 77 above a 1334 one's top"),
           createMainView);
// One defend row, about 640 wide and 160 high, its origin at the row's top left.
FABS_PLACE(in("createBattleReportView", "_cusListView").box(640, 160), createBattleDefendItem);
// One row of the top-rank list, about 252 wide, its origin at its top left corner.
FABS_PLACE(in("createMainView", "_gTopRank/_listTopRank").box(252, 0).origin(0, 0), createMainTopItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::newStrongestServantView::newStrongestServantMainViewFabs
