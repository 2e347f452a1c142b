/*
 * Puts the shade plate in first and then one flourish at each side, the right one mirrored at
 * +210.
 */
#include "assets/fabs/common/families/bannerDivider.hpp"

namespace assets::fabs::families {

void addBannerDivider(Handle group) {
  group.insertWithTag("imgTipBg", newImage(art::shade)).sized(257, 45);
  group.insertWithTag("imgLeft", newImage(kBannerFlourish)).at(-210, 10);
  group.insertWithTag("imgRight", newImage(kBannerFlourish)).at(210, 10).mirrored();
}

}  // namespace assets::fabs::families
