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
FABS_PLACE(popup, createTradeEndView);
FABS_PLACE(row, createMySilverView, createOtherSilverView);
FABS_PLACE(screen.larger("the backdrop, 1283 long from the title bar down, reaches 5 below the bottom edge"),
           createMainView);
// The trade popup's 546-high frame stands at the root's origin and hangs from it.
FABS_PLACE(centred, createTradeSilverView);
}  // namespace assets::fabs::active::pawnSilverView::mainViewFabs
