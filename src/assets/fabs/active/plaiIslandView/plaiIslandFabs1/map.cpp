// The island's map and the details of a region.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1 {
namespace {

using namespace dungeon;

// Coordinates are those of `_g_map`: x from the centre line, y down from the top of a 1334-high
// layout. `number` goes into tags and image paths; the place in the array sets only the stacking,
// so look a region up by number, not by index.
struct Region {
  int number;
  double centreY, bottomY;
  // These cannot be derived from `number`: region 1 has the bubble `img_329`, region 3 `img_327`.
  std::string_view titleTag, bubbleTag;
  Point title, bubble;
  Point heads[4];
};

/// From back to front.
constexpr Region kRegions[] = {
    {1,
     1150,
     1482,
     "img_56",
     "img_329",
     {250, 1130},
     {215, 1000},
     {{-110, 1090}, {110, 1090}, {-230, 1220}, {-10, 1220}}},
    {3,
     369.4769,
     783.4769,
     "img_56_0",
     "img_327",
     {250, 270},
     {215, 140},
     {{-140, 150}, {70, 150}, {10, 270}, {-210, 270}}},
    {2,
     832.65,
     1186.65,
     "img_56_1",
     "img_328",
     {-250, 760},
     {-215, 630},
     {{20, 700}, {240, 700}, {-70, 830}, {150, 830}}},
};

void addRegionButton(Handle map, const Region& region) {
  constexpr std::string_view kFolder = "assets/newImage/scene/plaiIsland/dynamic/map/";
  // The group's origin lies at centreY, so bottomY, a map coordinate, has to be made local for the
  // button: region 2 gives 1186.65 - 832.65 = 354. The mask is set on the group and so applies to
  // the button inserted under it.
  auto outline = map.insertWithTag(Joined("mask_", region.number), cui::newGroup()).at(0, region.centreY);
  outline.mask(Joined(kFolder, "mask", region.number, ".jpg"));
  outline.insertWithTag(Joined("btn_map", region.number), newOverButton(Joined(kFolder, region.number, ".png")))
      .at(-376, region.bottomY - region.centreY, BottomLeft);
}

void addHeadSlots(Handle map) {
  auto heads = map.insertWithTag("_g_head", newGroup());
  for (const Region& region : kRegions) {
    // Slots count from 1: i = 0 of region 3 makes `g_head3_1` at (-140, 150). The bound 4 repeats
    // the size of `heads`.
    for (int i = 0; i < 4; ++i)
      heads.insertWithTag(Joined("g_head", region.number, "_", i + 1), newGroup()).at(region.heads[i]);
  }
}

void addLockLine(Handle map) {
  auto line = map.insertWithTag("g_secend", newGroup()).at(-200, 393);
  line.insertWithTag("img_323", newImage(kStrip)).anchor(Left).sized(456.9984, 65.8744);
  addBoxFigure(line, {"img_324", "_img_box", 0.7, 0.4});
  // The lock shares its origin with the box figure and is inserted later, so it lies over the box.
  line.insertWithTag("_img_lock", newImage("assets/newImage/common/other/lock.png")).scaled(1.5);
  line.insertWithTag("_txt_time", newRichText({.width = 480.7153, .yDis = "4"})).at(55, 0, Left);
}

void addHeadCounts(Handle map) {
  for (const Region& region : kRegions) {
    auto bubble = map.insertWithTag(region.bubbleTag, newImage("assets/newImage/common/other/dialog_half.png"));
    // A bubble left of the centre line is flipped: region 2, at x -215, gets the scale -1, the
    // other two, at 215, get 1.
    bubble.at(region.bubble).width(150).scaled(region.bubble.x.value() < 0 ? -1 : 1, 0.6);
  }
  for (const Region& region : kRegions) {
    // The text needs the existing bubble, found by its tag, but goes into the map: as the bubble's
    // child it would be flipped and squeezed to 0.6 with it.
    auto count = newFittedText(map.child(region.bubbleTag), 102, {.color = color::name});
    map.insertWithTag(Joined("txt_people", region.number), std::move(count)).at(region.bubble);
  }
}

/// The island's three regions, full screen, under clouds that the controller parts.
Prefab createMapView() {
  Prefab root;
  auto map = root.insertWithTag("_g_map", newGroup()).at(375, getRelativeOffsetMiddleY(0));
  map.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/plaiIsland/bg/bg3.jpg")).at(0, 667);
  // Buttons and titles get separate passes over the regions, so that all titles lie over all
  // buttons. One joint loop would let a later region's button cover an earlier region's title.
  for (const Region& region : kRegions) addRegionButton(map, region);
  for (const Region& region : kRegions) {
    const Joined title("assets/newImage/scene/plaiIsland/language/title", region.number, ".png");
    map.insertWithTag(region.titleTag, newImage(title)).at(region.title);
  }
  addHeadSlots(map);
  addLockLine(map);
  for (const Region& region : kRegions)
    map.insertWithTag(Joined("g_tip", region.number), newGroup()).at(0, region.centreY);
  addHeadCounts(map);
  addClouds(root, "_g_clound");
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// A player on the map, centred on the origin.
Prefab createPlayerItem() {
  Prefab root;
  root.insertWithTag("_g_phead", newGroup()).scaled(0.7);
  root.insertWithTag("img_4", newImage(kStrip)).at(0, 47).sized(206.2198, 35.2774);
  root.insertWithTag("_txt_name", newText({.size = 22, .color = color::body})).at(0, 47);
  auto box = root.insertWithTag("_g_box", newGroup()).at(-88, 47);
  // The off-centre anchor applies to the box alone and shifts it against its stand; both stay at
  // the origin of `_g_box`.
  addBoxFigure(box, {"img_544", "img_543", 0.35, 0.2}).anchor(0.5396, 0.6153);
  return root;
}

void addHeading(Handle section, std::string_view plateTag, std::string_view textTag) {
  // The section's origin is the plate's top middle, so callers place a heading by its upper edge.
  section.insertWithTag(plateTag, newImage(art::headingPlate)).anchor(Top);
  section.insertWithTag(textTag, newStrokeText({.size = 26, .color = color::name, .strokeColor = color::blackOutline}))
      .at(0, 20);
}

/// A region's conditions and NPCs; the origin is the title plate.
Prefab createMapDetailView() {
  Prefab root;
  // The title becomes a child of the frame, not of `root`, because insertWithTag returns the part
  // just added.
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_g_bg", newGroup()).at(0, 219);
  // The transparency is set on this plate alone; the text is a sibling and keeps its full opacity.
  root.insertWithTag("rt_24", newRect({652.0938, 100, color::black})).at(0, 323).alpha(0.6);
  root.insertWithTag("_txt_info", newText({.text = "PalaceInfo\n", .width = 631.5007, .color = color::body}))
      .at(0, 323);
  root.insertWithTag("Image_1",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 657.4, 614}))
      .at(0, 390, Top);

