// The battle report popup in the 1166-high frame: a row of tabs over one panel, which holds the group `_gContent` and
// the list `_cusListView`. The origin is the title plate.
//
//   families::battleReportPopup("assets/newImage/common/title/cn_title2.png")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Three tabs; the list is shown.
Prefab battleReportPopup(std::string_view title);

// Regions, in drawing order. `top` is the y of the title plate.

/// `_gBox` and the panel. An empty `title` leaves the plate bare.
void addReportFrame(Handle root, std::string_view title, double top = 0);
/// The group `gTab` with `_btn1` and up to two more.
Handle addReportTabs(Handle root, int count, double top = 0);
Handle addReportContent(Handle root, double top = 0);
Handle addReportList(Handle root, double top = 0, Num hAlign = 0);

}  // namespace assets::fabs::families
