// A tournament's honours: the popup for one honour, and regions of the fight preview and the leader's celebration.
//
//   tournament::honourPopup("assets/newImage/scene/KRVChef/bg/bg2.jpg")
#pragma once

#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::tournament {

/// The holder's figure in a window on `background`, over the honour's title and description.
Prefab honourPopup(std::string_view background);

/// The band behind a fight preview's tip.
Owned newPreviewBand(Num height);
/// The group `g_center` with a figure, a badge and a text for honour 1 on the left and honour 2 on the right.
void addTwoHonourPlaces(Handle root, Num badgeY);

/// The leader's figure and the group `gInfo` with the honour's badge and text. Returns the group `gInfo`.
Handle addLeader(Handle player, Num badgeY);

}  // namespace assets::fabs::tournament
