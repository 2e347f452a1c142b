// The famine relief's ranking and its awards.
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

/// The awards under three tabs, full screen.
Prefab createAwardView() {
  return families::awardPopup({.tabs = families::kThreeAwardTabs,
                               .dots = families::kTwoAwardDots,
                               .titleSize = 40,
                               .backdrop = families::kOffCentreBackdrop});
}

/// A row of the ranking, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem);
// The award popup, a full-screen page under a top bar with three tabs over a content area.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The rank row, 630 by 65 and centred on its origin; the controller puts it into the chosen tab's content.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
