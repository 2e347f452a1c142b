// The popup for using several of one item at once, in the 546-high frame: the item's icon, name and effect, a question,
// the cost, the quantity chooser, a warning, the use button and a note under the frame. The origin is the title plate.
//
//   families::multiUsePopup({.noteTag = "_txtTip", .noteY = 522.29})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct MultiUsePopup {
  Num titleSize = 48;
  std::string_view noteTag = "_txtConsumeTip";
  Num noteY = 515;  ///< the note's top edge
};

Prefab multiUsePopup(const MultiUsePopup& look = {});

}  // namespace assets::fabs::families
