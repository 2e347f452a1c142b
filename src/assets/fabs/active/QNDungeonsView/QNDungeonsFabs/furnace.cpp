// The QN dungeon's furnace, its mineral grids and their cells.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs {
namespace {

using dungeon::kStrip;

constexpr std::string_view kForge = "assets/newImage/scene/QNDungeons/bg/bg3.jpg";
constexpr std::string_view kBoard = "assets/newImage/scene/QNDungeons/image/img7.png";
constexpr std::string_view kClose = "assets/newImage/common/button/btn59.png";

Prefab lockedCell(std::string_view lockTag) {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNDungeons/image/grid1.png"));
  auto cover = root.insertWithTag("_gLock", newGroup());
  cover.insertWithTag("imgLock1", newImage("assets/newImage/scene/QNDungeons/image/grid3.png"));
  cover.insertWithTag(lockTag, newImage("assets/newImage/common/other/lock_golden.png"));
  return root;
}

void addCellMarks(Handle cell) {
  cell.insertWithTag("_imgAdd", newImage("assets/newImage/scene/QNDungeons/image/grid4.png"));
  cell.insertWithTag("_imgFasten", newImage("assets/newImage/scene/QNDungeons/image/grid2.png"));
}

void addCellSite(Handle cell) { cell.insertWithTag("_txtSite", newText({.size = 26, .color = color::green})); }

/// A grid cell with its lock and its marks, centred on its origin.
Prefab createGridItem1() {
  Prefab root = lockedCell("_imgLock");
  addCellMarks(root);
  addCellSite(root);
  return root;
}

/// A grid cell without marks, centred on its origin.
Prefab createGridItem2() {
  Prefab root = lockedCell("imgLock2");
  addCellSite(root);
  return root;
}

/// A cell's marks alone, centred on their origin.
Prefab createGridItem3() {
  Prefab root;
  addCellMarks(root);
  return root;
}

/// The art of a grid's panel, which stands on the origin of `panel`.
void addPanelArt(Handle panel, Num height) {
  const Sprite9Options frame{"assets/newImage/scene/QNDungeons/image/img12.png", {175, 247, 175, 247}, 750, height};
  panel.insertWithTag("imgPanel", newSprite9Image(frame)).anchor(Bottom);
}

void addOrnaments(Handle panel, Num rightY, Num leftY) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/QNDungeons/image/img11.png";
  panel.insertWithTag("imgRight", newImage(kOrnament)).at(375, rightY, Right);
  panel.insertWithTag("imgLeft", newImage(kOrnament)).at(-375, leftY, Right).mirrored();
}

void addBoard(Handle panel, Num height, Num footY) {
  panel.insertWithTag("imgBoard", newImage(kBoard)).at(0, footY, Bottom).sized(728, height);
}

void addGridLayers(Handle grid) {
  for (const char* tag : {"gGrid", "gMineralBg", "gMove", "gBuff", "gMineral"}) grid.insertWithTag(tag, newGroup());
  for (const char* tag : {"gMoveObj", "gMoveRed"}) grid.child("gMove").insertWithTag(tag, newGroup());
}

/// The furnace, full screen. The controller spreads the score's label, icon and value out.
Prefab createFurnaceView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kForge)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gFire", newGroup()).at(375, getRelativeOffsetMiddleY(246));

  auto panel = root.insertWithTag("Group_909", newGroup()).at(375.012, getRelativeOffsetMiddleY(1333.475));
  addPanelArt(panel, 798.5159);
  addOrnaments(panel, -143.6396, -143.6412);
  addBoard(panel, 557.043, -187.3125);
  panel.insertWithTag("_btnSmelt", common::commonBtn::btn_yellowBox::createBtn()).at(0, -133.1738);
  panel.insertWithTag("_btnClose", newTintButton(kClose)).at(349.6729, -766.0447);
  panel.insertWithTag("imgExpectBg", newImage(kStrip)).at(0, -788.2458).width(295.1663);
  panel.insertWithTag("_rtxtExpect", newRichText()).at(0, -788.2458);
  panel.insertWithTag("imgScoreBg", newImage(kStrip)).at(375, -812.04, Right).width(252.1084);
  panel.insertWithTag("_txtScoreTip", newText()).at(326.403, -812.04);
  panel.insertWithTag("_imgIron", newImage("assets/newImage/scene/QNDungeons/image/img21.png")).at(326.4102, -812.04);
  panel.insertWithTag("_txtScore", newText({.size = 20, .color = color::green})).at(326.403, -812.04);
  panel.insertWithTag("_rtxtCost", newRichText({.color = color::warning})).at(0, -54.4381);

  auto header = root.insertWithTag("_gFurnaceComp", newGroup()).at(375, getRelativeOffsetMiddleY(1334));
  header.insertWithTag("_bmTitle", newBMText({.size = 55, .font = font::title})).at(0, -1264.594);
  header.insertWithTag("imgTiliBg", newImage(kStrip)).at(-270.3483, -812.1708).width(202.0155);
  header.insertWithTag("_gBtnTili", newGroup()).at(-269.7167, -812.1711);

  addGridLayers(root.insertWithTag("_gGridComp", newGroup()).at(62.2853, getRelativeOffsetMiddleY(1092.079)));
  return root;
}

