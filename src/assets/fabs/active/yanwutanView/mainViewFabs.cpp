// The screens of the yanwutan war.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::yanwutanView::mainViewFabs {
namespace {

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

/// Top-rank panel of the war view, laid out about its origin.
Prefab createTopRankView() { return families::expandableTopRankPanel(); }

}  // namespace

FABS_MODULE(createRankView, createRankViewItem, createTopRankItem, createTopRankView);
}  // namespace assets::fabs::active::yanwutanView::mainViewFabs
