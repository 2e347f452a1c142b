// The placard that announces a child, on the design canvas.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::home::childView {

/// The tags of the six lines under the name, in the order in which they are read.
inline constexpr std::string_view kPlacardLines[] = {"_rtxtMom",    "_rtxtTotal",    "_rtxtForce",
                                                     "_rtxtIntell", "_rtxtPolitics", "_rtxtCharm"};

/// The light `imgLight`, the plate and the line `imgLine`.
Prefab placardBackground();
/// `_gLevel`, the title `imgTitle` and the group of texts with the name in it, which it returns.
Handle addPlacardHeadings(Handle root, Num titleY);

}  // namespace assets::fabs::home::childView
