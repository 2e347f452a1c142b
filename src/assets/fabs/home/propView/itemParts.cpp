/*
 * Inserts tagged children under a handle that the caller passes in; the title frame's handle is
 * returned, so placing it moves its title too.
 */
#include "assets/fabs/home/propView/itemParts.hpp"

namespace assets::fabs::home::propView {

Handle addSpacedTitleFrame(Handle root, std::string_view frameTag, Prefab frame, std::string_view titleTag) {
  auto box = root.insertWithTag(frameTag, std::move(frame));
  box.insertWithTag(titleTag, newBMText({.charSpace = 5}));
  return box;
}

void addBottomPanelArt(Handle panel) {
  panel.insertWithTag("img_11", newImage("assets/newImage/common/bg/4.jpg")).anchor(Top).sized(750, 378);
  panel.insertWithTag("img_12", newImage("assets/newImage/common/box/6.png")).at(0, -12).sized(750, 71);
  // Centred on 118 and 170 high, the plate spans 33 to 203, above the action row at 245.
  panel
      .insertWithTag("img_15", newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 730, 170}))
      .at(0, kBottomPlateY);
}

void addSkillOption(Handle row, const SkillOption& tags) {
  // The words end 22 left of the icon and grow leftwards, with 126 of room before the check box's
  // right edge at -148.
  row.insertWithTag(tags.tipTag, newText({.color = color::body})).at(-22, 0, Right);
  row.insertWithTag(tags.ruleTag, newImage("assets/newImage/common/button/btn57.png"));
  row.insertWithTag(tags.checkTag, newOverCheckBox("assets/newImage/common/button/btn13.png", "over"))
      .at(-165, 0)
      .sized(34, 34);
}

}  // namespace assets::fabs::home::propView
