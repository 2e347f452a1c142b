// The silver exchange's market and trading.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/silverMarket.hpp"

namespace assets::fabs::active::pawnSilverView::mainViewFabs {
namespace {

using namespace families::silverMarket;

/// The market, full screen.
Prefab createMainView() {
  return market("assets/newImage/scene/pawnSilver/title/title10.png", "assets/newImage/scene/pawnSilver/bg/bg3.png");
}

}  // namespace

FABS_MODULE(createMySilverView, createOtherSilverView, createTradeSilverView, createTradeEndView, createMainView);
// The trade end banner is laid out about its origin on its 750 by 514 background.
FABS_PLACE(popup, createTradeEndView);
// The my silver view, whose "positions are relative to the root", and the other silver view: "the controller ...
// places each root: none of the four factories moves its root", and no holder or place is named for them.
FABS_PLACE(row, createMySilverView, createOtherSilverView);
// The silver market, the trading screen of the silver exchange.
FABS_PLACE(screen.larger(edge::bottom,
                         "the backdrop, 1283 long from the title bar down, reaches 5 below the bottom edge"),
           createMainView);
// The trade popup's 546-high frame stands at the root's origin and hangs from it.
FABS_PLACE(centred, createTradeSilverView);
}  // namespace assets::fabs::active::pawnSilverView::mainViewFabs
