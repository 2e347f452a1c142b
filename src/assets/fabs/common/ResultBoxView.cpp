// The banner that announces an outcome.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::ResultBoxView {
namespace {

/// Centred on its origin. It shows success until the controller swaps the bands.
Prefab createResultBoxView() {
  Prefab root;
  auto success = root.insertWithTag("_g_success", newGroup());
  success.insertWithTag("_img_light", newImage("assets/newImage/scene/regression/image/6.png")).at(0, -95);
  success.insertWithTag("img_success", newImage(art::banner)).sized(750, 514);
  root.insertWithTag("_img_fail", newImage(art::lossBanner)).sized(750, 514).hidden();
  root.insertWithTag("_bm_title", newBMText({.font = font::rewardTitle})).at(0, -95);
  root.insertWithTag("_g_particle", newGroup()).at(0, -105);
  return root;
}

}  // namespace

FABS_MODULE(createResultBoxView);
// A band 750 x 514 centred on its origin.
FABS_PLACE(popup, createResultBoxView);
}  // namespace assets::fabs::common::ResultBoxView
