// The battle reports of the yanwutan war's second edition.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/warReport.hpp"

namespace assets::fabs::active::yanwutanViewV2::otherFabs {
namespace {

/// Battle report popup, centred on its origin.
Prefab createBattleReportView() {
  Prefab root = families::warReportPopup({.tabCount = 2, .top = -535, .hasTitle = false});
  root.insertWithTag("_txtReportNo", newText()).at(0, 20);
  return root;
}

/// A row of that popup, from its top-left corner.
Prefab createBattleDefendItem() { return families::lowWarDefendRow(); }

}  // namespace

FABS_MODULE(createBattleReportView, createBattleDefendItem);
// The battle report popup hangs below its origin in the 1166-high shared frame.
FABS_PLACE(centred, createBattleReportView);
// One defend row, about 640 wide and 160 high, its origin at the row's top left.
FABS_PLACE(in("createBattleReportView", "_cusListView").box(640, 160), createBattleDefendItem);
}  // namespace assets::fabs::active::yanwutanViewV2::otherFabs
