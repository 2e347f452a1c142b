// The martial tournament's bracket, rank row and round schedule.
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/tournamentBracket.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1 {
namespace {

/// Knockout bracket, full screen.
Prefab createPkView() { return tournament::bracketScreen(); }

/// A pairing of the bracket, around its origin.
Prefab createPkItem() { return tournament::bracketPair(); }

/// A round heading of the bracket, around its origin.
Prefab createPkTitleItem() { return tournament::roundHeading(); }

/// The head of the bracket, around its origin.
Prefab createPkTopItem() { return tournament::championPlate(); }

/// Rank row of four columns, around its origin.
Prefab createRankViewItem1() { return families::rankRow({.color = color::body, .touch = families::RowTouch::under}); }

/// Round schedule; the origin is near the middle of the popup.
Prefab createRoundTimeView() { return tournament::schedulePopup(); }

/// Schedule row, from its top-left corner.
Prefab createRoundTimeItem() { return tournament::scheduleRow(); }

}  // namespace

FABS_MODULE(createPkView, createPkItem, createPkTitleItem, createPkTopItem, createRankViewItem1, createRoundTimeView,
            createRoundTimeItem);
// The bracket screen, under its top bar, its background centred on the screen.
FABS_PLACE(screen, createPkView);
// Each is centred on its origin. "The bracket screen's `_gContent` takes the bracket, laid out by the controller from
// one champion plate, round headings and pair items", at points that no design gives: the group stands at the top-left
// corner of the bracket's scroll view, and each piece stands at its origin until the controller lays the bracket out.
FABS_PLACE(in("createPkView", "_gContent")
               .centredOnOrigin()
               .larger(edge::left, "it waits centred on the scroll view's left edge until the bracket is laid out"),
           createPkTopItem, createPkTitleItem, createPkItem);
// A rank row of four columns, 630 by 65, drawn around its origin, put by the controller into a rank list.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem1);
// The 946-high frame stands 540.3 above the origin, so that the origin lies inside it, near its middle.
FABS_PLACE(popup, createRoundTimeView);
// The round schedule row, "about 59 high", laid out right of and down from its origin: its three columns "line up
// under the header row's three columns" when its origin stands on the list's left edge, 660 wide.
FABS_PLACE(in("createRoundTimeView", "gMid/_CusListView_1").box(660, 0).origin(0, 0), createRoundTimeItem);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs1
