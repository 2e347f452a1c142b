// The popups and rows that the event lines' duels have in common. Their screens are in duelScreen.hpp.
//
//   families::duelAchievementPopup(48, -2)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Two tabs under a title picture, full screen.
Prefab duelAwardPopup();
/// The list that hangs from that popup's page group, and its rows from their top-left corners.
Prefab bossAwardList();
Prefab bossAwardRow();
Prefab duelAwardRow();

// These are centred on the origin.

Prefab duelAchievementPopup(Num titleSize = 42, Num titleY = 0);
/// Four headed blocks on one spot, which the controller shows and moves, and a guide line.
Prefab duelResultBlocks();
/// The picture and words with which the event opens.
Prefab duelOpening();
Prefab bossListPopup();

// A boss's row, 640 x 350 from its top-left corner, in two steps; the boss's attack and HP go in between.

/// The card with its portrait and header.
Prefab bossRowCard(Point figure, Num figureScale);

struct BossRowChallenge {
  Num awardSize = 24;
  std::string_view stamp = "assets/newImage/common/tip/tip2.png";
  Num lockWidth;
  std::string_view lockSpacing;
};

/// The award line, and on one spot the challenge button and all that takes its place.
void addBossRowChallenge(Handle row, const BossRowChallenge& look = {});
/// A value of the row.
RichTextOptions bossValueStyle(Num size, std::string_view text = kPlaceholder);

}  // namespace assets::fabs::families
