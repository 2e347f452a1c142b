/*
 * Builds the award block and offers its two empty slots separately, so that other art can reuse
 * them.
 */
#include "assets/fabs/common/families/awardBlock.hpp"

namespace assets::fabs::families {

// `left` does not follow from `width`: a centred block needs minus half of it, as 725 and -362.5.
Prefab awardBlock(Num width, Num left) {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kAwardBlockArt, kAwardBlockInsets, width, 291.3797}))
      .at(left, 2.0082, TopLeft);
  root.insertWithTag("imgTitleBg", newImage(kAwardBlockPlate)).at(0, 28.0253);
  addAwardBlockPlaces(root, 26.012);
  return root;
}

void addAwardBlockPlaces(Handle block, Num rankY) {
  block.insertWithTag("_gRank", newGroup()).at(0, rankY);
  block.insertWithTag("_gAward", newGroup()).at(-373.4255, -56.53);
}

}  // namespace assets::fabs::families
