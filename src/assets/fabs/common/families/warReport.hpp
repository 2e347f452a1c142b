// The battle report popup of the servant wars, tabs over a list in the 1166-high frame, and its rows, whose origin is
// their top-left corner.
//
//   Prefab root = families::warReportPopup({.tabCount = 2, .top = -545});
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct WarReportPopup {
  int tabCount = 3;
  double top = 0;  ///< the y of the title plate
  bool hasTitle = true;
  bool hasContentGroup = false;  ///< `_gContent`, behind the list
};

Prefab warReportPopup(const WarReportPopup& look = {});
/// From the title plate down to the middle of the list, where a text says that there are no reports.
inline constexpr double kWarReportMiddle = 620;

/// A number, a name, a time and one line of content.
Prefab warDefendRow();
/// The same, lower, with its content in `_txtContent1`.
Prefab lowWarDefendRow();
/// A card with a head and a button, over the battle's details, which fold away.
Prefab warReportRow();

}  // namespace assets::fabs::families
