// The QN dungeon's box event and visit messages.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/boxEventPopup.hpp"

namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs {
namespace {

/// A box and its contents, around the origin.
Prefab createBoxEventView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gTitle", newGroup()).at(0, -195.86);
  root.insertWithTag("_scrollView", families::newBoxContents(518, 219)).at(8, -72.26, Top);
  dungeon::addBoxAttack(root.insertWithTag("_gInfo", newGroup()).at(3.62, -174.34), 406.06, 481.47);
  root.insertWithTag("_btnClose", families::newBoxCloseButton()).at(285, -82);
  return root;
}

/// Visit messages under three tabs; the origin is the title plate.
Prefab createVisitList() { return dungeon::visitPopup({.tabCount = 3, .titleSize = 48, .emptyColor = color::grey}); }

/// A box to open; the origin is the row's top-left corner.
Prefab createVisitItem1() { return dungeon::visitBoxRow(common::newBtn_yellow::createBtn()); }

/// A message; the origin is the row's top-left corner.
Prefab createVisitItem2() { return dungeon::visitMessageRow(553.1553, "_imgLine"); }

/// A player to challenge; the origin is the row's top-left corner.
Prefab createVisitItem3() { return dungeon::visitChallengeRow(); }

}  // namespace

FABS_MODULE(createBoxEventView, createVisitList, createVisitItem1, createVisitItem2, createVisitItem3);
// The box event popup's content is laid around the origin, with no backdrop of its own.
FABS_PLACE(popup, createBoxEventView);
// The message row with a challenge button, "identical to the FJ row": 660 wide, its separator 127 units down, from its
// top-left corner.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(660, 127), createVisitItem3);
// A message row 660 wide, laid out from its top-left corner.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(660, 0).origin(0, 0), createVisitItem2);
// The box row "is the FJ box row", "laid out from its top-left corner about a centre line 316.5 units to the right": a
// row 633 wide.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(633, 0).origin(0, 0), createVisitItem1);
// The visit message popup in the 1166-high frame, whose top centre is the origin.
FABS_PLACE(centred, createVisitList);
}  // namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs
