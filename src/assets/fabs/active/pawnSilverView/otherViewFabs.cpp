// The silver exchange's entry page and popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bankGate.hpp"
#include "assets/fabs/common/families/silverPopups.hpp"

namespace assets::fabs::active::pawnSilverView::otherViewFabs {
namespace {

using namespace families::silverPopups;

/// Entry page, full screen.
Prefab createMainView() {
  Prefab root = families::bankGate({
      .background = "assets/newImage/scene/pawnSilver/bg/bg.jpg",
      .title = "assets/newImage/scene/pawnSilver/title/cn_title1.png",
      .crossServerX = -105,
  });
  root.exposed("_gNoJoin").hidden();
  root.exposed("_rtxtData").scaled(1, 0.9322);
  return root;
}

}  // namespace

FABS_MODULE(createExOrderView, createInputOrderView, createUpView, createUpItem, createVisitView, createVisitList,
            createSearchView, createVisitItem, createSelectAreaItem, createMainView);
// The silver exchange's entry page over a full-screen background.
FABS_PLACE(screen.larger(edge::bottom, "the award button on the bottom panel reaches 5 below the bottom edge"),
           createMainView);
// The controller "puts into `_gContent` the panel of the chosen tab, built by `createVisitList()` or
// `createSearchView()`", each with "its origin at its top centre": `_gContent` is "an empty group at (0, 110)", and
// "both panels ... are built with their top edge at their origin, so in the holder they run down from y 110 of the
// popup", the panel's origin at the holder's, as the stall visit popup's panels stand in theirs.
FABS_PLACE(in("createVisitView", "_gContent").at(0, 0), createVisitList, createSearchView);
// "The area buttons built by `createSelectAreaItem()` belong to its area drop-down `_gAreaScroll`", whose panel, "138
// x 120 ... anchor (0, 0)", stands at (-69, 0) of it, its top edge on the group's origin. Where each button stands in
// the drop-down is left to the controller: a button, centred on its origin, stands at the group's origin until the
// controller places it.
FABS_PLACE(in("createSearchView", "_gAreaScroll").centredOnOrigin(), createSelectAreaItem);
// A visit row, 627 by 180 around its origin.
FABS_PLACE(in("createVisitList", "_dTableView").box(627, 180, 313.5, 90), createVisitItem);
// The controller "puts one row built by `createUpItem()` per upgrade into its `_scrollView`": "one upgrade row, 627 x
// 199 around its origin".
FABS_PLACE(in("createUpView", "_scrollView").box(627, 199, 313.5, 99.5), createUpItem);
// Popups whose root's origin is the top centre of their frame (426 and 1166 high).
FABS_PLACE(centred, createExOrderView, createInputOrderView, createUpView, createVisitView);
}  // namespace assets::fabs::active::pawnSilverView::otherViewFabs
