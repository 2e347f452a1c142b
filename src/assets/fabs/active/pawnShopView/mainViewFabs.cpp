// The pawnshop's hall and the pages reached from it.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bankGate.hpp"
#include "assets/fabs/common/families/pawnHall.hpp"

namespace assets::fabs::active::pawnShopView::mainViewFabs {
namespace {

using namespace families::pawnHall;

/// The hall, full screen.
Prefab createMainView() {
  Prefab root = hall({.title = "assets/newImage/scene/pawnShop/title/cn_title5.png",
                      .pawnshop = {194, 770},
                      .shop = {572, 416},
                      .exchange = {580, 830},
                      .pawnLabel = {184, 743},
                      .exchangeLabel = {588, 694}});
  root.exposed("_gTop").insertWithTag("imgKuaFu_0", newImage("assets/newImage/common/tip/cn_tip_ld.png")).at(-135, 10);
  return root;
}

/// The shop's entry page, full screen. Its picture hangs from the top edge.
Prefab createShopView() {
  Prefab root = families::bankGate({
      .background = "assets/newImage/scene/pawnShop/bg/bg1.jpg",
      .title = "assets/newImage/scene/pawnShop/title/cn_title1.png",
      .crossServerX = -135,
      .panelY = 1327,
      .column = {-1, -61},
      .lines = {.x = 17, .date = 15, .activeDate = 42, .area = 30, .time = 57, .ruleTip = 84, .areaAnchorY = 0},
      .rule = {127, 84},
      .noJoinLine = {17, 112},
  });
  auto background = root.exposed("_gBg").at(375, 666);
  background.child("img_24").at(0, -666, Top).height(1624);
  root.exposed("_rtxtActiveData").at(15, 42).hidden();
  return root;
}

/// An exchange card, centred on its origin.
Prefab createExchangeItem() { return exchangeCard(152, 40); }

}  // namespace

FABS_MODULE(createExchangeView, createChangeView, createPlayerRank, createPlayerItem, createUpView, createResultItem,
            createLedgerView, createLedgerItem, createMainView, createShopView, createExchangeItem);
// The exchange view's bottom panel, 1334 high from y 747, reaches below the bottom edge until its handle pulls it up.
FABS_PLACE(screen.larger(edge::bottom,
                         "a bottom panel that reaches below the bottom edge until its handle pulls it up"),
           createExchangeView);
// The change view: its picture "at (375, 0), 750 wide, height 1334 stretching", its scroll view "at (375, 181)".
FABS_PLACE(screen, createChangeView);
// The hall: `_gBg` "at (0, y 1334 from bottom)"; "the picture stands on the screen's bottom edge and reaches 1624 units
// up".
FABS_PLACE(screen, createMainView);
// The rank popup raises its frame 540 above its origin, and the level result band, 750 by 514, lies about it.
FABS_PLACE(popup, createPlayerRank, createResultItem);
// The upgrade view has no frame: laid out about its origin, the figure at its left and the panel at its right.
FABS_PLACE(popup, createUpView);
// The ledger hangs from its origin in the 1166-high frame, its title plate at y 0 and its panel down to y 1128.
FABS_PLACE(centred, createLedgerView);
// An exchange card, its "positions relative to the card's centre"; no holder of the exchange view is named for it.
FABS_PLACE(row.centredOnOrigin(), createExchangeItem);
// The shop view: its picture "hangs from the top edge of the design canvas and is 1624 units high".
FABS_PLACE(screen.larger(edge::bottom, "the award button on the bottom panel reaches 5 below the bottom edge"),
           createShopView);
// A player rank row, 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "_tableView").box(630, 65, 315, 32.5), createPlayerItem);
// The controller puts "one row of `createLedgerItem` per deal into `_cusScrollView`, placed from the scroll view's
// top-left corner"; the row's positions are "relative to the row's centre", its plate "652 by 182, at (0, 3)".
FABS_PLACE(in("createLedgerView", "_gBox/_cusScrollView").box(652, 182, 326, 88), createLedgerItem);
}  // namespace assets::fabs::active::pawnShopView::mainViewFabs
