// The temple expedition's second edition outside a run.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/templeLobby.hpp"

namespace assets::fabs::active::newJinLongTempleView::mainViewFabs {
namespace {

using namespace families::templeLobby;

constexpr std::string_view kTitle = "assets/newImage/scene/newJinlongTemple/title/title1.png";

/// Entry gate, full screen.
Prefab createMainView() { return gate(kTitle); }

/// The map of places, full screen.
Prefab createMapView() { return map(kTitle); }

/// The opening story, laid out about the origin; its talk box ends 669 below it.
Prefab createPlotView() { return story(-320); }

}  // namespace

FABS_MODULE(createIcon1, createIcon2, createPreviewItem, createPlayerRank, createPlayerItem, createTopRankItem,
            createVisitView, createDefendItem, createEnemyItem, createAskItem, createMainView, createMapView,
            createPlotView);
// The place icons are "two forms of a place marker that the controller builds as it needs them and puts on its
// screens", the temple map among them, "the map of places with the place icons that the controller adds to it"; no
// group of the map is named for them, so each is shown alone. The plain one has "positions from the icon's origin;
// the frame is centred on it", the highlighted one its frame "at (0, −10)". The NPC preview card names no list and "is
// laid out about the vertical line x = 0 through its origin, from its top edge downwards", at the natural width of its
// art.
FABS_PLACE(row.centredOnOrigin(), createIcon1);
FABS_PLACE(row, createIcon2);
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createPreviewItem);
// The rank popup is laid out from its origin, which the controller places, its 1166-high frame raised about it.
FABS_PLACE(popup, createPlayerRank);
// The story's talk box ends 669 below the origin: it rests on the screen's bottom edge whatever the height.
FABS_PLACE(atBottom(375, 669), createPlotView);
// The entry gate and the temple map, full-screen pages under the same top bar and title image.
FABS_PLACE(screen, createMainView, createMapView);
// The controller puts "rows into the panel's `_gItem`", the row group at (0, -73), 18 below the column heads' line. A
// row is centred on its origin on a touch area 618.0585 x 30; where each row goes in the group is left to the
// controller, which no design gives: a row stands centred on the group's origin until the controller places it.
FABS_PLACE(in("createMapView", "TopRankView/_gItem").box(618.0585, 30).centredOnOrigin(), createTopRankItem);
// "The row is centred on its origin", over its touch area 630 x 65: "its rows are 630 wide in the 654-wide list".
FABS_PLACE(in("createPlayerRank", "gMid/_cusList").box(630, 65, 315, 32.5), createPlayerItem);
// The rows "all 660 wide for the 664-wide list", "each laid out around its origin, the centre of its touch area":
// 180 high for the defence row, 220 for the enemy and help-request rows.
FABS_PLACE(in("createVisitView", "_CusListView").box(660, 180, 330, 90), createDefendItem);
FABS_PLACE(in("createVisitView", "_CusListView").box(660, 220, 330, 110), createEnemyItem, createAskItem);
// The visit view is left unplaced for the controller to place, every position measured from its origin: its
// 1166-high frame stands from 705 above the origin to 461 below, so it is shown whole by that frame.
FABS_PLACE(centred, createVisitView);
}  // namespace assets::fabs::active::newJinLongTempleView::mainViewFabs
