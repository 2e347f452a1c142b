// The oolong yard's map screens.
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::oolongYardView::oolongYardViewFabs {
namespace {

/// The leading players over the block map, laid out about its origin.
Prefab createTopRankView() {
  return families::compactTopRankPanel({.title = "assets/newImage/scene/oolongYard/title/cn_title3.png"});
}

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::slimTopRankRow(); }

}  // namespace

FABS_MODULE(createTopRankView, createTopRankItem);
}  // namespace assets::fabs::active::oolongYardView::oolongYardViewFabs
