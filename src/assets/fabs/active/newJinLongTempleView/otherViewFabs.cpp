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
FABS_PLACE(popup, createRetreatView, createBoxDetailedView, createRmbDetailedView, createBuffTipView);
FABS_PLACE(centred, createUserPropView, createSeekHelpView, createOffLineMsgView);
FABS_PLACE(screen, createMainView);
FABS_PLACE(in("createNewPlayerEventView", "_gTouch/_gInfo/_progressHp"), createCommonProgressHp);
FABS_PLACE(in("createOffLineMsgView", "_listViewReward"), createMsgItemView);
// The buff detail view has no frame and is drawn around its origin.
FABS_PLACE(popup, createBuffDetailedView);
}  // namespace assets::fabs::active::newJinLongTempleView::otherViewFabs
