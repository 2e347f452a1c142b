// The panel of the three leaders in an entry gate's corner, 270 wide and hanging from its origin: a title, the group
// `_gTopRank` for the rows, and a hint at the foot. A row is 65 high, centred on its origin.
//
//   families::addTopThreePanel(root.insertWithTag("_gTopBigRank", newGroup()).at(610, 77));
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Fills the group `panel`.
void addTopThreePanel(Handle panel);

/// Whether the rank `_txt_rank` is written over the badge's slot.
enum class TopThreeRank { numbered, badgeOnly };

/// The slot `_gRank` beside three lines: `_txtName`, `_txtNo` and `_txtScore`.
Prefab topThreeRow(TopThreeRank rank);

}  // namespace assets::fabs::families
