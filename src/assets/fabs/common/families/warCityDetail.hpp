// The city detail screen of the yanwutan wars, as regions in screen coordinates, and its rows, whose origin is their
// top-left corner.
//
//   families::addCityDetailControls(root);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A card over the player's servant list, which folds out under it.
Prefab cityPlayerRow();
Prefab cityServantRow();

Handle addCityDetailBackdrop(Handle root, double designHeight = 1624);
/// The group `tag` for the city's figures. Returns the group `pictureTag` at its left.
Handle addCityInfo(Handle root, std::string_view tag, std::string_view pictureTag);
/// Where the city's lines begin in that group.
inline constexpr double kCityLinesX = -70;
/// `_cusList`, for player rows.
Handle addCityPlayerList(Handle root, double designHeight, Num lineGap = -25);
inline constexpr double kCityListTop = 330;
/// All that lies over the list but the player's own panel: the empty-case text, two buttons, the top bar and a tip.
void addCityDetailControls(Handle root);

struct CityRankBadge {
  std::string_view tag = "_gRank", imageTag = "_imgBg";
  bool hasImagePlace = false;  ///< `_gRankImg`
};
Handle addCityRankBadge(Handle parent, const CityRankBadge& look = {});
/// The player's own panel `tag`.
Handle addOwnCityPanel(Handle root, std::string_view tag, const CityRankBadge& badge);
/// `_rtxt1` to `_rtxt4` of a player's row.
void addCityPlayerLines(Handle column);

}  // namespace assets::fabs::families
