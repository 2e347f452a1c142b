// The frame of the country's popups, and what the two forms of its details popup share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::countryView {

/// `_gTop`, the 1166-high frame with its title.
void addCountryFrame(Handle root, Point plate);

struct DetailSections {
  double x, y;  ///< of the title plate; the other places lie below it
  Num upperHeight, lowerHeight;
  double lowerCentre, lowerHeader;
  Num nameSize;
};

/// The frame, the name, and both sections with their headers and empty-case texts but without their scroll views.
Prefab detailSections(const DetailSections& look);

}  // namespace assets::fabs::active::countryView
