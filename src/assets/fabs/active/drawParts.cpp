/*
 * Builds shared pieces for draw screens. The functions returning Owned make a loose control that
 * the caller still has to insert and place, while the add functions insert a tagged group or fill
 * the caller's own, and the popup comes back as a whole prefab.
 */
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::draws {

Owned newJoyBar(Num width, Insets edge) {
  return newProgress({.sBgPath = "assets/newImage/scene/newYearDraw/image/16.png",
                      .sProgressPath = "assets/newImage/scene/newYearDraw/image/15.png",
                      .iBgWidth = width,
                      .tBgEdge = edge});
}

Owned newMilestonePlate() {
  return newSprite9Image({"assets/newImage/common/box/58.png", {8, 20, 8, 20}, natural, 24});
}

Owned newSearchField(Num width, Num height, Num size) {
  return newInputField({.holder = "Text Field",
                        .size = size,
                        .width = width,
                        .height = height,
                        .holderColor = {127, 127, 127},
                        .align = "center"});
}

Owned newButtonTitle(Num size, Num charSpace) {
  return newBMText({.size = size, .font = font::btnTitle, .charSpace = charSpace});
}

Handle addNumberSwitches(Handle parent) {
  auto switches = parent.insertWithTag("_gTab", newGroup());
  int number = 1;
  for (Point place : {Point{0, 0}, Point{41, 89}}) {
    switches.insertWithTag(Joined("_btn", number), newOverButton("assets/newImage/scene/fjGe/btn1.png")).at(place);
    const Joined digit("assets/newImage/scene/fjGe/", number, ".png");
    // The increment belongs in this last use, so that button, picture path and picture tag share
    // one number: 1 at (0, 0), then 2 at (41, 89).
    switches.insertWithTag(Joined("_num", number++), newImage(digit)).at(place);
  }
  return switches;
}

Handle addTwoTabs(Handle root, Num firstX, Num captionSize) {
  auto tabs = root.insertWithTag("gTab", newGroup());
  tabs.insertWithTag("_btn1", newTabButton("tab1", captionSize)).at(firstX, 0);
  // The tabs stand 164 apart whatever the caption size: firstX -240 puts the second at -76.
  tabs.insertWithTag("_btn2", newTabButton("tab2", captionSize)).at(firstX.value() + 164, 0);
  return tabs;
}

void addDrawToggle(Handle group, const DrawToggle& look) {
  group.insertWithTag("img_1", newImage(kLabelStrip)).at(-78, -2).width(160);
  group.insertWithTag(look.buttonTag, newOverButton(kTickBox));
  // Anchored at its right edge, the label grows leftwards, away from the tick box at the group's
  // origin.
  group.insertWithTag(look.labelTag, newText({.text = "5×", .size = look.size, .color = look.color}))
      .at(-34, -3, Right);
}

Prefab awardDetailPopup() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("img_1", newPanel(667, 425, {76, 76, 76, 76})).at(0, 53, Top);
  // The list keeps inside the panel, which runs from y 53 to 478: it starts at 64 and ends at 469.
  auto awards = root.insertWithTag("cusScrollView_1", newVerticalScrollView(665, 405)).at(0, 64, Top);
  awards.insertWithTag("_gList", newGroup()).at(15, 0);
  return root;
}

}  // namespace assets::fabs::active::draws
