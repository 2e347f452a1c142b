// What the two designs of the alliance knockout share outside the war map: the main page's bottom panel, the ranking's
// rows, the fight rows, and the damage, rank and round popups. See also allianceWarMap.hpp.
#pragma once

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families::knockout {

inline constexpr std::string_view kCloseButton = "assets/image/scene/famousBulid/button/close.png";
inline constexpr std::string_view kEnemyNamePlate = "assets/image/scene2/refute/type/ali1/nameBg.png";
inline constexpr std::string_view kOwnNamePlate = "assets/image/scene2/refute/type/ali2/nameBg.png";
inline constexpr Color kAllianceBlue{126, 186, 232};
inline constexpr Color kColumnHead{246, 247, 206};

/// `_gTop`.
Handle addTopBar(Handle root);

// The main page.

/// The bottom panel's plate and its title strip with `_txtTip1`.
void addPanelPlate(Handle bottom, Num height, Num stripY, Num titleY);
/// The scroll view of times, servers and rules, whose five lines begin at `firstLineY`.
Handle addInformation(Handle bottom, Num height, Num top, float firstLineY, Point areaLink);
/// The link `_g<name>Link`: a text over its underline.
Handle addLink(Handle parent, std::string_view name);
/// `_gMyRank`, the own alliance's row of the ranking, for the caller to place by its top-left corner.
Handle addOwnRow(Handle parent, Num plateX, Num plateWidth, RankColumns columns, Color fill);
/// The badge, the texts and the separator of a ranking row, from its top-left corner.
void addRankingLine(Handle row, RankColumns columns);

// The fight page and its rows.

/// The fight page's background, for the caller to place.
Handle addFightBackground(Handle root, Insets edge);
/// The top bar and `gAllianceInfo` with empty lines.
void addFightHeader(Handle root, RankColumns lines);
/// `_gBottom`. Returns its strip.
Handle addFightFooter(Handle root);

enum class Design { first, second };

/// The middle of a fight row, centred on its origin. The second design's has a line for the rank range.
Prefab fightRowMiddle(Design design);
/// The two alliances of a fight row, centred on its origin. In the second design the right one takes touches.
Prefab fightRowPairing(Design design);

// Popups.

/// A rank popup's panel and title. Returns `gMid`, which holds the list's plate and the header band at y -363.
Handle addRankPanel(Handle root, std::string_view title);
void addRankTable(Handle middle);
/// `gBottom` with the player's own lines.
void addOwnLines(Handle root, RankColumns lines);
/// A row of a rank popup, 630 x 65 around its origin: the index on a badge, then the columns.
Prefab popupRow(Num badgeX, const TextOptions& index, RankColumns columns, Num size);

Prefab damagePopup();
Prefab damageRow();
Prefab roundPopup();
Prefab roundRow();

}  // namespace assets::fabs::families::knockout
