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

/// The opening story; the origin is the screen's centre.
Prefab createPlotView() { return story(-319.9997); }

}  // namespace

FABS_MODULE(createIcon1, createIcon2, createPreviewItem, createPlayerRank, createPlayerItem, createTopRankItem,
            createVisitView, createDefendItem, createEnemyItem, createAskItem, createMainView, createMapView,
            createPlotView);
FABS_PLACE(row, createIcon1, createIcon2, createPreviewItem, createVisitView, createPlotView);
FABS_PLACE(popup, createPlayerRank);
// The visits' frame hangs 667 above the origin, which the controller places.
FABS_PLACE(screen, createMainView, createMapView);
FABS_PLACE(in("createMapView", "TopRankView/_gItem"), createTopRankItem);
FABS_PLACE(in("createPlayerRank", "gMid/_cusList"), createPlayerItem);
FABS_PLACE(in("createVisitView", "_CusListView"), createDefendItem, createEnemyItem, createAskItem);
}  // namespace assets::fabs::active::jinlongTempleView::mainViewFabs