/// A pack of minerals on offer, at fixed places in screen coordinates.
Prefab createMinePkgEvent() {
  Prefab root;
  root.insertWithTag("imgRole", newImage("assets/newImage/scene/QNDungeons/image/img18.png"))
      .at(216.7661, 506.5085)
      .scaled(1.1);

  auto panel = root.insertWithTag("Group_1166", newGroup()).at(375, 1316.624);
  addPanelArt(panel, 710.4712);
  addBoard(panel, 554.9959, -100.1124);
  panel.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/QNDungeons/image/img2.png")).at(0, -684.7131);
  panel.insertWithTag("_bmTip", newBMText({.size = 42, .font = font::title, .charSpace = 15})).at(0, -684.7131);
  panel.insertWithTag("_btnClose", newButton({kClose})).at(348.4491, -677.2168);
  root.insertWithTag("_gGrid", newGroup()).at(61.8155, 1166.488);

  const Sprite9Options bubbleArt{
      "assets/newImage/scene/VTfenglai/image/image26.png", {52, 53, 32, 63}, 341.5971, 92.6173};
  auto chat = root.insertWithTag("gChat", newGroup()).at(416.91, 226.8761);
  auto bubble = chat.insertWithTag("imgBubble", newSprite9Image(bubbleArt));
  chat.insertWithTag("_txtChat", newText({.text = "aaaaaa",
                                          .width = 302.3043,
                                          .color = color::black,
                                          .change_comp = bubble,
                                          .change_h = 1,
                                          .change_oh = 24}));
  return root;
}

void addPager(Handle grid) {
  auto pager = grid.insertWithTag("gDown", newGroup());
  pager.insertWithTag("gBottomContent", newGroup());
  pager.insertWithTag("txtNo", newText()).at(308.9715, 187.0759);
  pager.insertWithTag("imgArrowL", newImage(art::arrowRight)).at(-15.7403, 184.3474).rotated(180);
  pager.insertWithTag("imgArrowR", newImage(art::arrowRight)).at(641.2694, 184.3472);
  pager.insertWithTag("gDot", newGroup()).at(311.9023, 258.0814);
}

/// Sorting minerals, full screen; everything keeps to the bottom edge.
Prefab createSortMineral() {
  Prefab root;
  auto scene = root.insertWithTag("gBg", newGroup()).at(0, 1334);
  scene.insertWithTag("imgBg", newBackdrop(kForge)).at(375, getRelativeOffsetY(-820.6768));
  scene.insertWithTag("_gFire", newGroup()).at(370.1731, getRelativeOffsetY(-1242.27));

  auto panel = root.insertWithTag("_gBox", newGroup()).at(375, getRelativeOffsetY(1334));
  addPanelArt(panel, 1018.273);
  addOrnaments(panel, -153.6399, -152.6391);
  addBoard(panel, 552.0038, -412.4506);
  const Sprite9Options tipPlate{"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 314.4665};
  panel.insertWithTag("imgTipBg", newSprite9Image(tipPlate)).at(0, -994.4373, Bottom);
  panel.insertWithTag("_txtTip1", newText({.size = 22, .width = 279.3092, .align = "center"})).at(0, -997.3361, Bottom);
  panel.insertWithTag("_btnOk", common::commonBtn::btn_yellowBox::createBtn()).at(0, -133.6596);
  auto outcome = panel.insertWithTag("_gBottom", newGroup()).at(0, -194.3022);
  outcome.insertWithTag("imgBg", newImage(kBoard)).at(0, 8.0002, Bottom).sized(688.9534, 212.6959);
  outcome.insertWithTag("_rtxtExpect", newBodyText({.size = 28})).at(0, -175.3231);

  auto grid = root.insertWithTag("_gGridComp", newGroup()).at(61, getRelativeOffsetY(867.4828));
  addPager(grid);
  addGridLayers(grid);
  root.insertWithTag("_imgHand", newImage("assets/newImage/scene/treasureShip/image/image13.png"))
      .at(198.728, getRelativeOffsetY(1113.996));
  return root;
}

/// The transition to the sorting screen, in screen coordinates.
Prefab createTranSortMineral() {
  Prefab root;
  root.insertWithTag("_imgFurnace", newImage("assets/newImage/scene/QNDungeons/image/img20.png"))
      .at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gAward", newGroup()).at(375.0012, getRelativeOffsetMiddleY(120.3179));
  root.insertWithTag("_txtTip", newText({.size = 32})).at(0.5 * W(), 0.6611 * H());
  return root;
}

}  // namespace

FABS_MODULE(createGridItem1, createGridItem2, createGridItem3, createFurnaceView, createMinePkgEvent, createSortMineral,
            createTranSortMineral);
// "The cells of the mineral grids", whose "parts lie at the cell's centre"; the grid's layer groups are named, but
// none of them for the cells, and no cell's point is given, so each is shown alone.
FABS_PLACE(row, createGridItem1, createGridItem2, createGridItem3);
// The mineral-pack event and the transition to the sorting screen, on the design canvas.
FABS_PLACE(screen, createMinePkgEvent, createTranSortMineral);
// The furnace screen, on the design canvas.
FABS_PLACE(screen.larger(edge::right, "the score tip's placeholder runs 6 past the right edge"), createFurnaceView);
// The sorting screen, on the design canvas, kept at its distance from the bottom edge.
FABS_PLACE(screen.larger(edge::top,
                         "the forge backdrop stands on the lower edge and rises past the top of every screen, 299 "
                         "above a 1334 one and 9 above a 1624 one"),
           createSortMineral);
}  // namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs
