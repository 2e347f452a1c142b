// The row in which the player picks a number: `_slider` on the origin, a minus button to its left and a plus button to
// its right, and in the fuller form "Min" and "Max" beyond them.
//
//   auto row = root.insertWithTag("gBtns", newGroup()).at(0, 330);
//   families::addQuantityChooser(row, {.width = 480, .stepX = 280});
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct QuantityChooser {
  Num width = 320;  ///< of the slider, which starts at its middle
  Num stepX = 200;  ///< how far minus and plus stand from the origin
  std::string_view minusTag = "_btnSub";
  std::string_view plusTag = "_btnAdd";
};

/// The slider, minus and plus, in that order.
void addQuantityChooser(Handle row, const QuantityChooser& look = {});
/// `_btnMin` and `_btnMax`, each `limitX` from the origin.
void addQuantityLimits(Handle row, Num limitX = 275);

// The buttons alone, for a row in another order or around another slider (see newQuantitySlider).

Owned newMinusButton();
Owned newPlusButton();
/// `caption` is "Min" or "Max".
Owned newLimitButton(std::string_view caption);

}  // namespace assets::fabs::families
