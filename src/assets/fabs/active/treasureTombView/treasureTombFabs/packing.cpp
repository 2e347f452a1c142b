// Packing the finds into the bag and the safe box, and leaving the tomb with them.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

// The 17-unit margins keep the corners at their own size while the rest stretches, so one picture
// serves the wide pool, the tall bag and the small safe box.
Owned newStoragePanel(Num width, Num height) {
  return newSprite9Image({"assets/newImage/scene2/treasureTomb/image/img14.png", {17, 17, 17, 17}, width, height});
}

// `_btn_moveR` uses the picture as it stands, so the picture points right. The other directions
// come from turning it: mirrored for left, -90 for up and 90 for down. A new picture has to point
// right too.
Owned newArrow() { return newTintButton("assets/newImage/common/other/arrow.png"); }

/// A panel by its top-left corner and its height.
struct Storage {
  // No width here, because `addBagAndSafeBox` fixes it at 413 for the bag and 312 for the safe
  // box.
  double x, y, height;
};

// Shared by the packing screen and the leave summary, which differ in position and height. Both
// places have the same type, so swapped arguments still compile; the bag comes first.
void addBagAndSafeBox(Handle parent, Storage bag, Storage safeBox) {
  auto addStorage = [&](std::string_view name, Storage place, double width, std::string_view plate) {
    // The heading is centred over the panel, 14 above its top edge. The packing screen's bag at
    // (5, 774) gets its heading at (211.5, 760).
    const Point heading{place.x + width / 2, place.y - 14};
    parent.insertWithTag(Joined("img_", name), newStoragePanel(width, place.height)).at(place.x, place.y, TopLeft);
    parent.insertWithTag(Joined("img_", name, "Title"), newImage(plate)).at(heading);
    parent.insertWithTag(Joined("_txt_", name), newRichText({.size = 30, .color = color::lemon})).at(heading);
  };
  addStorage("bag", bag, 413, "assets/newImage/scene2/treasureTomb/image/img16.png");
  addStorage("box", safeBox, 312, "assets/newImage/scene2/treasureTomb/image/img17.png");
}

void addPool(Handle root) {
  // The panel spans y 84 to 520, and the scroll window below starts at the screen's top with a
  // height of 520, so both end on the same line. Change the two heights together.
  root.insertWithTag("img_pool", newStoragePanel(750, 436)).at(0, 84, TopLeft);
  const ScrollViewOptions window{.width = 750, .height = 520, .verticalScrollDisabled = true};
  auto pool = root.insertWithTag("_cs_cusScrollViewTop", newCusScrollView(window)).anchor(TopLeft);
  // Both groups share one origin, so a cell and a find given the same offset line up. They sit
  // inside the scroll view and therefore move sideways together.
  pool.insertWithTag("_g_basePool", newGroup()).at(70, 148);
  pool.insertWithTag("_g_pool", newGroup()).at(70, 148);
  root.insertWithTag("_btn_moveL", newArrow()).at(55, 560).mirrored();
  root.insertWithTag("_btn_moveR", newArrow()).at(695, 560);

  // The chain ends on the inner insert, so `search` is `_g_upShadow`, not `_g_upReward`. The
  // shadow and the magnifier both go into that inner group and move with either one.
  auto search =
      root.insertWithTag("_g_upReward", newGroup()).at(375.0004, 566).insertWithTag("_g_upShadow", newGroup());
  search.insertWithTag("img_shadow", newImage("assets/newImage/scene2/treasureTomb/dynamic/shadow/1.png")).scaled(0.8);
  search.insertWithTag("_img_upAni", newImage("assets/newImage/scene/fjMeifuSearch/other/magnifier.png")).scaled(0.5);
}

void addMiddleBand(Handle root) {
  // Half of the 1334 design height. Children keep design coordinates, and the group's offset alone
  // adapts the band to other screen heights.
  constexpr double kY = 667;
  auto band = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  band.insertWithTag("img_scoreBg", newImage(art::plate)).at(375, kY).height(38);
  band.insertWithTag("_txt_score", newBodyText()).at(375, kY);
  band.insertWithTag("_img_score", newImage(kScoreIcon)).at(295, kY).scaled(0.65);
  // The name builds both tags, `_img_discard` and `_bm_discard` for example, so changing it
  // renames the nodes. At 260 wide, the zones centred at 135 and 615 cover x 5 to 265 and 485 to
  // 745, leaving 5 free at each side.
  auto addDropZone = [&](std::string_view name, Num x) {
    const Sprite9Options zone{"assets/newImage/scene2/treasureTomb/image/img15.png", {17, 17, 17, 17}, 260, 112};
    band.insertWithTag(Joined("_img_", name), newSprite9Image(zone)).at(x, kY);
    band.insertWithTag(Joined("_bm_", name), newPopupTitle(48)).at(x, kY);
  };
  addDropZone("discard", 135);
  addDropZone("rotation", 615);
}

