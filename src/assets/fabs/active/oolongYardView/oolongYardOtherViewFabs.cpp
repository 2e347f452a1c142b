// The oolong yard's screens beside the map.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::oolongYardView::oolongYardOtherViewFabs {
namespace {

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() { return families::longPlayerRankPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createPlayerItem() {
  return families::playerRankRow({.columns = families::kWidePlayerColumns, .touch = families::RowTouch::over});
}

}  // namespace

FABS_MODULE(createPlayerRank, createPlayerItem);
}  // namespace assets::fabs::active::oolongYardView::oolongYardOtherViewFabs
