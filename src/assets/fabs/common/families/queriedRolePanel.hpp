// The panel of a player who was looked up: a clipped figure over a background, and under it a name and four details.
//
//   families::queriedRolePanel()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct QueriedRolePanel {
  Num backgroundY = 537.5692;
  Num clipWidth = 614, clipHeight = 620.9;
  Num clipY = 151.2933;
  Anchor clipAnchor = Top;
  Num figureY = 140.45;            ///< from the centre of the clip
  Point mark{226.2677, 278.3185};  ///< the place of `_gImgTop`
  Num infoY = 657;
};

Prefab queriedRolePanel(const QueriedRolePanel& look = {});

}  // namespace assets::fabs::families
