// The second pawnshop's hall, the pages reached from it and its opening story.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bankGate.hpp"
#include "assets/fabs/common/families/pawnHall.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::masterPawnshopView::mainViewFabs {
namespace {

using namespace families::pawnHall;

/// The hall, full screen.
Prefab createMainView() {
  return hall({.title = "assets/newImage/scene/masterPawnshop/title/cn_title5.png",
               .pawnshop = {195, 769},
               .shop = {571, 415},
               .exchange = {581, 828},
               .pawnLabel = {165, 747},
               .exchangeLabel = {569, 715}});
}

/// The shop's entry page, full screen.
Prefab createShopView() {
  Prefab root = families::bankGate({
      .background = "assets/newImage/scene/masterPawnshop/bg/bg1.jpg",
      .title = "assets/newImage/scene/masterPawnshop/title/cn_title1.png",
      .hasLimitSlot = true,
      .column = {-3, -59},
      .lines = {.x = 16, .date = 14, .activeDate = 42, .area = 29, .time = 56, .ruleTip = 83, .areaAnchorY = 0},
      .rule = {126, 83},
      .noJoinLine = {16, 111},
      .award = {660, -21},
      .awardDot = {731, -47},
  });
  root.exposed("_gBg").at(375, 0.4989 * H());
  root.exposed("_rtxtActiveData").at(15, 42).hidden();
  return root;
}

/// An exchange card, centred on its origin.
Prefab createExchangeItem() { return exchangeCard(natural, natural); }

/// The opening story, centred on its origin.
Prefab createPlotView() {
  constexpr std::string_view kLastLine = "然，总会发生些难断之事等待大人升堂处理....";
  return families::storyView({{"大昭元年，风调雨顺国泰民安。", 0, -84},
                              {"大人入仕多年，为国为民深受百姓爱戴。", 0, -48},
                              {"县内因你而变的一片祥和，", 0, -13},
                              {kLastLine, 0, 23},
                              {kLastLine, 0, 58},
                              {kLastLine, 0, 93},
                              {kLastLine, 0, 128}},
                             {.blockX = 22, .lineAnchor = Center});
}

}  // namespace

FABS_MODULE(createExchangeView, createChangeView, createPlayerRank, createPlayerItem, createUpView, createResultItem,
            createLedgerView, createLedgerItem, createMainView, createShopView, createExchangeItem, createPlotView);
// The exchange view's bottom panel, 1334 high from y 747, reaches below the bottom edge until its handle pulls it up.
FABS_PLACE(screen.larger(edge::bottom,
                         "a bottom panel that reaches below the bottom edge until its handle pulls it up"),
           createExchangeView);
// The change view, as in the first version: its picture "at (375, 0)", hanging from the top, its scroll view "at (375,
// 181)".
FABS_PLACE(screen, createChangeView);
// The hall, as in the first version: its picture "stands on the screen's bottom edge", the label groups placed "from
// bottom".
FABS_PLACE(screen, createMainView);
// The rank popup raises its frame 540 above its origin, and the level result band, 750 by 514, lies about it.
FABS_PLACE(popup, createPlayerRank, createResultItem);
// The opening story is laid out about its origin, the screen's middle.
FABS_PLACE(popup, createPlotView);
// The upgrade view has no frame: laid out about its origin, the figure at its left and the panel at its right.
FABS_PLACE(popup, createUpView);
// The ledger hangs from its origin in the 1166-high frame, its title plate at y 0 and its panel down to y 1128.
FABS_PLACE(centred, createLedgerView);
// An exchange card, its "positions relative to the card's centre"; no holder of the exchange view is named for it.
FABS_PLACE(row.centredOnOrigin(), createExchangeItem);
// The shop view: `_gBg` "at (375, 0.4989 × `_H`)", "so that the picture is centred on the screen's vertical middle".
FABS_PLACE(screen.larger(edge::bottom, "the award button on the bottom panel reaches 5 below the bottom edge"),
           createShopView);
// A player rank row, 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "_tableView").box(630, 65, 315, 32.5), createPlayerItem);
// The controller puts "one row of `createLedgerItem` per deal into `_cusScrollView`, placed from the scroll view's
// top-left corner"; the row's positions are "relative to the row's centre", its plate "652 by 182, at (0, 3)".
FABS_PLACE(in("createLedgerView", "_gBox/_cusScrollView").box(652, 182, 326, 88), createLedgerItem);
}  // namespace assets::fabs::active::masterPawnshopView::mainViewFabs
