// The FJ dungeon's box event and visit messages.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/boxEventPopup.hpp"

namespace assets::fabs::active::FJDungeonView::FJDungeonFabs {
namespace {

/// A box and its contents, around the origin.
Prefab createBoxEventView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, -240.45);
  info.insertWithTag("_scrollView", families::newBoxContents(518, 234)).at(8, 106.73, Top);
  dungeon::addBoxAttack(info, 418.54, 491.47);
  root.insertWithTag("_btnClose", families::newBoxCloseButton()).at(285, -140);
  return root;
}

/// Visit messages under four tabs; the origin is the title plate.
Prefab createVisitList() { return dungeon::visitPopup({.tabCount = 4, .titleSize = 40}); }

/// A box to open; the origin is the row's top-left corner.
Prefab createVisitItem1() { return dungeon::visitBoxRow(common::btn_yellow::createBtn()); }

/// A message; the origin is the row's top-left corner.
Prefab createVisitItem2() { return dungeon::visitMessageRow(natural, "imgLine"); }

/// A player to challenge; the origin is the row's top-left corner.
Prefab createVisitItem3() { return dungeon::visitChallengeRow(); }

/// An effect; the origin is the row's top-left corner.
Prefab createVisitItem4() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::row, {27, 207, 27, 207}})).anchor(TopLeft).height(175);
  root.insertWithTag("_gIcon", newGroup()).at(83.89, 88);
  root.insertWithTag("_rTxtEffect", newBodyText({.width = 450, .yDis = "5"})).at(157.16, 30.32, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createBoxEventView, createVisitList, createVisitItem1, createVisitItem2, createVisitItem3,
            createVisitItem4);
// The box event popup's content is laid around the origin, with no backdrop of its own.
FABS_PLACE(popup, createBoxEventView);
// "The message row with a challenge button, 660 wide, its separator 127 units down", laid out from its top-left corner
// as the message row without a button is.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(660, 127), createVisitItem3);
// A message row 660 wide, laid out from its top-left corner.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(660, 0).origin(0, 0), createVisitItem2);
// "The effect row, laid out from its top-left corner: a backdrop 175 high": its design gives it no width.
FABS_PLACE(in("createVisitList", "_CusListView_5").origin(0, 0), createVisitItem4);
// "The box row, laid out from its top-left corner about a centre line 316.5 units to the right": a row 633 wide.
FABS_PLACE(in("createVisitList", "_CusListView_5").box(633, 0).origin(0, 0), createVisitItem1);
// The visit message popup in the 1166-high frame, whose top centre is the origin.
FABS_PLACE(centred, createVisitList);
}  // namespace assets::fabs::active::FJDungeonView::FJDungeonFabs
