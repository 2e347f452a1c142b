// The lantern blessing's award and rank popups.
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::lampView::mainViewFabs {
namespace {

/// Award popup, full screen.
Prefab createAwardView() {
  return families::awardPopup(
      {.title = families::AwardTitle::picture, .stripY = 1358, .tags = families::kPlainPanelTags});
}

/// The award list, hanging from the origin.
Prefab createAwradContent() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 680, .height = getRelativeOffsetY(969), .lineGap = 10}))
      .anchor(Top);
  return root;
}

/// An award row, from its top left corner.
Prefab createAwardItem() { return families::awardRow(); }

/// Rank popup, centred on the origin.
Prefab createRankView() { return families::bottomRowRankPopup(); }

/// A rank row, centred on the origin.
Prefab createRankViewItem() { return families::badgeBackedRankRow(); }

}  // namespace

FABS_MODULE(createAwardView, createAwradContent, createAwardItem, createRankView, createRankViewItem);
// The rank dialog: its frame stands from y -540 to 626 of the root, about the origin.
FABS_PLACE(popup, createRankView);
// The award popup, laid out on the whole 750 by 1334 canvas.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// "Placed at the origin of `_gContent`, the list runs on the design canvas from y 164 to y 1133".
FABS_PLACE(in("createAwardView", "_gContent").at(0, 0), createAwradContent);
// An award row from its top-left corner, its heading band "at (339.5, 28), centred near the top of the row": 679 wide.
FABS_PLACE(in("createAwradContent", "_cusListView").box(679, 0).origin(0, 0), createAwardItem);
// The table view's "rows are rank rows (`createRankViewItem`)", each "centred on its origin", a copy of the
// badge-background rank row with its touch area of 630 × 65.
FABS_PLACE(in("createRankView", "_tableView").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::lampView::mainViewFabs
