/*
 * Adds the repeated parts of a pass: numbered award slots for a row, a pair of tabs and a
 * scrolling preview. Each function works alone on the group it is given, and the controller
 * reaches the results by tag.
 */
#include "assets/fabs/common/families/passParts.hpp"

namespace assets::fabs::families {

void addPassAwardSlots(Handle row, std::initializer_list<Num> places) {
  constexpr std::string_view kLock = "assets/newImage/scene/newManyBoss/image/image75.png";
  int number = 0;
  for (Num x : places) {
    // Counting starts at 1, so {62, 316} gives `_g_award1` at 62 and `_g_award2` at 316.
    auto slot = row.insertWithTag(Joined("_g_award", ++number), newGroup()).at(x, 63);
    slot.insertWithTag("g_icon", newGroup()).scaled(0.8);
    // An alpha of 89 out of 255 is about 35 %, so the icon beneath shows through. Tick and lock
    // follow it and are not dimmed.
    slot.insertWithTag("rt_mask", newRect({115, 115, color::black})).scaled(0.8).alpha255(89);
    slot.insertWithTag("img_tick", newImage("assets/newImage/scene/vtBaoHouse/image/tick.png"));
    slot.insertWithTag("img_lock", newImage(kLock)).at(36, -35).scaled(0.8);
  }
}

void addPassTabs(Handle tabGroup, std::string_view path, std::string_view overPath, Num y) {
  const ButtonOptions tab{
      .default_ = path, .over = overPath, .text = "aaa", .defaultColor = {245, 205, 131}, .overColor = color::ink};
  tabGroup.insertWithTag("_btn_1", newButton(tab)).at(-130, y);
  tabGroup.insertWithTag("_btn_2", newButton(tab)).at(130, y);
}

void addPassRewardPreview(Handle root, std::string_view tag, Point top) {
  // Just the horizontal direction is switched off, so the content scrolls up and down.
  const ScrollViewOptions window{
      .width = 512, .height = 273, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  auto preview = root.insertWithTag(tag, newCusScrollView(window)).at(top, Top);
  preview.insertWithTag("_g_content", newGroup()).at(0, -15);
}

}  // namespace assets::fabs::families
