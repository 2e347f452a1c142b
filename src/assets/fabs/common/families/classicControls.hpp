// Small pieces in the older art that the sea trade, the county court, the summit and the pageant share.
//
//   families::addClassicButton(root.insertWithTag("gBtnBuy", newGroup()), "_btnBuy", "txt_19", "购买");
#pragma once

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

/// The green of the player's own line and of countdowns; a shade off color::green.
inline constexpr Color kOwnLineGreen{108, 240, 0};
inline constexpr std::string_view kDetailsButton = "assets/image/scene/jueDiYaMen/btn/btn5.png";  ///< has "_over"
inline constexpr std::string_view kDetailsStrip = "assets/image/scene2/trade/image/image7.png";

/// The yellow button under its stroked caption, on the origin of `place`.
void addClassicButton(Handle place, std::string_view tag, std::string_view captionTag, std::string_view caption);

/// A line of a main screen's rank strip, from its left end.
Prefab rankStripRow(RankColumns columns, TextOptions style);
/// The group `_gMyInfo`: the player's own line of that strip, on a dark band. The caller places it.
Handle addOwnRankLine(Handle panel, RankColumns columns, Num size, Num bandWidth, Num bandY = 0);

/// Two lines on a plate 600 x 200, centred on the origin.
Prefab twoLineNotice(std::string_view first, std::string_view second, Num secondSize);
/// The notice that an activity only runs by day.
Prefab closedHoursNotice();

}  // namespace assets::fabs::families
