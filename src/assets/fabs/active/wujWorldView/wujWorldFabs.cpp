// The wuj world's hub and its popups.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::wujWorldView::wujWorldFabs {
namespace {

/// Rank award popup with one tab, full screen.
Prefab createRankAwardView() {
  return families::awardPopup(
      {.titleY = -2, .backdrop = families::kOffCentreBackdrop, .tags = families::snakeCaseAwardTags()});
}

}  // namespace

FABS_MODULE(createRankAwardView);
}  // namespace assets::fabs::active::wujWorldView::wujWorldFabs
