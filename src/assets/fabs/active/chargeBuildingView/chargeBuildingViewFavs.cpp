// A bare screen of the recharge building.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::chargeBuildingView::chargeBuildingViewFavs {
namespace {

/// Only a top bar, on the design canvas.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// A screen that holds only its top bar, at (375, 39).
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::active::chargeBuildingView::chargeBuildingViewFavs
