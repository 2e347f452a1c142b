// The flag battle's fights over camps and cities.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campFight.hpp"
#include "assets/fabs/common/families/campViews.hpp"

namespace assets::fabs::active::flagBattleView::fightViewFabs {
namespace {

using namespace families::campFight;

/// A camp and its members, full screen.
Prefab createCampView() { return families::campView(families::CampEdition::flagBattle); }

/// A city and its NPCs, full screen.
Prefab createCityView() { return families::cityView(families::CampEdition::flagBattle); }

}  // namespace

FABS_MODULE(createMemberItem, createMyItem, createNpcItem, createDamageRankView, createChoiceView,
            createCanFightListView, createChoiceItem_1, createChoiceItem_2, createChoiceDis, createHpView,
            createKillResult, createInjuredView, createNpcAwardView, createFightInterlude, createCampView,
            createCityView);
// The kill result card is centred on its origin; the injured notice and the NPC award backdrop lie across the
// screen's width about theirs.
FABS_PLACE(popup, createKillResult, createInjuredView, createNpcAwardView);
// "Its root's origin is the centre of its full-screen backdrop; with the root at the screen's centre, the servant
// backdrop group lies one screen width to the right and the information block one screen width to the left, both
// outside the screen when built". The backdrop group stands 436.92 above the origin, so that its 836-high picture
// rises above the top edge of either screen.
FABS_PLACE(popup.larger(edge::sides | edge::top,
                        "the servant picture waits a screen width right and rises above the top edge, the information "
                        "block a screen width left, until they slide in"),
           createFightInterlude);
// The camp and city views, each built "on the 750-wide design canvas".
FABS_PLACE(screen, createCampView, createCityView);
// A member row, 716.83 wide and 166.88 high, centred on its origin.
FABS_PLACE(in("createCampView", "gMem/_dTableView").box(716.83, 166.88, 358.415, 83.44), createMemberItem);
// The own row, "centred on its origin, in the member row's arrangement", goes into `_gMy`; the NPC rows, each "centred
// on its origin, with no touch area" and of no stated size, into the city's table; the HP gauge, "centred on its
// origin", is "the content for the `_gHp` groups of the camp city fight screens".
FABS_PLACE(in("createCampView", "_gMy").centredOnOrigin(), createMyItem);
// "One NPC row, centred on its origin", in its table 681 wide: its origin stands on the table's centre line. No height
// is given.
FABS_PLACE(in("createCityView", "gNpc/_dTableView").box(681, 0).centredOnOrigin(), createNpcItem);
FABS_PLACE(in("createCampView", "gInfo/_gHp").centredOnOrigin(), createHpView);
// "A choice row 667 wide and 204.05 high, centred on its origin", and the second form, "658 wide and 181.49 high",
// also "centred on its origin", whose "name and first two info lines stand as in `createChoiceItem_1`": both hang on
// the scroll view's centre line, so that their texts stand alike.
FABS_PLACE(in("createChoiceView", "_scrollView").onCentreLine().box(667, 204.05, 333.5, 102.025), createChoiceItem_1);
FABS_PLACE(in("createChoiceView", "_scrollView").onCentreLine().box(658, 181.49, 329, 90.745), createChoiceItem_2);
// A divider strip that hangs from its origin, its backdrop anchored at its top centre, between the choice rows, which
// fill the scroll view's width: on its centre line.
FABS_PLACE(in("createChoiceView", "_scrollView").onCentreLine(), createChoiceDis);
// The can-fight list and the choice popup sit in the 1166-high frame, the damage rank popup in the 946-high one:
// shared frames that hang from their origin.
FABS_PLACE(centred, createCanFightListView, createChoiceView, createDamageRankView);
}  // namespace assets::fabs::active::flagBattleView::fightViewFabs
