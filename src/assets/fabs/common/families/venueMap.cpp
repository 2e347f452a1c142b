/*
 * Provides the parts of party and venue maps: a map that scrolls sideways, plots and labels for
 * its buildings, and the arrows, banner and rules panel that stay in place over it. Plots belong
 * in the handle that addPartyMap returns, so that they scroll with the background, while the
 * arrows and the overlay go on the root. Many tags come from the caller through VenueTags or
 * VenueLabelTags, so screens with different node names can share the layout.
 */
#include "assets/fabs/common/families/venueMap.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab venueLabel(const VenueLabelTags& tags) {
  Prefab root;
  root.insertWithTag(tags.bar, newImage("assets/image/bg/bg108.png")).sized(175.8878, 52.1564).alpha255(127);
  root.insertWithTag("img_3", newImage("assets/newImage/common/image9/img100.png"))
      .at(0, 34.4425)
      .sized(230.1158, 48.0286);
  root.insertWithTag(tags.name, newGroup());
  root.insertWithTag(tags.time, newRichText({.size = 20})).at(0, 40.626);
  // Dot and badge go in last and so lie over the name and the bar, near the bar's right and left
  // ends.
  root.insertWithTag(tags.dot, newImage(art::redDot)).at(68.7655, -14.6698);
  root.insertWithTag(tags.badge, newGroup()).at(-80.706, 1.2274);
  return root;
}

Handle addVenuePlot(Handle buildings, const VenueBuilding& building) {
  // Building 3 gets the tag `map3`, so numbers must not repeat within one map.
  return buildings.insertWithTag(Joined("map", building.number), newGroup()).at(building.place);
}

// The parts are joined as they are, so `folder` has to end with a slash: "a/" and 3 give
// "a/3.png".
Owned newVenueButton(std::string_view folder, int number) { return newTintButton(Joined(folder, number, ".png")); }

Handle addPartyMap(Handle root, std::string_view background, const VenueTags& tags) {
  auto sideways = newHorizontalScrollView(750, getRelativeOffsetY(1334));
  auto map = root.insertWithTag(tags.map, std::move(sideways)).at(0.0011, 0.5 * H(), Left);
  // The background is twice as wide as the 750 view, which gives 750 of sideways travel.
  map.insertWithTag("imgBg", newImage(background)).at(0, 0.5 * H(), Left).sized(1500, 1624);
  return map;
}

void addPartyArrows(Handle root, const VenueTags& tags) {
  auto arrows = root.insertWithTag("gArrow", newGroup()).at(375, 0.5 * H());
  // The left arrow is the right one turned by 180 degrees. Its dot is a sibling and not a child,
  // so the turn does not carry it to the opposite corner.
  arrows.insertWithTag(tags.left, newImage(art::arrowRight)).at(-350, 0).rotated(180);
  arrows.insertWithTag(tags.right, newImage(art::arrowRight)).at(350, 0);
  arrows.insertWithTag(tags.leftDot, newImage(art::redDot)).at(-340.7, -21.7);
  arrows.insertWithTag(tags.rightDot, newImage(art::redDot)).at(346.1, -21.7);
}

void addPartyOverlay(Handle root, const VenueTags& tags) {
  // The scale also enlarges the contents: the 400-wide plate is drawn 520 wide.
  auto banner = root.insertWithTag(tags.banner, newGroup()).at(0.5 * W(), 0.45 * H()).scaled(1.3);
  banner.insertWithTag("img_28", newImage(art::plate)).width(400);
  banner.insertWithTag(tags.bannerText, newBMText({.size = 30, .font = font::title}));
  root.insertWithTag(tags.bottom, newGroup()).at(375, getRelativeOffsetY(1334));
  root.insertWithTag(tags.top, common::topView7::createTopView()).at(0.5 * W(), 38);
}

void addVenueRules(Handle root) {
  // The origin is the foot of the screen, so the contents have negative y values.
  auto panel = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  panel.insertWithTag("img_624", newImage("assets/newImage/common/bg/4.png")).anchor(Bottom).sized(750, 212.6104);
  panel.insertWithTag("img_579", newImage("assets/newImage/common/box/6.png")).at(0, -234.5805).sized(750, 71);
  panel.insertWithTag("_txtActiveName", newText()).at(0, -234.5805);
  // Starts where the heading strip ends, at about -199, and its 195 reach down to about -5, just
  // short of the screen's foot.
  auto rules = panel.insertWithTag("_cusScrollView", newCusScrollView({750, 195})).at(0, -199.9453, Top);
  rules.insertWithTag("_rtxtData", newRichText({.text = "data"})).at(19.9999, 22.8073, Left).scaled(1, 0.9322);
  rules.insertWithTag("_rtxtDetailTip", newRichText()).at(19.9999, 41.4026, TopLeft);
  // Starts level with the tip column at 20 and wraps at 592.4368, so it ends at about 728.9 and
  // stays within the 750-wide view.
  rules.insertWithTag("_rtxtDetail", newRichText({.width = 592.4368})).at(136.4541, 41.4026, TopLeft);
}

Handle addTitledVenueBar(Handle root, Point place) {
  auto bar = root.insertWithTag("_gTop", common::topView7::createTopView()).at(place);
  // As a child of the bar, the title follows `place` and any later move through the returned
  // handle.
  bar.insertWithTag("_bmTitle", newBMText({.size = 36, .font = font::title}));
  return bar;
}

}  // namespace assets::fabs::families
