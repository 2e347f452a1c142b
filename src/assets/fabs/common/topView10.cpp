#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView10 {

/// A bar with no close button; `gRule` is the place of the rule button.
Prefab createTopView() {
  Prefab root;
  families::addSecondStrip(root);
  root.insertWithTag("gRule", newGroup()).at(-295, 1);
  return root;
}

FABS_MODULE(createTopView);
FABS_PLACE(at(375, 39), createTopView);
}  // namespace assets::fabs::common::topView10
