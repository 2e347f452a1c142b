// The dialogs that canal building and water diversion have in common, all centred on their origin.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::canal {

/// The names of places and the lines on the band.
inline constexpr Color kPlaceGold{239, 180, 95};
inline constexpr std::string_view kRewardSeparator = "assets/newImage/common/line/line4.png";

// The regions of a city's or dam's details, in drawing order.

/// Adds the title plate and the close button to a frame 946 high.
void addPlaceFrameTrim(Handle box);
/// The frame `_gBox`, whose two panels are root fields.
void addExposedPlaceFrame(Handle root, Num innerTop);
/// The group `gTop` with the place's picture `_gCity` at its left.
Handle addPlacePicture(Handle root);
/// A band across the frame with a line on it.
void addPlaceBand(Handle root, std::string_view tag, std::string_view text);
/// The picture, name and description of a city, and the band under them.
void addCityDescription(Handle root);
/// A heading over an empty holder for a city's rewards.
void addCityRewards(Handle section, std::string_view heading, std::string_view holderTag);

/// Tells that a region is complete; the award line stands at `awardLineY`.
Prefab regionCutScene(std::string_view title, Num awardLineY);
/// Sets the current channel beside the new one.
Prefab rebuildDialog();

}  // namespace assets::fabs::active::canal
