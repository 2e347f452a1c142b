// The silver exchange's popups, which both editions have alike. They bear their factories' names, so a module publishes
// them as they are. A popup's origin is its title plate, a row's its centre.
//
//   using namespace families::silverPopups;
//   FABS_MODULE(createUpView, createUpItem);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::silverPopups {

/// Showing and changing the player's code word, and entering another's.
Prefab createExOrderView();
Prefab createInputOrderView();
/// The upgrades on offer, and one of them.
Prefab createUpView();
Prefab createUpItem();
/// Whom to visit: two tabs, for the next two panels, which hang from their origin.
Prefab createVisitView();
Prefab createVisitList();
Prefab createSearchView();
/// A player of the list, and a server of the search's drop-down.
Prefab createVisitItem();
Prefab createSelectAreaItem();

}  // namespace assets::fabs::families::silverPopups
