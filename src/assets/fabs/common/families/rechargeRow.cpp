/*
 * Fills the lower part of a recharge row: a group takes the progress bar with its two texts, and a
 * nested group takes the buttons and the stamp, so that either can be moved as a whole.
 */
#include "assets/fabs/common/families/rechargeRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Owned newRechargeBar(Num width) {
  return newProgress({.sBgPath = "assets/newImage/common/progress/7_bg.png",
                      .sProgressPath = "assets/newImage/common/progress/8.png",
                      .iBgWidth = width});
}

Handle addRechargeProgress(Handle row, Point buttons) {
  auto lower = row.insertWithTag("_gDowm", newGroup());
  lower.insertWithTag("_gProgress", newRechargeBar(462)).at(-90, 62).setValue(37);
  // Shares the bar's place and is inserted after it, so the amount lies over the bar.
  lower.insertWithTag("_txtProgress", newText({.size = 20})).at(-90, 62);
  lower.insertWithTag("_txtCurrent", newRichText()).at(-321, 24, Left);
  auto action = lower.insertWithTag("_gBtn", newGroup()).at(buttons);
  action.insertWithTag("_btnReward", common::newBtn_yellow::createBtn());
  action.insertWithTag("_btnRecharge", common::newBtn_red::createBtn());
  // Both buttons stay at the group's origin; the stamp sits 8 above it.
  action.insertWithTag("_imgHaveGet", newImage("assets/image/tip/tip22.png")).at(0, -8);
  return lower;
}

}  // namespace assets::fabs::families
