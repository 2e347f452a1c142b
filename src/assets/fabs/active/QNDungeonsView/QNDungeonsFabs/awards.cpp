// The QN dungeon's awards, ranks, previews and achievements.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs {
namespace {

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardPopup({.tabs = families::kWidePanelTabs,
                                      .dots = {{1, 176}, {2, 340.5, 110.4135}},
                                      .panelWidth = families::kWideAwardPanel,
                                      .panelX = 375.5457,
                                      .backdrop = families::kOffCentreBackdrop});
  dungeon::addAwardList(root);
  return root;
}

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() {
  return families::npcAwardRow({.scene = "assets/newImage/scene/QNDungeons/bg/bg6.png",
                                .tipCount = 3,
                                .figure = {0, 29.95},
                                .plate = {339.28, 203.94},
                                .nameY = 86.14});
}

/// A line of the leading ranks, centred on its origin.
Prefab createTopRankItem() { return dungeon::topRankRow(); }

Owned newAchievementLabel() {
  return newStrokeText({.size = 26, .color = {255, 233, 192}, .strokeColor = {89, 39, 15}, .offset = 2});
}

Handle addBadge(Handle root, std::string_view tag, Num x, std::string_view icon, std::string_view labelTag) {
  auto badge = root.insertWithTag(tag, newGroup()).at(x, 94.2656);
  badge.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img59.png")).scaled(0.7);
  badge.insertWithTag("imgIcon", newImage(icon));
  badge.insertWithTag(labelTag, newAchievementLabel()).at(0, 40.5843);
  return badge;
}

/// Achievement page, hanging from its origin: two tracks of cells along an upright progress line.
Prefab createAchieveView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNDungeons/bg/bg4.jpg"))
      .anchor(Top)
      .height(getRelativeOffsetHeight(1193));
  root.insertWithTag("_gAnim", newGroup());
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/QNDungeons/image/img1.png")).at(0, 11.0422, Top);
  addBadge(root, "Group_1868", -223.502, "assets/newImage/scene/QNDungeons/image/img8.png", "_txtArms");
  auto right =
      addBadge(root, "Group_1868_0", 218.3242, "assets/newImage/scene/QNDungeons/image/img13.png", "_txtGongfa");
  right.child("imgIcon").anchor(0.5475, 0.544);
  root.insertWithTag("_txtTip", newAchievementLabel()).at(0, 69.4549);
  root.insertWithTag("_rtxtTotal", newRichText({.text = "52", .size = 30, .color = color::yellow})).at(0, 113.0003);

  const ScrollViewOptions window{.width = 706, .height = getRelativeOffsetY(1003), .horizontalScrollDisabled = true};
  const ProgressOptions line{.sBgPath = "assets/newImage/scene/QNDungeons/image/pro_bg2.png",
                             .sProgressPath = "assets/newImage/scene/QNDungeons/image/pro1.png",
                             .iBgWidth = 963.2559};
  auto list = root.insertWithTag("_cusScrollView", newCusScrollView(window)).at(0, 164.5247, Top);
  list.insertWithTag("_progress", newProgress(line)).at(352.9999, 0.65802, Left).rotated(90).setValue(50);
  return root;
}

/// An achievement's cell, centred on its origin.
Prefab createAchieveItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gIcon", newGroup()).scaled(0.5);
  root.insertWithTag("_imgGet", newImage(dungeon::kGotStamp));
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem, createPreviewItem, createTopRankItem, createAchieveView,
            createAchieveItem);
// "A one-line top-rank row 750 wide and 35 high", "the width of the screen, like the main screen's top-rank group ...
// on the centre line": it goes into the main screen's `_gTopRank`, the "slot of the top-rank strip, just under the top
// bar", which it fills edge to edge, centred on its touch area of 750 by 35.
FABS_PLACE(in("createMainView", "_gTopRank").box(750, 35, 375, 17.5), createTopRankItem);
// "The achievement page, laid out about its top centre (no frame and no close button)", its background "of natural
// width" anchored at its top centre at the origin; no holder or place is given for it, so it is shown alone.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createAchieveView);
// A full-screen award popup, its background centred on the screen and its bottom backdrop kept at the bottom edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The NPC preview row, its backdrop "as in FJ" (664.0471 high from its top-left corner), its picture "at (339, 180)":
// 678 wide about that centre line.
FABS_PLACE(in("createAwardView", "_CusListPre").box(678, 664.0471), createPreviewItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createAwardView", "_CusListPre").box(630, 65, 315, 32.5), createRankViewItem);
// The achievement cells stand on the progress line down the middle of the list's content.
FABS_PLACE(in("createAchieveView", "_cusScrollView").onCentreLine(), createAchieveItem);
}  // namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs
