// The BW world's landscape and the figure that stands in it, which the hub and the story scenes share. Both have up to
// four states, which lie on one another with the first on top.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::bwWorldView {

/// `_img_bg1` and the further states up to `count`, each two screens wide.
void addLandscapes(Handle parent, int count, Point centre);
/// `_img_role2`, for the state 2, standing on the landscape's lower edge.
Handle addFigure(Handle parent, int state, Num x);

}  // namespace assets::fabs::active::bwWorldView
