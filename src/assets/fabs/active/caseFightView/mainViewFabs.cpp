// The case fight's main screens.
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::caseFightView::mainViewFabs {
namespace {

/// Top-rank panel of the war screen, laid out about its origin.
Prefab createTopRankView() {
  return families::expandableTopRankPanel({
      .tabs = {.leftTitle = families::kPersonalTabTitle, .rightTitle = families::kAllianceTabTitle},
      .header = families::RankHeader::tabs,
  });
}

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

}  // namespace

FABS_MODULE(createTopRankView, createTopRankItem);
}  // namespace assets::fabs::active::caseFightView::mainViewFabs
