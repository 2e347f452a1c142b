// The temple expedition outside a run.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/templeLobby.hpp"

namespace assets::fabs::active::jinlongTempleView::mainViewFabs {
namespace {

using namespace families::templeLobby;

constexpr std::string_view kTitle = "assets/newImage/scene/jinlongTemple/title/title1.png";

/// Entry gate, full screen.
Prefab createMainView() { return gate(kTitle); }

/// The map of places, full screen.
Prefab createMapView() { return map(kTitle); }

/// The opening story, laid out about the origin; its talk box ends 669 below it.
Prefab createPlotView() { return story(-319.9997); }

}  // namespace

FABS_MODULE(createIcon1, createIcon2, createPreviewItem, createPlayerRank, createPlayerItem, createTopRankItem,
            createVisitView, createDefendItem, createEnemyItem, createAskItem, createMainView, createMapView,
            createPlotView);
// The place icons and the NPC preview card, which the controller builds as it needs them and puts on its screens.
FABS_PLACE(row, createIcon1, createIcon2, createPreviewItem);
// The rank popup is laid out from its origin, which the controller places, its 1166-high frame raised about it.
FABS_PLACE(popup, createPlayerRank);
// The story's talk box ends 669 below the origin: it rests on the screen's bottom edge whatever the height.
FABS_PLACE(atBottom(375, 669), createPlotView);
FABS_PLACE(screen, createMainView, createMapView);
FABS_PLACE(in("createMapView", "TopRankView/_gItem"), createTopRankItem);
FABS_PLACE(in("createPlayerRank", "gMid/_cusList"), createPlayerItem);
FABS_PLACE(in("createVisitView", "_CusListView"), createDefendItem, createEnemyItem, createAskItem);
// The visit view is left unplaced for the controller to place, every position measured from its origin: its
// 1166-high frame stands from 705 above the origin to 461 below, so it is shown whole by that frame.
FABS_PLACE(centred, createVisitView);
}  // namespace assets::fabs::active::jinlongTempleView::mainViewFabs
