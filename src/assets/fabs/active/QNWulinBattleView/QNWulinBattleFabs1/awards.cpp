// The martial tournament's award popup.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1 {
namespace {

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  return families::awardPopup({.tabs = families::kWidePanelTabs,
                               .dots = families::kWidePanelDots,
                               .titleY = -2,
                               .panelWidth = families::kWideAwardPanel,
                               .tags = families::kPlainPanelTags});
}

}  // namespace

FABS_MODULE(createAwardView);
// The tabbed award popup is a full-screen view under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1
