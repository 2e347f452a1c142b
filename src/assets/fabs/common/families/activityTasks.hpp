// What the events with daily tasks share: a milestone on the activity-value bar, and the task row with its claim,
// go and claimed states.
//
//   families::activityMilestone()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A glow, the slot `_gBtn` and the value, all below the origin.
Prefab activityMilestone();
/// A row 750 wide, from its top-left corner.
Prefab activityTaskRow(Color taskColor = color::white);

// Regions, for a milestone or row that is put together otherwise.

/// The group `gValue` with `_rTxtValue` on its plate.
Handle addMilestoneValue(Handle milestone, Num y, Num plateWidth = natural, Num plateHeight = natural);
Owned newTaskRowBackground();
/// The group `_gGet` with `_btnGet`, `_btnGo` and `_imgGet` over one another.
Handle addTaskClaim(Handle info);

}  // namespace assets::fabs::families
