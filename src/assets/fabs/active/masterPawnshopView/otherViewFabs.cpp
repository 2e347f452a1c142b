// The second pawnshop's counter and the views of a customer's visit.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/pawnCounter.hpp"

namespace assets::fabs::active::masterPawnshopView::otherViewFabs {
namespace {

using namespace families::pawnCounter;

/// The counter, full screen. Here a figure's name picture has another number than the figure.
Prefab createMainView() {
  return counter({.artFolder = "assets/newImage/scene/masterPawnshop/",
                  .clerks = {{1, {518, -704}, 0.35, {53, -94}, 3, -40, {21, -32}},
                             {3, {644, -570}, 0.5, {66, -146}, 4, -35, {21, -30}},
                             {4, {101, -662}, 0.45, {-38, -95}, 5, -38, {24, -31}, 40, {0.5032, 0}, {0.6058, 0.5091}},
                             {2, {260, -738}, 0.3, {-47, -50}, 1, -36, {22, -34}},
                             {5, {175, -441}, 0.7, {-82, -88}, 2, -40, {21, -37}}},
                  .bubbleX = 353,
                  .keeperY = 141});
}

/// The appraisal of a customer's goods, about the screen's centre.
Prefab createJudgeView() { return appraisal("assets/newImage/scene/masterPawnshop/npc/role/5.png", 33); }

/// The end of a deal, about the screen's centre.
Prefab createInterludeView() { return interlude(natural, natural); }

}  // namespace

FABS_MODULE(createTopRankView, createTopRankItem, createStockView, createGoodsItem, createCustomerListView,
            createCustomerItem, createReceiveView, createBusinessView, createResultView, createLeaveMsgView,
            createLeaveMsgItem, createMainView, createJudgeView, createInterludeView);
// Full-screen overlays laid out about their origin, the screen's middle, y 667 the bottom edge; the message panel too
// is laid out about its origin, its panel from y -624 to 528.
FABS_PLACE(popup, createReceiveView, createJudgeView, createInterludeView, createBusinessView, createLeaveMsgView);
// Both popups sit in the 1166-high frame, which hangs from their origin.
FABS_PLACE(centred, createCustomerListView, createStockView);
// The controller puts the top-rank strip into the counter's _gRank, which stands at the screen's top-left corner. The
// strip is 750 wide and hangs from its top centre; where in the group the controller sets it is not given: it stands
// at the group's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gRank")
               .box(750, 0)
               .origin(375, 0)
               .larger(edge::left, "the strip waits hanging from the screen's top-left corner, its left half past it"),
           createTopRankView);
// The controller "shows rows of `createTopRankItem` with it", a row "placed under the strip at the strip's x"; the
// strip has no row group. The row's hit area is "a touch area `_rect`, 618 x 60 at (0, -1)", about the origin.
FABS_PLACE(row.box(618, 60, 309, 31), createTopRankItem);
// The result panel has "no background, frame or touch area of its own", and no holder is named for it.
FABS_PLACE(row, createResultView);
// The counter, as in the first version: its scene hangs from "the scene group `_gMove` at (0, 1334), the bottom edge
// of the design canvas".
FABS_PLACE(screen.larger(edge::right | edge::top | edge::bottom.onShort(),
                         "the shop scene reaches 145 above and 143 below a 1334 screen, and the money's "
                         "placeholder runs 55 past the right edge"),
           createMainView);
// The controller "puts rows of `createLeaveMsgItem` into `_dTableView`", a table "647 x 820", each row "laid out about
// the centre of its background" at its natural size, its texts beginning at x −81 "whatever their length": a row of
// the table's width, centred on its origin.
FABS_PLACE(in("createLeaveMsgView", "_dTableView").box(647, 0).centredOnOrigin(), createLeaveMsgItem);
// Its stock popup and goods cards are "used by the controller exactly as their first-version namesakes": it "places
// goods cards of `createGoodsItem` in `_scrollView`", "646 x 921", a card "laid out about the centre of its
// background", its quality mark's slot "at (−71, −97)". No place is given, which is left to the controller: the first
// card stands as the view shows its content at rest, what it draws from the view's top-left corner.
FABS_PLACE(in("createStockView", "_scrollView").centredOnOrigin(), createGoodsItem);
// Customer cards, "with no art of its own", go into the customer list's: each shown from the view's corner, as no size
// is given.
FABS_PLACE(in("createCustomerListView", "_scrollView"), createCustomerItem);
}  // namespace assets::fabs::active::masterPawnshopView::otherViewFabs
