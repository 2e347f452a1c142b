/*
 * Builds the header straight onto the caller's root, with a top bar and below it a strip whose
 * children count from x 375.
 */
#include "assets/fabs/active/diceFightView/diceScene.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::diceFightView {

void addHeader(Handle root) {
  constexpr Sprite9Options kEdgePlate{"assets/newImage/common/image9/img30.png", {13, 68, 13, 68}, 240, 35};
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  auto strip = root.insertWithTag("topRank", newGroup()).at(375, 103);
  // Counted from the strip, 375 and -375 put the plates' outer edges at x 750 and 0; the texts
  // start 25 further in.
  strip.insertWithTag("imgScoreBg", newSprite9Image(kEdgePlate)).at(375, 0, Right).alpha255(191);
  strip.insertWithTag("imgRankBg", newSprite9Image(kEdgePlate)).at(-375, 0, Left).alpha255(191);
  strip.insertWithTag("_rtxtScoreTip", newBodyText({.size = 26})).at(350, 0, Right);
  strip.insertWithTag("_rtxtRankTip", newBodyText({.size = 26})).at(-350, 0, Left);
}

}  // namespace assets::fabs::active::diceFightView
