#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView {

/// The chapter screen's bar, with a hanging close button.
Prefab createTopView() {
  return families::hangingButtonBar("assets/newImage/common/box/2.png", {335.6614, 40.953}, {335.32, 132.36});
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)":
// shown where the chapter screen, the one that uses it, puts it.
FABS_PLACE(at(375, 39.6).larger(edge::right | edge::top,
                                "the title plate rises above the top edge where a screen puts the bar, and the close "
                                "button stands 5 past the right"),
           createTopView);
}  // namespace assets::fabs::common::topView
