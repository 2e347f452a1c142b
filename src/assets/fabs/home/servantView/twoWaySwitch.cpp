/*
 * Puts the plate in first so that both buttons lie over it, then the buttons under the caller's
 * tags, their centres 76 apart and 25 below its top.
 */
#include "assets/fabs/home/servantView/twoWaySwitch.hpp"

#include "assets/fabs/common/families/switchButton.hpp"

namespace assets::fabs::home::servantView {

void addTwoWaySwitch(Handle group, std::string_view leftTag, std::string_view rightTag) {
  group.insertWithTag("img_1", newImage("assets/newImage/scene/lingyange/box/box3.png")).anchor(TopLeft);
  group.insertWithTag(leftTag, families::newSwitchButton()).at(41, 25);
  group.insertWithTag(rightTag, families::newSwitchButton()).at(117, 25);
}

}  // namespace assets::fabs::home::servantView
