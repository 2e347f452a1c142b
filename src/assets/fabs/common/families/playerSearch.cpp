/*
 * Assembles the field for a player's number, its toggle and its drop-down from small builders that
 * other drop-downs can use singly. The drop-down goes in last, so its list covers what it
 * overlaps. Entries are not created here: they are separate prefabs, and `gItem` starts empty.
 */
#include "assets/fabs/common/families/playerSearch.hpp"

namespace assets::fabs::families {

Handle addPlayerSearchBox(Handle parent) {
  auto box = parent.insertWithTag("gSelectPlayer", newGroup());
  // Reaches from -300 to 100, with the toggle centred at 110. The input starts 9 further in, and
  // the drop-down shares its left edge and its width of 380.
  box.insertWithTag("img_168", newSprite9Image({kSearchFieldArt, {15, 63, 15, 63}, 400})).at(-300, -24, TopLeft);
  box.insertWithTag("_inputPlayID", newPlayerNumberField("Enter", 26, 380, 44)).at(-291, -23, TopLeft);
  box.insertWithTag("_btnPlayDown", newDropDownToggle()).at(110, -1);
  addDropDown(box, "_gPerpleScroll", "_imgPeopleScroll", 380).at(-291, 22);
  return box;
}

Prefab savedPlayerEntry(Num width, std::string_view plateTag, std::string_view nameTag, std::string_view numberTag) {
  Prefab root;
  root.insertWithTag(plateTag, newDropDownPlate(width, 61)).anchor(Left);
  // Both texts are samples that stand until the entry is filled.
  root.insertWithTag(nameTag, newRichText({.text = "nickName", .color = kDropDownText})).at(20, -14, Left);
  root.insertWithTag(numberTag, newRichText({.text = "ID: 123456789", .color = kDropDownText})).at(20, 13, Left);
  return root;
}

Owned newPlayerNumberField(std::string_view holder, Num size, Num width, Num height) {
  constexpr Color kHint{161, 161, 160};
  return newInputField(
      {.holder = holder, .size = size, .width = width, .height = height, .holderColor = kHint, .align = "center"});
}

Owned newDropDownToggle() { return newButton({"assets/newImage/common/button/btn40.png"}); }

Handle addDropDown(Handle parent, std::string_view tag, std::string_view plateTag, Num width) {
  auto dropDown = parent.insertWithTag(tag, newGroup());
  // Two entries of 61 take up 122 of this height.
  dropDown.insertWithTag(plateTag, newDropDownPlate(width, 123.2108)).anchor(TopLeft);
  dropDown.insertWithTag("gItem", newGroup());
  return dropDown;
}

}  // namespace assets::fabs::families
