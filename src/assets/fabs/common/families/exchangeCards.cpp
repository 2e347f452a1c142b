/*
 * Builds two layouts of the same exchange card as trees of tagged nodes, filled with sample text
 * such as "name" and "score:100". Both use the same tags for name, price, count, item slot, button
 * and the slanted corner group, so code that looks parts up by tag can serve either one. The wide
 * card adds `_gBg`, `_gType`, `_imgChange` and a container around `_gProp`.
 */
#include "assets/fabs/common/families/exchangeCards.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

namespace {

void addCountBadge(Handle card, Point place) {
  auto badge = card.insertWithTag("_gNum", newGroup()).at(place);
  badge.insertWithTag("imgDisc", newImage(art::redDot)).sized(32.0275, 32.0275);
  badge.insertWithTag("_rTNum", newRichText({.text = "77", .size = 20}));
}

}  // namespace

Prefab wideExchangeCard(Color price) {
  // Half of 657 x 274: the frame hangs from its top left corner, so the middle has to be given
  // explicitly.
  constexpr Point kCentre{328.5, 137};
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(kCentre);
  root.insertWithTag("container", newContainer(657, 274)).at(kCentre).insertWithTag("_gProp", newGroup());
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/prayFortune/image/image4.png")).anchor(TopLeft);
  root.insertWithTag("_btnChange", common::newBtn_blue::createBtn()).at(534, 232);
  root.insertWithTag("_imgChange", newImage("assets/newImage/common/tip/tip_ydh.png")).at(534, 223).scaled(0.8);
  root.insertWithTag("_rTJfen", newRichText({.text = "score:100", .size = 28, .color = price})).at(32, 245, Left);
  root.insertWithTag("_rTName", newRichText({.text = "name", .size = 28, .color = color::orange})).at(32, 211, Left);
  addCountBadge(root, {639, 18});
  root.insertWithTag("_gBmTag", newGroup()).at(29, 28).rotated(-45);
  root.insertWithTag("_gType", newGroup()).at(115, 155);
  return root;
}

Prefab smallExchangeCard(Color price) {
  Prefab root;
  // Anchored at the middle of its top edge, which makes x 0 the centre line; the badge at 59 and
  // the corner group at -78 lie on either side of it.
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img1.png")).anchor(Top);
  root.insertWithTag("_rTName", newRichText({.text = "name", .color = color::orange})).at(0, 24);
  root.insertWithTag("_gProp", newGroup()).at(0, 114);
  addCountBadge(root, {59, 60});
  root.insertWithTag("_rTJfen", newRichText({.text = "score:100", .color = price})).at(0, 189);
  root.insertWithTag("_btnChange", common::newBtn_blue::createBtn()).at(0, 233);
  root.insertWithTag("_gBmTag", newGroup()).at(-78, 27).rotated(-45);
  return root;
}

}  // namespace assets::fabs::families
