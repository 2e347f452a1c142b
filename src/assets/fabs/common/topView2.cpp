#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView2 {

/// The narrow strip of the entry gates and maps.
Prefab createTopView() {
  Prefab root;
  families::addNarrowStrip(root);
  families::addWideCloseButton(root).sized(140, 60);
  return root;
}

FABS_MODULE(createTopView);
FABS_PLACE(at(375, 45), createTopView);
}  // namespace assets::fabs::common::topView2
