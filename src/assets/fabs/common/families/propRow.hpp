// A row of an event's prop box, centred on its origin: the slot `_gProp`, the prop's name, count and effect, buttons
// at the right and a separator.
//
//   families::propRow("_imgLine", 95)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct PropTexts {
  std::string_view name = "Prop name", count = "num: 123", effect = "effect: wealthx123123";
};

/// With a use button and a go-to button in one place.
Prefab propRow(std::string_view lineTag = "img_19", Num lineY = 85);

/// The slot and the texts alone, for a row with other buttons.
void addPropDescription(Handle row, const PropTexts& texts = {});

}  // namespace assets::fabs::families