void addLuggage(Handle root) {
  // The group carries the offset for everything placed in it in design coordinates. The scroll
  // view and the safe box groups further down hang on the root instead, so each passes its own y
  // through `getRelativeOffsetY`; leaving that out would part them from their panels.
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  addBagAndSafeBox(bottom, {5, 774, 545}, {433, 782, 314});
  bottom.insertWithTag("_img_leave", newImage("assets/newImage/scene2/treasureTomb/language/3.png")).at(650, 1230);
  // The turn sits on a wrapping group, and the button inside keeps its own rotation untouched.
  bottom.insertWithTag("g_3234", newGroup()).at(453, 1149).rotated(-90).insertWithTag("_btn_moveUp", newArrow());
  bottom.insertWithTag("g_3235", newGroup()).at(453, 1275).rotated(90).insertWithTag("_btn_moveDown", newArrow());

  // The window has the bag panel's width and lies within its height: the panel covers y 774 to
  // 1319, the window 784 to 1317. Moving or resizing the panel means adjusting this window as
  // well.
  const ScrollViewOptions window{.width = 413, .height = 533, .horizontalScrollDisabled = true};
  auto bag =
      root.insertWithTag("_cs_cusScrollViewBottom", newCusScrollView(window)).at(5, getRelativeOffsetY(784), TopLeft);
  bag.insertWithTag("_g_baseBag", newGroup()).at(53, 53);
  bag.insertWithTag("_g_bag", newGroup()).at(53, 53);
  // Both origins lie 56 right of and 56 below the safe box panel's corner at (433, 782). Unlike
  // the bag, the safe box has no scroll view, so its contents stay put.
  root.insertWithTag("_g_baseSafeBox", newGroup()).at(489, getRelativeOffsetY(838));
  root.insertWithTag("_g_safeBox", newGroup()).at(489, getRelativeOffsetY(838));
}

/// Packing screen, full screen: the finds at the top, the bag and the safe box at the bottom.
Prefab createSearchView() {
  Prefab root;
  addChamber(root);
  addPool(root);
  addMiddleBand(root);
  addLuggage(root);
  // This group hangs on the root without an offset, so its contents use screen coordinates and
  // belong to neither scroll view. That lets an object travel between the pool, the bag and the
  // safe box without being cut at a window's edge.
  auto moving = root.insertWithTag("_g_move", newGroup());
  moving.insertWithTag("_g_moveObj", newGroup());
  moving.insertWithTag("_g_moveRed", newGroup());
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// The packing screen's guide, in screen coordinates.
Prefab createGuideView() {
  constexpr std::string_view kFinger = "assets/newImage/common/other/finger.png";
  Prefab root;
  // The fingers point into the bag and the safe box, so they take the same bottom offset as those
  // panels. The text board keeps a fixed y, like the pool it lies over.
  root.insertWithTag("_img_finger1", newImage(kFinger)).at(122.8929, getRelativeOffsetY(893.4527));
  root.insertWithTag("_img_finger2", newImage(kFinger)).at(537.0147, getRelativeOffsetY(900.2509));
  root.insertWithTag("img_guideBg",
                     newSprite9Image({"assets/newImage/common/image9/img110.png", {31, 37, 31, 37}, 650, 200}))
      .at(375, 314);
  root.insertWithTag("_txt_guide", newBodyText({.size = 26, .width = 570, .yDis = "8"})).at(375, 314);
  return root;
}

// The common base of the two badges below: each takes the returned prefab and adds its own number
// to it.
Prefab emptyBadge() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene2/treasureTomb/image/img20.png")).at(0, 32);
  return root;
}

/// A treasure's score, below the origin.
Prefab createSearchNumItem() {
  Prefab root = emptyBadge();
  root.insertWithTag("_img_itemScore", newImage(kScoreIcon)).at(-32, 32).scaled(0.4);
  // Anchored at its right end, so a longer score grows to the left, towards the icon, and the last
  // digit stays at x 44.
  root.insertWithTag("_txt_itemScore", newRichText({.text = "Text", .size = 23, .color = color::green}))
      .at(44, 32, Right);
  return root;
}

/// A skill's count, below the origin.
Prefab createSearchSkillNumItem() {
  Prefab root = emptyBadge();
  root.insertWithTag("_txt_itemNum", newBodyText({"Text"})).at(44, 32, Right);
  return root;
}

