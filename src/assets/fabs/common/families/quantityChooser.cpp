/*
 * Lays out the number picker symmetrically about the row's origin, from buttons that other rows
 * can also use alone.
 */
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::families {

void addQuantityChooser(Handle row, const QuantityChooser& look) {
  row.insertWithTag("_slider", newQuantitySlider({.value = 0.5, .width = look.width, .shutSetAnchor = 1}));
  row.insertWithTag(look.minusTag, newMinusButton()).at(-look.stepX.value(), 0);
  row.insertWithTag(look.plusTag, newPlusButton()).at(look.stepX, 0);
}

// Knows nothing of `stepX`, so `limitX` has to be chosen to suit it: the default 275 clears steps
// at 200, but with steps at 280 the limits would no longer lie beyond them.
void addQuantityLimits(Handle row, Num limitX) {
  row.insertWithTag("_btnMin", newLimitButton("Min")).at(-limitX.value(), 0);
  row.insertWithTag("_btnMax", newLimitButton("Max")).at(limitX, 0);
}

Owned newMinusButton() { return newOverButton("assets/newImage/common/button/btn15.png"); }

Owned newPlusButton() { return newOverButton("assets/newImage/common/button/btn14.png"); }

Owned newLimitButton(std::string_view caption) {
  return newTintButton("assets/newImage/common/button/btn66.png",
                       {.text = caption, .size = 23, .defaultColor = {247, 200, 170}});
}

}  // namespace assets::fabs::families
