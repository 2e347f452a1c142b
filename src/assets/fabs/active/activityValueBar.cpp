/*
 * Builds the strip, bar and badge as separate children of the caller's root; the bar and badge
 * come back as unplaced groups for the caller to position.
 */
#include "assets/fabs/active/activityValueBar.hpp"

namespace assets::fabs::active {

void addActivityValueStrip(Handle root) {
  // Placed by its centre, so it covers x 0 to 750 and y 30 to 200.
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/linkSign/other/bottom2.png"))
      .at(375, 115)
      .sized(750, 170);
}

Handle addActivityValueBar(Handle root, const ActivityValueBar& look) {
  auto progress = root.insertWithTag("gProgress", newGroup());
  ScrollViewOptions view{.width = look.viewWidth, .height = 110, .rightPadding = 30, .verticalScrollDisabled = true};
  auto milestones = progress.insertWithTag("_scrollAchievement", newCusScrollView(view)).anchor(TopLeft);
  ProgressOptions bar{
      .sBgPath = "assets/newImage/common/progress/4_bg.png", .sProgressPath = look.fill, .iBgWidth = look.barWidth};
  // Anchored at its left end, the bar starts at the scroll content's left edge, and `barY` sets
  // its centre line within the view's height of 110.
  milestones.insertWithTag("_slider", newProgress(bar)).at(0, look.barY, Left).setValue(50);
  return progress;
}

Handle addActivityValueBadge(Handle root) {
  auto badge = root.insertWithTag("gValue", newGroup());
  badge.insertWithTag("imgPlate", newImage("assets/newImage/scene/linkSign/other/bottom1.png"));
  badge.insertWithTag("imgLabel", newImage("assets/newImage/scene/linkSign/other/activaty.png"));
  return badge;
}

}  // namespace assets::fabs::active
