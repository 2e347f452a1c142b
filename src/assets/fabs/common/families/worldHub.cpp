/*
 * Lays out an event's world map and the controls fixed over it. The map is a scroll view locked to
 * one axis, and each building is a numbered group with its button inside. Arrows, date plate, rule
 * button and top bar go into the root rather than the map, so they stay put while it scrolls. They
 * have to be added after the map to lie over it.
 */
#include "assets/fabs/common/families/worldHub.hpp"

#include <utility>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

namespace {

Handle addArrow(Handle column, const ArrowTags& tags, Num dotX) {
  auto arrow = column.insertWithTag(tags.group, newGroup());
  const Face rest{"assets/newImage/scene/QNWorld/image/image17.png", kButtonInsets};
  const Face pressed{"assets/newImage/scene/QNWorld/image/image18.png", kButtonInsets};
  arrow.insertWithTag(tags.button, newButton({rest, pressed}));
  arrow.insertWithTag("imgArrow", newImage("assets/image/scene/cabinet/other/arrow.png")).scaled(0.65).rotated(180);
  arrow.insertWithTag(tags.dot, newImage(art::redDot)).at(dotX, 32);
  return arrow;
}

}  // namespace

Handle addWorldMap(Handle root, std::string_view tag, MapScroll direction) {
  // Scrolling is switched off on the axis that `direction` does not name: `sideways` disables the
  // vertical one.
  const ScrollViewOptions view{.width = 750,
                               .height = getRelativeOffsetY(1334),
                               .horizontalScrollDisabled = direction == MapScroll::upAndDown,
                               .verticalScrollDisabled = direction == MapScroll::sideways};
  return root.insertWithTag(tag, newCusScrollView(view)).anchor(TopLeft);
}

// The button sits at its group's origin, so a label added to the group `map<number>` is placed
// relative to the building.
Handle addMapBuilding(Handle layer, int number, Point place, Owned&& button) {
  auto point = layer.insertWithTag(Joined("map", number), newGroup()).at(place);
  return point.insertWithTag(Joined("btnBuild", number), std::move(button));
}

Handle addMapArrows(Handle root, const ArrowTags& up, const ArrowTags& down) {
  auto column = root.insertWithTag("gArrow", newGroup());
  addArrow(column, up, 27).at(0, -45);
  // The half turn carries the dot round too, from -27, 32 to 27, -32. That is why its x is negated
  // here: both dots end up at 27, and 13 above or below the middle of the pair.
  addArrow(column, down, -27).at(0, 45).rotated(180);
  return column;
}

Handle addDatePlate(Handle parent, std::string_view tag, std::string_view textTag) {
  auto date = parent.insertWithTag(tag, newGroup());
  const Sprite9Options plate{art::plate, {21, 130, 21, 130}, 520, 80};
  date.insertWithTag("imgDateBg", newSprite9Image(plate)).at(-1.2652, 1.1519);
  date.insertWithTag(textTag, newBodyText({.width = 449.6224, .align = 0.5}));
  return date;
}

// Plate and caption are anchored at their left ends, so a wider plate grows to the right and the
// caption keeps its place.
void addRuleButton(Handle root, const RuleButton& look) {
  auto rule = root.insertWithTag(look.tag, newGroup()).at(look.at);
  const Sprite9Options picture{"assets/newImage/common/button/btn7.png", look.edge, look.width};
  auto plate = rule.insertWithTag("imgRuleBg", newSprite9Image(picture)).at(look.plateAt, Left);
  StrokeTextOptions caption{.text = "Text", .size = 22, .color = {245, 207, 162}, .strokeColor = {25, 13, 10}};
  if (look.followsCaption) {
    // The caption needs the plate's handle to resize it, so the plate must be made first.
    caption.change_comp = plate;
    caption.change_w = 1;
    caption.change_ow = 43;
  }
  rule.insertWithTag(look.captionTag, newStrokeText(caption)).at(look.captionAt, Left);
}

// Call this once the map and its buildings are in. The blocker goes in before the bar and the rule
// button, so once shown it covers the map but leaves those two on top.
void addBlockerAndTopBar(Handle root) {
  root.insertWithTag("_rt_touch", newTouchArea(750, 1624)).anchor(TopLeft).hidden();
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  addRuleButton(root, {.plateAt = {-82, 0.0013}, .captionAt = {-32, -1}});
}

}  // namespace assets::fabs::families