  auto conditions = root.insertWithTag("gCondition", newGroup()).at(0, 392);
  addHeading(conditions, "imgBg2", "_txt_conditip");
  conditions.insertWithTag("_gConditionItem", newGroup()).at(0, 120);
  // This text and the image below share the point (0, 594) and belong to `root`, so hiding
  // `gCondition` leaves them in place.
  root.insertWithTag("_txt_noCondi", newText({.color = color::grey})).at(0, 594);
  root.insertWithTag("_img_or", newImage("assets/newImage/scene/summerPalace/tip/cn_tip10.png")).at(0, 594);

  auto npcs = root.insertWithTag("gMonster", newGroup()).at(0, 771);
  npcs.insertWithTag("imgLine", newImage("assets/newImage/common/line/line4.png")).width(652.272);
  addHeading(npcs, "imgBg3", "_txt_previewtip");
  // In the popup the window runs from y 814 (771 + 43) to 1002, just inside the background panel,
  // which ends at 390 + 614 = 1004. Its content counts from the top-left corner, so (320, 90) is
  // close to the middle.
  auto window = npcs.insertWithTag("_cs_npc", newHorizontalScrollView(640, 188));
  window.at(0, 43, Top).insertWithTag("_g_event", newGroup()).at(320, 90);

  root.insertWithTag("_btn_award", common::newBtn_yellow::createBtn()).at(0, 1058);
  root.insertWithTag("_txt_downtip", newText({.color = color::grey})).at(341.817, 1146, Right);
  return root;
}

/// A condition for entering a region, centred on its origin.
Prefab createUnlockItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img28.png", {44, 29, 44, 29}, 630}));
  root.insertWithTag("imgBg2", newImage(art::rankBadge)).at(-275, 0);
  root.insertWithTag("_txt_index", newText({"1", 30})).at(-275, 0);
  root.insertWithTag("_g_imgItem", newGroup()).at(-180, 0).scaled(0.9);
  // From x -112 with a width of 234.7786 the text ends near 123, short of the buttons centred at
  // 214.3417.
  root.insertWithTag("_txt_condi", newRichText({.width = 234.7786})).at(-112, 0, Left);
  root.insertWithTag("_btn_nextyellow", common::newBtn_yellow::createBtn()).at(214.3417, 0);
  // Same place as the yellow button, and in front of it while both are visible.
  root.insertWithTag("_btn_nextred", common::newBtn_red::createBtn()).at(214.3417, 0);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createPlayerItem, createMapDetailView, createUnlockItem);
// The island map, "full screen": `_g_map` on the centre line, "so that its content keeps its place relative to the
// screen's middle".
FABS_PLACE(screen.larger(edge::sides | edge::bottom.onShort(),
                         "the lowest map button stands 148 below a 1334 screen's bottom, and the clouds that the "
                         "controller parts run 192 past the left edge and 746 past the right"),
           createMapView);
// The "holder of the unlock condition rows (`createUnlockItem`), under the heading", each row "630 wide and centred on
// its origin"; "a player marker for a head slot ... centred on its origin", in the first region's first head slot.
FABS_PLACE(in("createMapDetailView", "gCondition/_gConditionItem").box(630, 0).centredOnOrigin(), createUnlockItem);
// The path has to match the tags built in addHeadSlots, so renaming the head slots means changing
// it here too.
FABS_PLACE(in("createMapView", "_g_map/_g_head/g_head1_1").centredOnOrigin(), createPlayerItem);
// The region's detail popup in the 1166-high frame; the root's origin is the frame's top centre.
FABS_PLACE(centred, createMapDetailView);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1