/// A lost treasure, centred on its origin.
Prefab createSearchLostItem() {
  Prefab root;
  root.insertWithTag("_g_lostMask", newGroup());
  root.insertWithTag("_txt_lost", newBodyText()).at(0, 35);
  return root;
}

/// What was packed, shown before leaving; full screen.
Prefab createLeaveView() {
  Prefab root;
  addChamber(root);
  // Everything in this group shifts with the screen's middle, while the score strip added to the
  // root at the end keeps its distance from the top.
  auto middle = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  middle.insertWithTag("img_role", newImage("assets/newImage/scene2/treasureTomb/image/img18.png"))
      .at(150, 270)
      .scaled(0.85);
  middle.insertWithTag("img_bubble", newImage(art::bubble)).at(510, 220);
  // Anchored at its top, so further lines grow downwards. From 165 there are 90 units before the
  // centre of the result line at 255.
  middle.insertWithTag("_txt_info", newRichText({.width = 340, .color = color::name, .yDis = "5"})).at(515, 165, Top);
  middle.insertWithTag("img_score_0", newImage(kScoreIcon)).at(362, 255).scaled(0.65);
  middle.insertWithTag("_txt_result", newRichText({.color = color::name, .yDis = "5"})).at(388, 255, Left);
  // The bag is taller here than on the packing screen, 830 against 545, and has no scroll view. It
  // ends at y 1210, just above the buttons centred at 1256.
  addBagAndSafeBox(middle, {5.0037, 380, 830}, {433, 382, 315});
  middle.insertWithTag("_btn_leave", common::newBtn_yellow::createBtn()).at(175, 1256);
  middle.insertWithTag("_btn_comeBack", common::newBtn_red::createBtn()).at(595, 1256);
  middle.insertWithTag("_txt_tip", newRichText({.color = color::name})).at(595, 1308);
  middle.insertWithTag("_g_bag", newGroup()).at(59, 445);
  middle.insertWithTag("_g_safeBox", newGroup()).at(488, 444);

  root.insertWithTag("img_scoreBg", newTextPlate(500, 36)).at(195, 94);
  root.insertWithTag("_txt_score", newBodyText()).at(62, 94, Left);
  root.insertWithTag("_img_score", newImage(kScoreIcon)).at(34, 94).scaled(0.65);
  return root;
}

/// One treasure, in screen coordinates.
Prefab createTreasureDetail() {
  Prefab root;
  addTitledFrame(root, common::commonBox546::createCommonBox546(), 362);
  // The panels cover y 422 to 612 and 626 to 801, which leaves a gap of 14. The texts and the item
  // frame below are placed by hand inside these ranges and do not follow the panels.
  root.insertWithTag("img_bg_1", newPanel(660, 190)).at(375, 422, Top);
  root.insertWithTag("img_bg_2", newPanel(660, 175)).at(375, 626, Top);
  root.insertWithTag("_img_objBg", newImage(kItemFrame)).at(155, 519);
  root.insertWithTag("_g_treasure", newGroup()).at(155, 519);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .color = {255, 159, 0}})).at(255, 519, Left);
  root.insertWithTag("_txt_score", newBodyText({.size = 26})).at(103, 659, Left);
  root.insertWithTag("_img_score", newImage(kScoreIcon)).at(251.7195, 659);
  // At 550 wide from x 103 the text wraps at 653, inside the panel's right edge at 705. Lines grow
  // downwards from 692, with 109 units left before the panel ends.
  root.insertWithTag("_txt_info", newBodyText({.size = 26, .width = 550, .yDis = "4"})).at(103, 692, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createSearchView, createGuideView, createSearchNumItem, createSearchSkillNumItem, createSearchLostItem,
            createLeaveView, createTreasureDetail);
// The packing screen over its full-screen background, and its guide overlay, a guide text near the top of the screen.
FABS_PLACE(screen, createSearchView, createGuideView);
// The detail popup of one treasure, "in a 546-high frame" "at (375, 362)", laid out in screen coordinates.
FABS_PLACE(screen, createTreasureDetail);
// The leave summary over its full-screen background, its middle group kept at the screen's middle.
FABS_PLACE(screen.larger(edge::left, "the score strip, centred at x 195, runs past the left edge"), createLeaveView);
// "Two small badges `createSearchNumItem` (a score value) and `createSearchSkillNumItem` (a count), the cell
// `createSearchLostItem` for a lost treasure": no holder or place is given for them, so each is shown alone.
FABS_PLACE(row, createSearchNumItem, createSearchSkillNumItem, createSearchLostItem);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
