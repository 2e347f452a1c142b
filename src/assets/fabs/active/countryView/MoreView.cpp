// The country's details popup in screen coordinates.
#include "assets/fabs/active/countryView/countryPopup.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::countryView::MoreView {
namespace {

/// Both its scroll views move either way.
Prefab createMoreBox() {
  Prefab root = detailSections({.x = 375,
                                .y = 114,
                                .upperHeight = 301,
                                .lowerHeight = 590,
                                .lowerCentre = 723.64,
                                .lowerHeader = 452,
                                .nameSize = 20});
  root.insertWithTag("_scrollView2", newCusScrollView({640, 535})).at(55, 1125, BottomLeft);
  root.insertWithTag("_scrollView2_0", newCusScrollView({640, 250})).at(55, 523, BottomLeft);
  root.insertWithTag("_txtTip", newText({.size = 22})).at(61.41, 1146.96, Left);
  return root;
}

}  // namespace

FABS_MODULE(createMoreBox);
// The details pop-up is laid out in screen coordinates, centred on x 375, so its root belongs at the screen's top-left
// corner.
FABS_PLACE(screen, createMoreBox);
}  // namespace assets::fabs::active::countryView::MoreView
