// The plate between two flourishes that heads a banner's second row of awards, centred on the origin of its group.
//
//   families::addBannerDivider(root.insertWithTag("_gBottom", newGroup()).at(0, 458));
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kBannerFlourish = "assets/newImage/scene/treasureShip/image/img70.png";

void addBannerDivider(Handle group);

}  // namespace assets::fabs::families
