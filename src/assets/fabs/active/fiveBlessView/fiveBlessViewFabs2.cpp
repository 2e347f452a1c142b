// The five blessings' awards.
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs2 {
namespace {

/// Award preview with two tabs, full screen.
Prefab createAwardPreview() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab1", 288}},
                               .title = families::AwardTitle::picture,
                               .panelHeight = 1140,
                               .strip = families::AwardStrip::overPage,
                               .stripY = 1358,
                               .tags = {.panel = "imgContentBg"}});
}

}  // namespace

FABS_MODULE(createAwardPreview);
}  // namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs2
