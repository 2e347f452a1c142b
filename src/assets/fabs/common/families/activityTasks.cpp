/*
 * Builds a milestone and a task row out of smaller regions that other layouts can also call
 * directly. Regions return their handle, so the caller can place them.
 */
#include "assets/fabs/common/families/activityTasks.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab activityMilestone() {
  Prefab root;
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/mission/other/light.png")).at(0, 40);
  root.insertWithTag("_gBtn", newGroup()).at(0, 44).scaled(0.93);
  addMilestoneValue(root, 89);
  return root;
}

// Coordinates run from the row's top-left corner, so 375 is the middle of its 750 width. The task
// text spans x 50 to 535, which leaves 95 before the centre of the claim group at 630.
Prefab activityTaskRow(Color taskColor) {
  Prefab root;
  root.insertWithTag("_imgBg", newTaskRowBackground()).at(375, 5.5, Top);
  auto info = root.insertWithTag("_gInfo", newGroup());
  info.insertWithTag("_gAward", newGroup()).at(375, 29.9988);
  info.insertWithTag("_rTxtTask", newRichText({.size = 22, .width = 485, .color = taskColor})).at(50, 144, TopLeft);
  addTaskClaim(info).at(630, 140);
  return root;
}

Handle addMilestoneValue(Handle milestone, Num y, Num plateWidth, Num plateHeight) {
  auto value = milestone.insertWithTag("gValue", newGroup()).at(0, y);
  value.insertWithTag("imgPlate", newImage("assets/newImage/scene/linkSign/other/bottom3.png"))
      .sized(plateWidth, plateHeight);
  value.insertWithTag("_rTxtValue", newRichText({.text = "1000", .size = 21}));
  return value;
}

Owned newTaskRowBackground() {
  return newSprite9Image({"assets/newImage/scene/linkSign/other/taskBottom.png", {59, 239, 59, 239}, natural, 185});
}

// The three parts lie on the group's origin with `_imgGet` topmost, and none is hidden here. The
// group itself is returned unplaced.
Handle addTaskClaim(Handle info) {
  auto claim = info.insertWithTag("_gGet", newGroup());
  claim.insertWithTag("_btnGet", common::newBtn_yellow::createBtn());
  claim.insertWithTag("_btnGo", common::newBtn_red::createBtn());
  claim.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png"));
  return claim;
}

}  // namespace assets::fabs::families
