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
FABS_PLACE(screen, createMainView);
FABS_PLACE(popup, createOffLineMsgView, createRetreatView, createBoxEventView, createRmbEventView, createBuffEventView,
           createDoorEventView, createNewPlayerEventView, createNewNpcEventView, createNewOtherPlayerEventView,
           createBoxDetailedView, createRmbDetailedView, createBuffDetailedView, createBuffTipView);
FABS_PLACE(topLeft, createUserPropView, createSeekHelpView);
FABS_PLACE(row, createCommonProgressHp, createMsgItemView, createNewHpUIView);
}  // namespace assets::fabs::active::newJinLongTempleView::otherViewFabs
