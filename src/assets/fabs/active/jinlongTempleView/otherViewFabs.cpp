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
// The event cards and the HP panel, which the controller puts on the run's map where it needs them.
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
}  // namespace assets::fabs::active::jinlongTempleView::otherViewFabs
