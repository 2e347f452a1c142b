#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::common::topView5 {

/// A bar whose close button hangs higher than topView's.
Prefab createTopView() {
  return families::hangingButtonBar("assets/newImage/common/box/20.png", {337.6894, -0.0458}, {336.3201, 90.361});
}

FABS_MODULE(createTopView);
// "A screen places a bar on the centre line near the top of the screen (`x` 375 or 0.5 × `_W`, `y` 32 to 45 ...)";
// no screen uses this second form of `topView`, which is shown where the chapter screen puts the first.
FABS_PLACE(at(375, 39.6).larger(
               edge::right | edge::top,
               "the close button hangs higher than the bar, rises above the top edge and stands 7 past the right"),
           createTopView);
}  // namespace assets::fabs::common::topView5
