// The temple expedition's screens during a run. Those that both editions have alike bear their factories' names, so a
// module publishes them as they are.
//
//   families::templeRun::runView()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::templeRun {

/// Full screen.
Prefab runView();

// The rest are laid out about their origin.

Prefab createCommonProgressHp();
Prefab createOffLineMsgView();
Prefab createMsgItemView();
Prefab createRetreatView();

/// The cards of a box, a paid pack, a buff and a door.
Prefab createBoxEventView();
Prefab createRmbEventView();
Prefab createBuffEventView();
Prefab createDoorEventView();
/// The cards of a player or an NPC to fight, and of a player who is only shown.
Prefab createNewPlayerEventView();
Prefab createNewNpcEventView();
Prefab createNewOtherPlayerEventView();
/// An opponent's name, server, score and HP.
Prefab createNewHpUIView();

Prefab createBoxDetailedView();
Prefab createRmbDetailedView();
Prefab createBuffDetailedView();
Prefab createBuffTipView();

/// Using a prop, and asking for help; these hang from their title plate.
Prefab createUserPropView();
Prefab createSeekHelpView();

}  // namespace assets::fabs::families::templeRun
