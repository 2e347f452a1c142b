// The full-screen views of a camp and of a city in the camp wars: a card with the camp's or city's figures over a list
// of its members or NPCs, and a bar with the fight button. Their rows and popups are in campFight.hpp.
//
//   families::campView(families::CampEdition::yanwutan)
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The wars differ in how the views take a tall screen: the flag battle's stretch, the yanwutan war's keep their
/// design size, and the strongest servant contest's stretch with a card that hangs from its top.
enum class CampEdition { flagBattle, yanwutan, strongestServant };

Prefab campView(CampEdition edition);
Prefab cityView(CampEdition edition);

// Regions, for other views in the same arrangement.

inline constexpr std::string_view kCampCard = "assets/newImage/scene/flagBattle/img28.png";

/// `img_55`, centred at `y`.
Handle addCampBackdrop(Handle root, Num y, Num height);
/// `img_264`, the banner under the top bar.
Handle addCampBanner(Handle root);
/// The group `gInfo` for the card, whose top edge lies kCampCardTop from its origin.
Handle addCampCardGroup(Handle root);
inline constexpr double kCampCardTop = -71;
/// `img_1021` with the empty group `tag` on it.
Handle addCampEmblem(Handle card, std::string_view tag);
/// Left-anchored lines in the ink, one under the other from `first`.
void addInkLines(Handle parent, std::initializer_list<std::string_view> tags, Point first, Num step, Num size);
/// `img_1232`, which shades the foot of the list.
Handle addListShade(Handle parent, Num x, Num bottom);
/// `img_1231`.
Handle addCampBottomBar(Handle root, Num bottom);

}  // namespace assets::fabs::families
