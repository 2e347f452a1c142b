// The regions that the war maps of the alliance knockout's two designs share: the battlefield, the battle page's banner
// and visit button, and the blocks of a member's details.
#pragma once

#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::families::knockout {

inline constexpr std::string_view kSideBorder = "assets/image/scene2/refute/other/side.png";
inline constexpr std::string_view kMemberTitle = "assets/image/scene2/refute/title/title3.png";
inline constexpr std::string_view kRecordPlate = "assets/image/scene2/refute/image/image25.png";
inline constexpr std::string_view kBattlePanel = "assets/image/scene2/refute/image/image37.png";
inline constexpr std::string_view kBattleTitlePlate = "assets/image/scene2/refute/image/image36.png";
inline constexpr std::string_view kOwnSideScenery = "assets/image/scene/battlefield/bg/bg7.png";
inline constexpr std::string_view kEnemySideScenery = "assets/image/scene/battlefield/bg/bg7_1.png";
inline constexpr Color kHintGrey{156, 156, 154};
inline constexpr Color kBattleBackdrop{50, 39, 28};

// The scene pages.

/// The background, the top bar and the plate under it.
void addBattlefield(Handle root);
void addOwnPicture(Handle parent, Num y);
void addEnemyPicture(Handle parent, Num x);
void addBottomStrip(Handle root, double designY);

/// The scene after the battle, full screen, with the tags of its two groups.
Prefab warEndPage(std::string_view picturesTag, std::string_view panelTag);

// The battle page.

/// `_scrollViewList`, which scrolls up and down.
Handle addBattleList(Handle parent, Num width, Num height, Num topPadding = {});
/// The shades and frames over the battle list's two ends. The `prefix` "_" makes them root fields.
void addBattleFrames(Handle root, std::string_view prefix, Num lowerShadeY, Num lowerFrameY);
/// `GroupTop`: both alliances' names, member states and HP holders.
void addBattleBanner(Handle root);
/// `_btnVisit` and its count badge `_gNum`.
void addVisitButton(Handle parent, Point button, Point badge);

// A member's details.

struct MemberPlaces {
  Point backdrop, figure, namePlate, name, plate, values;
};

/// The figure's container, the name and the four values.
void addMember(Handle block, const MemberPlaces& places);
/// The damage record's title between two flourishes.
void addRecordTitle(Handle record, Point title, Num flourishY, Num leftX, Num rightX);
/// The damage record's header row; `rankX` is the place of its first column.
void addRecordHeads(Handle record, Num y, Num bandX, float rankX);

}  // namespace assets::fabs::families::knockout
