/*
 * Inserts the icon's group before the ribbon's, so that the ribbon stays in front of whatever icon
 * is put there.
 */
#include "assets/fabs/common/families/chanceAwardIcon.hpp"

namespace assets::fabs::families {

Prefab chanceAwardIcon() {
  Prefab root;
  root.insertWithTag("_gOne", newGroup());
  auto ribbon = root.insertWithTag("_gTag", newGroup());
  ribbon.insertWithTag("img_511", newImage("assets/image/other/skinDay.png")).at(-32, -31);
  // The turn is on the group, so the number climbs to the right without a rotation of its own.
  auto slant = ribbon.insertWithTag("gNum", newGroup()).at(-36.12, -37.37).rotated(-45);
  slant.insertWithTag("_txtNum", newRichText({.text = "123", .size = 18}));
  return root;
}

}  // namespace assets::fabs::families
