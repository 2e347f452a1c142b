// The second silver exchange's market and trading.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/silverMarket.hpp"

namespace assets::fabs::active::masterBankView::mainViewFabs {
namespace {

using namespace families::silverMarket;

/// The market, full screen.
Prefab createMainView() {
  Prefab root =
      market("assets/newImage/scene/masterBank/title/title10.png", "assets/newImage/scene/masterBank/bg/bg3.png");
  root.exposed("_gTop").child("imgTiltle").sized(149, 46);
  root.exposed("_imgBg3").sized(618, 236);
  return root;
}

}  // namespace

FABS_MODULE(createMySilverView, createOtherSilverView, createTradeSilverView, createTradeEndView, createMainView);
// The trade end banner is laid out about its origin on its 750 by 514 background.
FABS_PLACE(popup, createTradeEndView);
// The my silver view, whose "positions are relative to the root": "the controller ... places each root: none of the
// four factories moves its root", and no holder or place is named for it, as for the other silver view. Wider than the
// screen, it is shown from its start: its buff panel, 131 right of the in/out toggle at x 350, lies past the right
// edge.
FABS_PLACE(row.larger(edge::right, "the buff panel, 131 right of its in/out toggle at x 350, lies past the right edge"),
           createMySilverView);
// The other silver view, "another player's silver page: title art, a balance image, an ingot holder and a plate with
// that player's name and server", whose root the controller places, as it does the my silver view's, with no holder or
// place named for it.
FABS_PLACE(row, createOtherSilverView);
// The silver market, the trading screen of the silver exchange, in its second version's art.
FABS_PLACE(screen.larger(edge::bottom,
                         "the backdrop, 1283 long from the title bar down, reaches 5 below the bottom edge"),
           createMainView);
// The trade popup's 546-high frame stands at the root's origin and hangs from it.
FABS_PLACE(centred, createTradeSilverView);
}  // namespace assets::fabs::active::masterBankView::mainViewFabs
