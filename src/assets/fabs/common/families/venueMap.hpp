// The regions of a festival's venue map, on which buildings stand as buttons. A party map scrolls sideways between two
// arrows; the other kind has a panel of rules under the map and a title in its top bar.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct VenueTags {
  std::string_view map = "_cusScrollMapView";
  std::string_view left = "_imgLeft", right = "_imgRight", leftDot = "_imgLRed", rightDot = "_imgRRed";
  std::string_view banner = "_gShowTip", bannerText = "_bmTip1", bottom = "_gBottom", top = "_gTop";
};

struct VenueLabelTags {
  std::string_view bar = "_imgNameBg", name = "_gName", time = "_rtxtTime", dot = "_imgRed", badge = "_gTag";
};

struct VenueBuilding {
  int number;
  Point place;
  Point offset;  ///< of what the building's group holds
};

/// A building's label; the origin is the middle of its name bar.
Prefab venueLabel(const VenueLabelTags& tags = {});

/// The group `map<number>`, still empty.
Handle addVenuePlot(Handle buildings, const VenueBuilding& building);
/// A button in the art `<folder><number>.png`.
Owned newVenueButton(std::string_view folder, int number);

/// The scroll view, which it returns, with a background two screens wide.
Handle addPartyMap(Handle root, std::string_view background, const VenueTags& tags = {});
void addPartyArrows(Handle root, const VenueTags& tags = {});
/// The tip banner, the bottom group and the top bar.
void addPartyOverlay(Handle root, const VenueTags& tags = {});

void addVenueRules(Handle root);
Handle addTitledVenueBar(Handle root, Point place);

}  // namespace assets::fabs::families
