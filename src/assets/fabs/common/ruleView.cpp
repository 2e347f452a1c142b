// The rule popup.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::ruleView {
namespace {

/// A panel with an empty scrolling area for the rules, centred on its origin.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/box/box102.png")).sized(750, 534);
  root.insertWithTag("imgTitle", newImage("assets/image/tip/tip144.png")).at(0, -212).sized(317, 100);
  root.insertWithTag("_btnClose", newTintButton("assets/image/button/btn91_over.png")).at(305, -205).sized(63, 62);
  auto rules = newScrollView({.width = 569, .height = 325, .horizontalScrollDisabled = true, .isBounceEnabled = true});
  root.insertWithTag("_scrollView", std::move(rules)).at(0, -146.6123, Top);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// A rule popup 750 x 534 centred on its origin.
FABS_PLACE(popup, createMainView);
}  // namespace assets::fabs::common::ruleView
