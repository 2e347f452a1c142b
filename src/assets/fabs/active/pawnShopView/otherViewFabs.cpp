// The pawnshop's counter and its popups.
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::pawnShopView::otherViewFabs {
namespace {

constexpr families::RankPlaces kTopRankPlaces{.rank = -295, .name = -117, .area = 87, .score = 223};

/// Top-rank strip; the origin is its top centre.
Prefab createTopRankView() { return families::touchTopRankStrip(kTopRankPlaces); }

/// A row of the top-rank strip, centred on its origin.
Prefab createTopRankItem() {
  Prefab root = families::topRankRow(kTopRankPlaces);
  root.exposed("_rect").at(0, -1);
  return root;
}

}  // namespace

FABS_MODULE(createTopRankView, createTopRankItem);
}  // namespace assets::fabs::active::pawnShopView::otherViewFabs
