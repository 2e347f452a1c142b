// Canal building's rank displays.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::canal::canalViewFabs {
namespace {

constexpr families::RankColumn kRankHeads[] = {
    {"_txtTopRank", "排名", -257.639},
    {"_txtTopName", "玩家昵称", -95.002},
    {"_txtTopArea", "区服", 80},
    {"_txtTopScore", "活动分数", 220},
};

constexpr families::RankColumn kRankColumns[] = {
    {"_txtName", "WWWWWWWW", -95},
    {"_txtArea", "10001", 80},
    {"_txtEvaluate", "9999999999", 220},
};

constexpr families::RankColumn kOwnValues[] = {
    {"_txtName", "name", -296.25, -41.5424},
    {"_txtRank", "rank", -296.25, 11.57},
    {"_txtArea", "area", 73.74, -41.5424},
    {"_txtEvaluate", "evaluate", 73.74, 11.57},
};

constexpr families::RankColumn kStripHeads[] = {
    {"txtRank", "排名", -278.7312},
    {"txtName", "玩家昵称", -99.7587},
    {"txtArea", "区服", 92.377},
    {"txtScore", "活动分数", 255.9128},
};

/// The players' rank popup, centred on its origin.
Prefab createPersonalRank() {
  Prefab root;
  families::addOwnRankFrame(root, families::kPlayerRankTitle);
  auto listArea = families::addRankListArea(root);
  families::addRankHeads(listArea, kRankHeads);
  families::addRankTable(listArea, 757, 630).at(-316.0042, -323.0002, TopLeft);
  families::addNoRankTip(listArea, "暂无玩家排名信息");
  families::addOwnRankValues(families::addRankFooter(root), kOwnValues, 26);
  return root;
}

/// A row of the rank popup, centred on its origin.
Prefab createPersonalItem() {
  return families::playerRankRow({.columns = kRankColumns,
                                  .size = 26,
                                  .badgeX = -257.64,
                                  .color = color::warning,
                                  .indexColor = color::white,
                                  .line = "assets/image/scene2/unionclash/other/line5.png"});
}

/// Top-rank strip, expanded at first; the origin is its top centre.
Prefab createTopRankView() {
  Prefab root;
  auto more = families::addCollapsedStrip(root, 127, 115.5405);
  more.insertWithTag("_imgMore", newImage(families::kToggleMore)).at(0, -17);
  more.insertWithTag("imgLine", newImage(families::kToggleLine)).at(0, 8);
  root.exposed("_GroupMore").hidden();

  auto less = families::addExpandedStrip(root, 252.4229, 245.7795);
  less.insertWithTag("_imgLess", newImage(families::kToggleLess)).at(0, -22);
  less.insertWithTag("imgLine", newImage(families::kToggleLine)).at(0, 3);
  families::addMoreRanksLink(root.exposed("_GroupLess"));

  families::addStripHeads(root, kStripHeads);
  return root;
}

/// A row of the top-rank strip, centred on its origin.
Prefab createTopRankItem() { return families::topRankRow(); }

}  // namespace

FABS_MODULE(createPersonalRank, createPersonalItem, createTopRankView, createTopRankItem);
// The personal rank popup builds a frame of its own, 704 x 1166, centred on the root's origin.
FABS_PLACE(popup, createPersonalRank);
// The strip's "origin is the panel's top centre: x runs from -375 to 375", placed by the caller on its screen.
FABS_PLACE(row.box(750, 0).origin(375, 0), createTopRankView);
// A top-rank row, 618.0585 by 60 around its origin.
FABS_PLACE(row.box(618.0585, 60, 309.02925, 30), createTopRankItem);
// A copy of the player rank row, "630 by 65 around its origin", that "keeps the reference row's order (touch area
// first, at (0, 0))".
FABS_PLACE(in("createPersonalRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPersonalItem);
}  // namespace assets::fabs::active::canal::canalViewFabs
