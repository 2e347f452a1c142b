// What the temple expeditions and the card-boss hunt have in common. All are laid out about their origin.
//
//   families::expeditionVisitPopup("_cusListView")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// A full HP bar, 107 wide.
Prefab expeditionHpBar();
/// What happened while the player was offline, and a row of its list with the background `panelTag`.
Prefab offlineReport();
Prefab offlineReportRow(std::string_view panelTag = "_imgBg");
Prefab retreatSummary();

/// A place's icon, locked or not; with a name, it has a plate for it and its lock stands lower.
enum class PlaceName { none, onPlate };
Prefab placeIcon(PlaceName name = PlaceName::none);
/// The icon of the place where the player is.
Prefab currentPlaceIcon();

/// `_txtName`, `_txtTalk` and `_txtGoto` of a story's talk box.
void addStoryTalk(Handle parent, Point name, Point talk, Point prompt);

/// Three tabs over the list `listTag`, in the 1166-high frame.
Prefab expeditionVisitPopup(std::string_view listTag);
/// A row of that list that tells of an attack on the player.
Prefab defenceRow(Color loss);

// The regions of its other rows, which show a player, in drawing order.

/// The touch area, the index badge and `_gHead`.
Prefab visitorRow(Num height, Num headScale = 1);
/// `_txtName`, the line `tag` and `_txtScore`.
void addVisitorLines(Handle row, Color name, std::string_view tag, std::string_view text);
void addVisitorTime(Handle row, Point corner = {305, -96});
inline constexpr Point kVisitorButton{230, 8};
/// The slot `_progress` at `bar`, with its text at `textY`.
void addVisitorHp(Handle row, Point bar, Num textY = 68);
void addVisitorSeparator(Handle row, Num y = 103);

}  // namespace assets::fabs::families
