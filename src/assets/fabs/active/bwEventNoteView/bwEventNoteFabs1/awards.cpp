// The case investigation's awards and previews.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

/// The award popup with four tabs, full screen; each red dot stands where the popup's form has it beside its tab.
Prefab createRankAwardView() {
  return families::awardPopup({
      .tabs = {{"tab1", 125}, {"tab2", 290}, {"tab2", 455}, {"tab2", 620}},
      .dots = {{1, 195, 109.7}, {2, 360, 109.7}, {3, 525, 109.7}},
      .titleY = -2,
      .backdrop = {.heightShare = 0.5007},
      .tags = families::snakeCaseAwardTags("_imgContentBg", "_imgButtomBg"),
  });
}

/// A rank row of three columns, centred on its origin: the generic rank row's first three, moved.
Prefab createRankViewItem() {
  constexpr families::RankColumn kColumns[] = {
      {"txtRow1", "100", -270, -0.0002},
      {"txtRow2", "10001", -20, -0.0002},
      {"txtRow3", "10001", 200, -0.2442, families::kNearCenter},
  };
  Prefab root;
  root.insertWithTag("_gRank", newGroup()).at(-270, 0);
  families::addRankTexts(root.insertWithTag("_gItemRow", newGroup()), kColumns, {.size = 22, .color = color::greyBlue});
  families::addRankRowLine(root);
  families::addRankRowTouchArea(root);
  return root;
}

/// The popup's list page, hanging from the origin.
Prefab createRewardList() {
  Prefab root;
  CusListOptions rows{.width = 690, .height = getRelativeOffsetY(970), .hAlign = 1, .lineGap = 15, .topPadding = 15};
  root.insertWithTag("_cl_list", newColumnList(rows)).anchor(Top);
  return root;
}

/// A rank's awards, from its top-left corner. The controller lengthens the card of a row that shows its role.
Prefab createRewardItem() {
  Prefab root;
  const Sprite9Options card{"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}, natural, 165};
  root.insertWithTag("_imgBg", newSprite9Image(card)).anchor(TopLeft);
  root.insertWithTag("_gTopIndex", newGroup()).at(339.5, 30);

  auto showcase = root.insertWithTag("_gMiddle", newGroup()).at(339.5, 203);
  showcase.insertWithTag("imgStage", newImage("assets/newImage/scene/manyBoss/bg/bg_3.png"))
      .sized(712.7759, 316.6414)
      .scaled(0.9);
  showcase.insertWithTag("_gRole", newContainer(590, 276));
  showcase.insertWithTag("imgPlate", newSprite9Image({"assets/image/image9/image65.png", {17, 70, 17, 70}, 590, 80}))
      .at(0, 100);
  showcase.insertWithTag("_gHonor", newGroup()).at(0, 100);
  auto note = showcase.insertWithTag("g_568", newGroup()).at(210, 120);
  note.insertWithTag("imgStrip", newImage(kStrip));
  note.insertWithTag("_txt_show", newText({.size = 22}));
  auto name = showcase.insertWithTag("g_568_0", newGroup()).at(0, 40);
  name.insertWithTag("imgStrip", newSprite9Image({kStrip, {8, 40, 8, 40}, 200}));
  name.insertWithTag("_txt_name", newText());

  root.insertWithTag("_gAward", newGroup()).at(339.5, 75);
  return root;
}

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() { return families::npcAwardRow({.scene = "assets/newImage/scene/bwEventNote/bg/bg13.png"}); }

}  // namespace

FABS_MODULE(createRankAwardView, createRankViewItem, createRewardList, createRewardItem, createPreviewItem);
// The copy of the tabbed award popup, "full screen under the top bar `topView3`".
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// "`createRewardList` makes a page for `_g_content` of `createRankAwardView`: hung from its top centre".
FABS_PLACE(in("createRankAwardView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createRewardList);
// An award row, hung from its top-left corner.
// "Award row, hung from its top-left corner, 165 high, its centre line at x 339.5": a row 679 wide.
FABS_PLACE(in("createRewardList", "_cl_list").box(679, 165), createRewardItem);
// A preview row, hung from its top-left corner.
// The preview row hangs from its top-left corner with its centre line at x 339: a row 678 wide.
FABS_PLACE(in("createRewardList", "_cl_list").box(678, 0).origin(0, 0), createPreviewItem);
// "Rank row, centred on its origin, its touch area 630 × 65", for a list that this module does not name.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
