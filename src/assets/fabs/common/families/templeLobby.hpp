// The temple expedition's screens outside a run. Those that both editions have alike bear their factories' names, so
// a module publishes them as they are.
//
//   families::templeLobby::gate("assets/newImage/scene/jinlongTemple/title/title1.png")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::templeLobby {

/// The entry gate, full screen. Both its middle groups start hidden.
Prefab gate(std::string_view title);
/// The map of places under the leading ranks, full screen.
Prefab map(std::string_view title);
/// The opening story's talk box, at the foot of a screen whose centre is the origin.
Prefab story(Num talkX);

// The rest are laid out about their origin.

/// A place on the map, and the place where the player is.
Prefab createIcon1();
Prefab createIcon2();
/// An NPC and what it yields; the card hangs from its origin.
Prefab createPreviewItem();
Prefab createPlayerRank();
Prefab createPlayerItem();
Prefab createTopRankItem();
/// The visits, and their rows: an attack on the player, an enemy, a call for help.
Prefab createVisitView();
Prefab createDefendItem();
Prefab createEnemyItem();
Prefab createAskItem();

}  // namespace assets::fabs::families::templeLobby
