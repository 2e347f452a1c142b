/*
 * Builds the tile as nested groups: `_gTap` carries everything, `_gGray` inside it holds the
 * framed picture with its tag and `_gOriginal`. Stars, type, name and stamp are siblings of
 * `_gGray`, so whatever is applied to that group leaves them as they are.
 */
#include "assets/fabs/common/families/missionTile.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab missionTile() {
  Prefab root;
  // Shifts the parts so that the root stays the corner: the name plate's centre lies at 85.6 +
  // 31.9 = 117.5, and its left edge at 117.5 - 229.4 / 2 = 2.8.
  auto tile = root.insertWithTag("_gTap", newGroup()).at(85.6, 80);
  auto picture = tile.insertWithTag("_gGray", newGroup());
  picture.insertWithTag("_gBigBg", newGroup()).at(32.1, 0.2);
  picture.insertWithTag("imgBg2", newImage("assets/newImage/scene/newYearCollectFu/box4.png")).at(32.1, 0);
  picture.insertWithTag("_gBg", newGroup()).at(32.1, -2.5);
  picture.insertWithTag("_gIcon", newGroup()).at(33.4, -1.5);
  picture.insertWithTag("_gTag", newGroup()).at(-50.1, -31.1);
  auto original = picture.insertWithTag("_gOriginal", newGroup()).at(105.4, -49.3);
  original.insertWithTag("img_50", newImage("assets/newImage/scene/newYearCollectFu/box11.png"));
  tile.insertWithTag("_gStar", newGroup()).at(31.9, 40.1);
  auto type = tile.insertWithTag("_gType", newGroup());
  type.insertWithTag("_imgTypeBg", newSprite9Image({"assets/newImage/common/box/58.png", {5, 20, 5, 20}, 116.1}))
      .at(31.9, 69.6)
      .scaled(1, 1.4);
  // A sibling of the plate and not its child, or the plate's vertical scale of 1.4 would stretch
  // the letters too.
  type.insertWithTag("_txtType", newText({.size = 22, .color = color::name})).at(31.9, 69.6);
  tile.insertWithTag("img_33", newSprite9Image({art::plate, {15, 88, 2, 88}, 229.4, 38})).at(31.9, 102.8);
  tile.insertWithTag("_txtName", newText({.size = 22, .color = color::yellow})).at(31.9, 102.8);
  tile.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/cn_tip_yihuode.png")).at(32.1, 6).scaled(0.8);
  return root;
}

}  // namespace assets::fabs::families
