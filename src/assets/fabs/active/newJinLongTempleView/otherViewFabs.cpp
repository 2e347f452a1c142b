// The temple expedition's second edition during a run.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/templeRun.hpp"

namespace assets::fabs::active::newJinLongTempleView::otherViewFabs {
namespace {

using namespace families::templeRun;

/// The run, full screen.
Prefab createMainView() { return runView(); }

}  // namespace

FABS_MODULE(createCommonProgressHp, createOffLineMsgView, createMsgItemView, createRetreatView, createBoxEventView,
            createRmbEventView, createBuffEventView, createDoorEventView, createNewPlayerEventView,
            createNewNpcEventView, createNewOtherPlayerEventView, createNewHpUIView, createBoxDetailedView,
            createRmbDetailedView, createBuffDetailedView, createBuffTipView, createUserPropView, createSeekHelpView,
            createMainView);
// The event cards ("each shown as an event card", the card face centred on the origin) and the encounter cards and HP
// panel ("whose origin is the centre of the card or panel") are met on a run; no holder is named for them.
FABS_PLACE(row.centredOnOrigin(), createBoxEventView, createRmbEventView, createBuffEventView, createDoorEventView,
           createNewPlayerEventView, createNewNpcEventView, createNewOtherPlayerEventView, createNewHpUIView);
// Laid out around their origin: the retreat summary's 750 by 514 background and the paid event's are centred on it,
// the box detail and buff tip panels lie about it.
FABS_PLACE(popup, createRetreatView, createBoxDetailedView, createRmbDetailedView, createBuffTipView);
// The prop-use and help popups hang from their origin in the 546-high frame; nothing says where the offline report
// stands, so its 714-high background (from 257 above its origin to 457 below) is shown whole in the middle.
FABS_PLACE(centred, createUserPropView, createSeekHelpView, createOffLineMsgView);
// The run view, the full screen of the expedition while the player is on a run inside the temple.
FABS_PLACE(screen, createMainView);
// The stand-alone HP bar "fits the module's empty HP holders": the controller puts "an HP bar into `_progressHp`", the
// bar at the holder's origin.
FABS_PLACE(in("createNewPlayerEventView", "_gTouch/_gInfo/_progressHp").at(0, 0), createCommonProgressHp);
// The offline message row, "a titled panel 568 × 200 ... of a size for the report's list (one column 600 wide)", its
// panel hanging from its top centre 100 above the origin.
FABS_PLACE(in("createOffLineMsgView", "_listViewReward").box(568, 200, 284, 100.0003), createMsgItemView);
// The buff detail view has no frame and is drawn around its origin.
FABS_PLACE(popup, createBuffDetailedView);
}  // namespace assets::fabs::active::newJinLongTempleView::otherViewFabs
