// The tomb's award popup, handbook and achievements.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab2", 289.5}, {"tab2", 454}},
                               .dots = families::kTwoAwardDots,
                               .titleY = -2,
                               .panelHeight = 1144,
                               .backdrop = {374.606, 0.4985},
                               .tags = families::snakeCaseAwardTags("imgContentBg", "_img_buttomBg")});
}

/// The handbook's page, hanging from its origin.
Prefab createHandBook() {
  Prefab root;
  auto cells = newGridList({.width = 700,
                            .height = getRelativeOffsetY(1140),
                            .columnCount = 3,
                            .lineGap = 12,
                            .columnGap = 12,
                            .topPadding = 18,
                            .leftPadding = 5});
  root.insertWithTag("_cl_cusListView", std::move(cells)).anchor(Top);
  return root;
}

/// The page of a search's awards, hanging from its origin.
Prefab createSearchAward() {
  Prefab root;
  root.insertWithTag("_img_bg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}}))
      .at(0, 10, Top)
      .height(500);
  root.insertWithTag("_txt_tip", newBodyText({.size = 26})).at(0, 50);
  root.insertWithTag("_g_award", newGroup()).at(-325, 90);
  return root;
}

/// A treasure in the handbook, centred on its origin.
Prefab createHandBookItem() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_g_treasure", newGroup()).scaled(1.5);
  root.insertWithTag("_img_mask", newImage("assets/newImage/scene2/treasureTomb/image/img2.png"));
  root.insertWithTag("_txt_no", newRichText({.size = 36, .color = color::midGrey})).at(0, 60);
  root.insertWithTag("_img_red", newImage(art::redCount)).at(92, -100);
  return root;
}

/// A treasure and the award for finding it, in screen coordinates.
Prefab createTreasureAchieveDetail() {
  Prefab root;
  addTitledFrame(root, common::commonBox736::createCommonBox736(), 349);
  root.insertWithTag("img_bg_1", newPanel(660, 258)).at(375, 405, Top);
  root.insertWithTag("img_bg_1_0", newPanel(660, 250)).at(375, 679, Top);
  root.insertWithTag("_g_treasureBox", newGroup()).at(170, 534);
  root.insertWithTag("_g_treasure", newGroup()).at(170, 534).scaled(1.5);
  root.insertWithTag("_txt_name", newBodyText({.size = 29})).at(298, 445, Left);
  root.insertWithTag("_txt_detail", newBodyText({.size = 26, .width = 390, .yDis = "6"})).at(298, 478, TopLeft);
  root.insertWithTag("img_126", newImage(art::headingPlate)).at(375, 679, Top);
  root.insertWithTag("_txt_tip", newRichText({.size = 28, .color = {255, 218, 171}})).at(375, 700);
  root.insertWithTag("_cs_cusScrollView", newCusScrollView({660, 195})).at(375, 729, Top);
  root.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(375, 984);
  root.insertWithTag("_img_get", newImage(dungeon::kGotStamp)).at(375, 984);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createHandBook, createSearchAward, createHandBookItem, createTreasureAchieveDetail);
// The treasure achievement popup "in the frame of `commonBox736`", its top centre "at (375, 349)", in screen
// coordinates.
FABS_PLACE(screen, createTreasureAchieveDetail);
// The award popup over its full-screen background, its bottom panel kept at the bottom edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches below the screen's bottom edge"), createAwardView);
// `_g_content` holds "the tab's content (`createHandBook`, `createSearchAward`)", "at (375, 164), at the content
// panel's top": the handbook, "one list, anchored at its top centre on the group's origin", and the search-award
// panel, "hanging from the group's origin".
FABS_PLACE(in("createAwardView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createHandBook);
FABS_PLACE(in("createAwardView", "_g_content"), createSearchAward);
// The handbook's list of "cells of `createHandBookItem`", each "one handbook cell, centred on the group's origin", is
// "700 wide" with "`columnCount` 3, `lineGap` 12, `columnGap` 12, `topPadding` 18, `leftPadding` 5": no cell size is
// given, so each cell takes a third of the width left, (700 - 5 - 2 * 12) / 3, with its origin across its middle.
FABS_PLACE(in("createHandBook", "_cl_cusListView").box(223.6667, 0).centredOnOrigin(), createHandBookItem);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
