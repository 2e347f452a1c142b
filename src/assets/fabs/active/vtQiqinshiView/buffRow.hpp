// A hunter's three buffs, on the main screen and in a call for help.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::vtQiqinshiView {

/// Fills `row` with the icons `g1` to `g3`, each with its count.
void addBuffIcons(Handle row, double firstX, double step, Num scale);
/// The art of the hunt's bubbles; it is drawn turned round.
Owned newBuffBubble(Num width, Num height);

}  // namespace assets::fabs::active::vtQiqinshiView
