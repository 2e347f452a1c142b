// The FJ dungeon's awards, ranks and previews.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::FJDungeonView::FJDungeonFabs {
namespace {

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardPopup({.tabs = families::kThreeAwardTabs,
                                      .dots = families::kTwoAwardDots,
                                      .titleSize = 40,
                                      .backdrop = families::kOffCentreBackdrop});
  dungeon::addAwardList(root);
  return root;
}

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// Achievement row; the origin is its top-left corner.
Prefab createAchieveItem() { return families::achievementRow(); }

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() {
  return families::npcPreviewRow(
      {.scene = "assets/newImage/scene/flagBattle/bg33.png", .icons = families::kCentredIcons});
}

/// A line of the leading ranks, centred on its origin.
Prefab createTopRankItem() { return dungeon::topRankRow(); }

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem, createAchieveItem, createPreviewItem, createTopRankItem);
// "A one-line top-rank row 750 wide and 35 high", "the width of the screen, like the main screen's top-rank group ...
// on the centre line": it goes into the main screen's `_gTopRank`, the "slot of the top-rank strip, just under the top
// bar", which it fills edge to edge, centred on its touch area of 750 by 35.
FABS_PLACE(in("createMainView", "_gTopRank").box(750, 35, 375, 17.5), createTopRankItem);
// A full-screen award popup, its background centred on the screen and its bottom backdrop kept at the bottom edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// "A tall NPC preview row, laid out from its top-left corner: a backdrop 664.0471 high", its picture "centred at (339,
// 180)": 678 wide about that centre line.
FABS_PLACE(in("createAwardView", "_CusListPre").box(678, 664.0471), createPreviewItem);
// The achievement row of the award popups, laid out from its top-left corner, its name plate and name on its centre
// line x 339.5: a row 679 wide.
FABS_PLACE(in("createAwardView", "_CusListPre").box(679, 0).origin(0, 0), createAchieveItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createAwardView", "_CusListPre").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::FJDungeonView::FJDungeonFabs
