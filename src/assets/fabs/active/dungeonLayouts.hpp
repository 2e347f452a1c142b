// What the dungeons, the tomb, the island and the search-and-fight events have in common.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::dungeon {

inline constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";  ///< behind one line of text
inline constexpr std::string_view kEdgeStrip = "assets/newImage/common/box/19.png";    ///< along the top or bottom edge
inline constexpr std::string_view kFightButton = "assets/newImage/common/button/btn17.png";
inline constexpr std::string_view kGotStamp = "assets/newImage/common/tip/cn_tip999.png";
inline constexpr std::string_view kFightResultTitle = "assets/newImage/scene/vtQiqinshi/tip/cn_tip1.png";
inline constexpr Color kCounterColor{228, 219, 201};
inline constexpr Color kCooldownColor{248, 221, 178};

/// The heading of a result banner.
Owned newBannerTitle(Num size);
/// The value on an HP bar.
Owned newBarValue();

/// `_btnMsg`'s caption and red dot.
void addMessageLabels(Handle messages);

// Boss fights.

/// The group `gMain`: the background, the top strip and the close button.
void addFightStage(Handle root, std::string_view background, Num height);
Owned newBossNamePlate();
/// The group `_gRTip`; the caller places it.
Handle addBossTip(Handle boss, Num width, Color textColor);
Owned newCooldownPlate(Num width);
/// The group `_gMidBtn` with the fight button over the cooldown.
void addFightControls(Handle boss, Num cooldownY, Num buttonY);
/// The strip behind the player's HP bar.
Owned newHpStrip();
/// A result's message, which hangs from its top.
Owned newResultText();

/// The attack button and the key count of a box event.
void addBoxAttack(Handle info, Num buttonY, Num countY);

// Visit messages. The popup hangs from its title plate; the rows start at their top-left corner.

struct VisitPopup {
  int tabCount;
  Num titleSize;
  Color emptyColor;
};
Prefab visitPopup(const VisitPopup& look);
Prefab visitBoxRow(Prefab openButton);
Prefab visitMessageRow(Num resultWidth, std::string_view lineTag);
Prefab visitChallengeRow();
/// `_rtxtPlayName` and `_rtxtTime` of such a row.
void addVisitorName(Handle row, Num y);
void addVisitTime(Handle row, Num y, Num size);

// Awards.

/// `_CusListPre`, the list of an award popup.
void addAwardList(Handle popup, Num topPadding = {});
Prefab topRankRow();

}  // namespace assets::fabs::active::dungeon
