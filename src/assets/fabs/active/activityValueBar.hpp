// The activity-value bar under the top bar of the linked sign-in and the seven-day event, in screen coordinates.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active {

struct ActivityValueBar {
  Num viewWidth;
  std::string_view fill;
  Num barWidth;
  Num barY;  ///< below the scroll view's top edge
};

/// The strip behind the bar.
void addActivityValueStrip(Handle root);
/// The group `gProgress`, whose origin is the top-left corner of its scroll view. The milestones scroll with `_slider`.
Handle addActivityValueBar(Handle root, const ActivityValueBar& look);
/// The group `gValue` with the badge at the bar's left end, without its texts.
Handle addActivityValueBadge(Handle root);

}  // namespace assets::fabs::active
