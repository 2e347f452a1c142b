#include "assets/fabs/home/servantView/twoWaySwitch.hpp"

namespace assets::fabs::home::servantView {
namespace {

Owned newSwitchButton() {
  return newButton({.default_ = {"assets/newImage/scene/lingyange/box/btn1.png", kButtonInsets, 76, 45},
                    .over = {"assets/newImage/scene/lingyange/box/btn1_over.png", kButtonInsets, 76, 45},
                    .text = "tab1",
                    .defaultColor = {176, 176, 176},
                    .overColor = {255, 252, 206},
                    .isStroke = true,
                    .strokeColor = {36, 40, 35},
                    .strokeOffset = 2});
}

}  // namespace

void addTwoWaySwitch(Handle group, std::string_view leftTag, std::string_view rightTag) {
  group.insertWithTag("img_1", newImage("assets/newImage/scene/lingyange/box/box3.png")).anchor(TopLeft);
  group.insertWithTag(leftTag, newSwitchButton()).at(41, 25);
  group.insertWithTag(rightTag, newSwitchButton()).at(117, 25);
}

}  // namespace assets::fabs::home::servantView
