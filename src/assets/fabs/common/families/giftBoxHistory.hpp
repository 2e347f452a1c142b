// The celebration gift box's history: a paper scroll and its nine entries, each from its top-left corner.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::giftBox {

/// Full screen, without entries.
Prefab historyScroll();

/// A picture over a green line and a text.
Prefab historyEntry1();
/// A picture over a text.
Prefab historyEntry2();
/// A low picture over a text.
Prefab historyEntry3();
/// A servant who speaks from above.
Prefab historyEntry4();
/// A heading, a picture and a text.
Prefab historyEntry5();
/// A servant who speaks to the left.
Prefab historyEntry6();
/// A picture between two texts.
Prefab historyEntry7();
/// Another figure who speaks to the left.
Prefab historyEntry8();
/// A picture over a long text.
Prefab historyEntry9();

}  // namespace assets::fabs::families::giftBox
