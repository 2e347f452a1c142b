// The treasure ship's rank displays.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topThree.hpp"

namespace assets::fabs::active::treasureShipView::otherViewFabs {
namespace {

constexpr families::RankColumn kHeads[] = {
    {"_txtTopRank", "rank", -279.6406},
    {"_txtTopName", "name", -141.0027},
    {"_txtTopInfo", "area", 67.9984},
    {"_txtTopScore", "score", 245.0011},
};

constexpr families::RankColumn kColumns[] = {
    {"_txtName", "WWWWWWWW", -141.0009},
    {"_txtInfo", "10001", 67.9995},
    {"_txtScore", "9999", 245.0004},
};

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() { return families::playerRankPopup(kHeads); }

/// A row of the rank popup, centred on its origin.
Prefab createPlayerItem() { return families::playerRankRow({.columns = kColumns, .size = 24}); }

/// A member's score in the top-three panel, centred on its origin.
Prefab createPlayerItem2() { return families::topThreeRow(families::TopThreeRank::badgeOnly); }

}  // namespace

FABS_MODULE(createPlayerRank, createPlayerItem, createPlayerItem2);
// The player rank popup is laid out about its origin, its frame moved to stand about it.
FABS_PLACE(popup, createPlayerRank);
// The member score row, centred on its origin over a touch area of 255.6433 by 65, in a list that nothing names.
FABS_PLACE(row.box(255.6433, 65, 127.82165, 32.5), createPlayerItem2);
// 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
}  // namespace assets::fabs::active::treasureShipView::otherViewFabs
