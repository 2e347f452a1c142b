// The foreign envoys' main screens.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::waibangComeView::MainViewFabs {
namespace {

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

}  // namespace

FABS_MODULE(createRankView, createRankViewItem);
}  // namespace assets::fabs::active::waibangComeView::MainViewFabs
