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
// As the first edition's: the second edition's screens, cards and popups are the same.
FABS_PLACE(row, createBoxEventView, createRmbEventView, createBuffEventView, createDoorEventView,
           createNewPlayerEventView, createNewNpcEventView, createNewOtherPlayerEventView, createNewHpUIView);
// Laid out around their origin: the retreat summary's 750 by 514 background and the paid event's are centred on it,
// the box detail and buff tip panels lie about it.
FABS_PLACE(popup, createRetreatView, createBoxDetailedView, createRmbDetailedView, createBuffTipView);
// The prop-use and help popups hang from their origin in the 546-high frame; nothing says where the offline report
// stands, so its 714-high background (from 257 above its origin to 457 below) is shown whole in the middle.
FABS_PLACE(centred, createUserPropView, createSeekHelpView, createOffLineMsgView);
FABS_PLACE(screen, createMainView);
FABS_PLACE(in("createNewPlayerEventView", "_gTouch/_gInfo/_progressHp"), createCommonProgressHp);
FABS_PLACE(in("createOffLineMsgView", "_listViewReward"), createMsgItemView);
// The buff detail view has no frame and is drawn around its origin.
FABS_PLACE(popup, createBuffDetailedView);
}  // namespace assets::fabs::active::newJinLongTempleView::otherViewFabs
