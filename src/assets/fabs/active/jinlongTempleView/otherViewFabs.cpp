// The temple expedition during a run.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/templeRun.hpp"

namespace assets::fabs::active::jinlongTempleView::otherViewFabs {
namespace {

using namespace families::templeRun;

/// The run, full screen.
Prefab createMainView() {
  Prefab root = runView();
  root.exposed("_btnVisit").at(5.8106, 1.6211, {0.5367, 0.511});
  return root;
}

}  // namespace

FABS_MODULE(createCommonProgressHp, createOffLineMsgView, createMsgItemView, createRetreatView, createBoxEventView,
            createRmbEventView, createBuffEventView, createDoorEventView, createNewPlayerEventView,
            createNewNpcEventView, createNewOtherPlayerEventView, createNewHpUIView, createBoxDetailedView,
            createRmbDetailedView, createBuffDetailedView, createBuffTipView, createUserPropView, createSeekHelpView,
            createMainView);
FABS_PLACE(row, createBoxEventView, createRmbEventView, createBuffEventView, createDoorEventView,
           createNewPlayerEventView, createNewNpcEventView, createNewOtherPlayerEventView, createNewHpUIView);
FABS_PLACE(popup, createRetreatView, createBoxDetailedView, createRmbDetailedView, createBuffTipView);
FABS_PLACE(centred, createUserPropView, createSeekHelpView, createOffLineMsgView);
FABS_PLACE(screen, createMainView);
FABS_PLACE(in("createNewPlayerEventView", "_gTouch/_gInfo/_progressHp"), createCommonProgressHp);
FABS_PLACE(in("createOffLineMsgView", "_listViewReward"), createMsgItemView);
// The buff detail view has no frame and is drawn around its origin.
FABS_PLACE(popup, createBuffDetailedView);
}  // namespace assets::fabs::active::jinlongTempleView::otherViewFabs
