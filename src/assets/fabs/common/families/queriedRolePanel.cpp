/*
 * Builds the looked-up player's panel from back to front: background, clipped figure, mark, then
 * the details.
 */
#include "assets/fabs/common/families/queriedRolePanel.hpp"

namespace assets::fabs::families {

Prefab queriedRolePanel(const QueriedRolePanel& look) {
  Prefab root;
  root.insertWithTag("img_530", newImage("assets/image/bg/bg122.png")).at(0, look.backgroundY);
  // Only the figure is in the clip; the background is a child of the root and is not cut. By
  // default the clip reaches from 151.3 to 772.2, so the details at 657 lie over its lower part
  // and must come later.
  auto clip = root.insertWithTag("container_2", newContainer(look.clipWidth, look.clipHeight));
  clip.at(0, look.clipY, look.clipAnchor);
  clip.insertWithTag("_gRole", newGroup()).at(0, look.figureY).scaled(1.1);
  root.insertWithTag("_gImgTop", newGroup()).at(look.mark);

  auto info = root.insertWithTag("gInfo", newGroup()).at(0, look.infoY);
  info.insertWithTag("img_533", newImage("assets/image/bg/bg16.png"));
  // Backs the four details: it spans about 32.7 to 118.7, around their lines near 55 and 97.
  info.insertWithTag("img_533_0", newSprite9Image({art::plate, {7, 23, 7, 29}, 600.6793, 86.0416})).at(0.0024, 75.7007);
  info.insertWithTag("_rtxtName", newRichText());
  info.insertWithTag("_rtxt1", newRichText()).at(-210.3608, 55.9754, Left);
  info.insertWithTag("_rtxt2", newRichText()).at(44.4576, 54.8262, Left);
  info.insertWithTag("_rtxt3", newRichText()).at(-210.3608, 97.4782, Left);
  info.insertWithTag("_rtxt4", newRichText()).at(44.4576, 95.4783, Left);
  return root;
}

}  // namespace assets::fabs::families
