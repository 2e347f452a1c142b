// The pawnshop's hall and the pages reached from it. Those that both editions have alike bear their factories' names,
// so a module publishes them as they are.
//
//   families::pawnHall::exchangeCard(152, 40)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::pawnHall {

/// The y of each place is given on the design canvas.
struct Hall {
  std::string_view title;
  Point pawnshop, shop, exchange;  ///< the three pictures
  Point pawnLabel, exchangeLabel;
};
/// Full screen: three buildings to press, each under its label.
Prefab hall(const Hall& look);
/// The two exchange screens, full screen.
Prefab createExchangeView();
Prefab createChangeView();

// The rest are laid out about their origin.

Prefab exchangeCard(Num namePlateWidth, Num namePlateHeight);
Prefab createPlayerRank();
Prefab createPlayerItem();
/// An NPC beside what the next level brings, and the banner for a level reached.
Prefab createUpView();
Prefab createResultItem();
/// The ledger, which hangs from its title plate, and one deal in it.
Prefab createLedgerView();
Prefab createLedgerItem();

}  // namespace assets::fabs::families::pawnHall
