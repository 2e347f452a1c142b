/*
 * Stacks the panel, the title plate and the close button in that order, so content inserted
 * afterwards lies over all three.
 */
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::families {

Prefab popupFrame(Num height, FrameTrim trim) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, height})).at(0.001, -38.001, Top);
  auto plate = root.insertWithTag("gTop", newGroup()).insertWithTag("imgTitleBg", newImage(art::titlePlate));
  auto close = root.insertWithTag("btnClose", newOverButton(art::closeButton)).at(297.8013, -32.7266, {0.51, 0});
  // `natural` skips this step and keeps the art's sizes; the panel's size is set either way.
  if (trim == FrameTrim::fixed) {
    plate.sized(692, 65);
    close.sized(100, 62);
  }
  return root;
}

}  // namespace assets::fabs::families
