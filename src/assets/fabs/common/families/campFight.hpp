// The rows and popups of the camp wars, which are the same in every war. They bear their factories' names, so a module
// publishes them as they are. Rows are centred on their origin; a popup's origin is its title plate.
//
//   using namespace families::campFight;
//   FABS_MODULE(createMemberItem, createMyItem);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::campFight {

/// A member in the camp view's list.
Prefab createMemberItem();
/// The player's own row under that list.
Prefab createMyItem();
/// An NPC in the city view's list.
Prefab createNpcItem();
/// The gauge for any `_gHp`.
Prefab createHpView();

Prefab createDamageRankView();
/// The popup for choosing an opponent, its two kinds of row, and the divider that hangs between them.
Prefab createChoiceView();
Prefab createChoiceItem_1();
Prefab createChoiceItem_2();
Prefab createChoiceDis();
Prefab createCanFightListView();

// The outcomes of a fight, about their origin.
Prefab createKillResult();
Prefab createInjuredView();
Prefab createNpcAwardView();

/// Full screen, centred on its origin. The servant's picture waits a screen width right, 752.34 right of and 436.92
/// above the origin, and the information block a screen width left, 758.42 left of and 4.41 below it, to slide in;
/// the figure hangs 25.06 right of and 244.91 above its mask's origin, and the name strip 176.05 below the block's.
Prefab createFightInterlude();

struct Interlude {
  std::string_view backdropTag = "_imgServantBg";
  Num figureX = -25;  ///< the masked figure's window, left of the centre line
};
/// The interlude with another war's measures.
Prefab fightInterlude(const Interlude& look);

// Regions, for rows with other texts.

/// The background, head and rank badge of a member's row, over its touch area.
void addMemberRowBase(Handle row);
/// The same of the player's own row.
void addOwnRowBase(Handle row);
inline constexpr double kRowTextX = -165, kRowButtonX = 245;

}  // namespace assets::fabs::families::campFight
