// The battle reports of the yanwutan war's second edition.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/warReport.hpp"

namespace assets::fabs::active::yanwutanViewV2::otherFabs {
namespace {

/// Battle report popup, placed around its origin: the two-tab design with its frame raised a little less.
Prefab createBattleReportView() {
  Prefab root = families::warReportPopup({.tabCount = 2, .top = -535, .hasTitle = false});
  root.insertWithTag("_txtReportNo", newText()).at(0, 20);
  return root;
}

/// A row of that popup, from its top-left corner.
Prefab createBattleDefendItem() { return families::lowWarDefendRow(); }

}  // namespace

FABS_MODULE(createBattleReportView, createBattleDefendItem);
// The two-tab battle report is placed around its origin, its 1166-high frame raised a little less than in the other
// editions of that design.
FABS_PLACE(popup, createBattleReportView);
// One defend row, about 640 wide and, its separator higher up, about 129 high; its origin at the row's top left.
FABS_PLACE(in("createBattleReportView", "_cusListView").box(640, 129), createBattleDefendItem);
}  // namespace assets::fabs::active::yanwutanViewV2::otherFabs
