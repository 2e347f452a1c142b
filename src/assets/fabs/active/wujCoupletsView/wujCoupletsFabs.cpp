// The couplets duel.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"

namespace assets::fabs::active::wujCoupletsView::wujCoupletsFabs {
namespace {

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root;
  families::addGuideLayers(root, {"_g_mask", "_g_item", "_g_lightBorder", "_g_finger"});
  families::addGuideStep(root, families::kPlainGuideStep);
  families::addGuideInfo(root, families::kPlainGuideInfo);
  families::addGuidePrompt(root, {.tag = "_txt_continue"});
  return root;
}

}  // namespace

FABS_MODULE(createGuideView);
}  // namespace assets::fabs::active::wujCoupletsView::wujCoupletsFabs
