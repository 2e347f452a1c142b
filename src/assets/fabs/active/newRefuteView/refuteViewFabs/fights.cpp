// The fight page with its rows, the damage rank and the round schedule.
#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewFabs {
namespace {

using namespace families::knockout;

/// The page on which the controller lays an alliance's fight rows, full screen.
Prefab createFightInfoView() {
  Prefab root;
  addFightBackground(root, {170, 247, 230, 247}).at(0.5 * W(), 0.5 * H());
  addFightHeader(root, {{"_rTxtRank", "", 0, 0}, {"_rTxtTopTip1", "", 0, 32}});
  addFightFooter(root).anchor(Bottom);
  return root;
}

/// The middle of a fight row, centred on its origin.
Prefab createFightItemBgView() { return fightRowMiddle(Design::second); }

/// The two alliances of a fight row, centred on its origin.
Prefab createFightItemView() { return fightRowPairing(Design::second); }

/// The members' damage rank, a popup in screen coordinates.
Prefab createDamageView() { return damagePopup(); }

/// A row of the damage rank, centred on its origin.
Prefab createDamageItemView() { return damageRow(); }

/// The round schedule; the origin is the centre of its title plate.
Prefab createRoundView() { return roundPopup(); }

/// A row of the round schedule, centred on its origin.
Prefab createRoundItem() { return roundRow(); }

}  // namespace

FABS_MODULE(createFightInfoView, createFightItemBgView, createFightItemView, createDamageView, createDamageItemView,
            createRoundView, createRoundItem);
// The fight information page, under its top bar.
FABS_PLACE(screen, createFightInfoView);
// The damage rank popup, as in the first design: its own panel, 700 by 1100, "centred at (0.5 × `_W`, 667)", in
// screen coordinates.
FABS_PLACE(screen, createDamageView);
// A row of the damage rank, 630 by 65, centred on its origin, as in the first design.
FABS_PLACE(in("createDamageView", "gMid/_tableView").box(630, 65, 315, 32.5), createDamageItemView);
// A row of the round schedule, 640 by 60, centred on its origin, as in the first design.
FABS_PLACE(in("createRoundView", "_tableView").box(640, 60, 320, 30), createRoundItem);
// The two pieces of a fight row, copies of the first design's, "the middle of a fight row" and "the pairing of a fight
// row", each "centred on its origin": "the page has no list and no holder for the fight rows: the controller places
// them between the alliance information and the bottom strip".
FABS_PLACE(row.centredOnOrigin(), createFightItemBgView, createFightItemView);
// The round schedule sits in the shared 736-high frame, which hangs from its origin.
FABS_PLACE(centred, createRoundView);
}  // namespace assets::fabs::active::newRefuteView::refuteViewFabs
