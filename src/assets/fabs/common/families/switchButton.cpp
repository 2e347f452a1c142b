/*
 * Creates a button whose two states share insets and size, so hovering changes the picture and
 * caption colour but not the area; the caption "tab1" is the same for every new button.
 */
#include "assets/fabs/common/families/switchButton.hpp"

namespace assets::fabs::families {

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

}  // namespace assets::fabs::families
