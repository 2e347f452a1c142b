/*
 * Checks dungeon screens by building their object trees from a module name and a factory name and
 * reading back positions, visibility and child order. Most tests are tables: a row names the tree
 * and the part, and one loop puts every row through the same checks. Tall-screen rows hand their
 * names to growthOf, while the others call build and then use find, childTags, hiddenFields or
 * isShown on the result.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kFj = "active.FJDungeonView.FJDungeonFabs";
constexpr const char* kQn = "active.QNDungeonsView.QNDungeonsFabs";
constexpr const char* kTomb = "active.treasureTombView.treasureTombFabs";
// The island view is spread over two modules, and a factory has to be asked of the one that holds
// it: the explore, fight and map views here, createBoxHoldPop in the next.
constexpr const char* kIsland = "active.plaiIslandView.plaiIslandFabs1";
constexpr const char* kIslandPages = "active.plaiIslandView.plaiIslandFabs2";
constexpr const char* kBeauty = "active.wujBeautyView.wujBeautyFabs";
constexpr const char* kWuj = "active.wujDungeonView.wujDungeonFabs";
constexpr const char* kGrid = "active.newAreaImperialView.GridView";
constexpr const char* kFloors = "active.OvuFloorView.OvuFloorFabs";

// One view may use all three anchors: in createExploreView _g_next stays at the top (0), _g_event
// keeps to the middle (145) and _g_info follows the bottom (290). Moving a part to a group with
// another anchor therefore changes its row even if it looks the same at the normal height.
TEST(Dungeons, EachRegionKeepsToItsEdgeOfATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kFj, "createMainView", "_cusScrollView", 0, 290},  {kFj, "createMainView", "_gBuffWeak", 290, 0},
      {kFj, "createFightView", "_btnClose", 0, 0},        {kFj, "createFightView", "_btnFight", 145, 0},
      {kFj, "createFightView", "_btnKill", 290, 0},       {kFj, "createAwardView", "_CusListPre", 0, 290},
      {kQn, "createMainView", "_cusScrollView", 0, 0},    {kQn, "createFightView", "_gMyRole", 290, 0},
      {kQn, "createFurnaceView", "_gGridComp", 145, 0},   {kQn, "createSortMineral", "_gFire", 290, 0},
      {kQn, "createMinePkgEvent", "_gGrid", 0, 0},        {kTomb, "createSearchView", "_img_discard", 145, 0},
      {kTomb, "createSearchView", "_txt_bag", 290, 0},    {kTomb, "createSearchView", "_g_bag", 290, 0},
      {kTomb, "createGuideView", "_img_finger1", 290, 0}, {kTomb, "createLeaveView", "_txt_score", 0, 0},
      {kIsland, "createExploreView", "_g_next", 0, 0},    {kIsland, "createExploreView", "_g_event", 145, 0},
      {kIsland, "createExploreView", "_g_info", 290, 0},  {kIsland, "createFightView", "rt_5", 145, 290},
      {kBeauty, "createAwardView", "_txt_tip", 290, 0},   {kWuj, "createMapView", "_cl_npcList", 0, 0},
      {kWuj, "createMapView", "_g_mainBotton", 145, 0},   {kFloors, "createFloorView", "_txt_propNum", 0, 0},
      {kFloors, "createFloorView", "_g_goto", 145, 0},    {kFloors, "createFloorView", "_g_next", 290, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << module << ' ' << factory << ' ' << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << module << ' ' << factory << ' ' << path;
  }
}

// An empty list is a real check: it demands that no field of that view starts hidden. The vectors
// are compared whole, so names must also come in the order hiddenFields gives them.
TEST(Dungeons, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kFj, "createMainView", {}},
      {kQn, "createEventSmallItem", {"_gTime"}},
      {kQn, "createEventBigItem", {}},
      {kIsland, "createExploreView", {"_g_openBox"}},
      {kIsland, "createFightView", {"_btn_fight"}},
      {kGrid, "createMyEnemyItem", {"_btnOpen", "_gTxt2"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
  // This reads the object's own flag, so unlike isShown it would not pass merely because a parent
  // is hidden.
  EXPECT_FALSE(find(build(kWuj, "createBoxEventView"), "imgBg_0").isVisible);
}

TEST(Dungeons, HidingAGroupHidesJustWhatBelongsToIt) {
  const struct {
    const char *module, *factory, *group, *inside, *outside;
  } cases[] = {
      {kFj, "createMainView", "_gCheckSkip", "_rTxtSTip", "_rTxtBTip"},
      {kFj, "createGoRect", "_gFight", "_txtFTime", "_btnNext"},
      {kFj, "createVisitList", "_gBox", "_gBox/btnClose", "_bmTitle"},
      {kQn, "createBoxEventView", "_gInfo", "_btnAttack", "_scrollView"},
      {kTomb, "createSendSuitItem", "_g_fight", "_img_prop", "_img_choose"},
      {kTomb, "createSendView", "_g_box", "_bm_title", "_btn_send"},
      {kIslandPages, "createBoxHoldPop", "_g_down", "_txt_info6", "_txt_info1"},
      {kGrid, "createGridMap", "_g_btnStone", "_img_stoneRed", "_bm_stone"},
  };
  for (const auto& [module, factory, group, inside, outside] : cases) {
    auto view = build(module, factory);
    // The view is kept in a variable and find returns a reference into it, so the change made here
    // is what the next two lookups see. The outside part guards against a group that has grown to
    // take in too much.
    find(view, group).isVisible = false;
    EXPECT_FALSE(isShown(find(view, inside))) << factory << ' ' << inside;
    EXPECT_TRUE(isShown(find(view, outside))) << factory << ' ' << outside;
  }
}

// Tags without a leading underscore are reached by a path from a named group, and find throws when
// a step is missing. Renaming or regrouping such a part thus breaks the lookup at run time, not at
// compile time.
TEST(Dungeons, ControllersFindThePlainTaggedParts) {
  const struct {
    const char *module, *factory, *path;
  } cases[] = {
      {kQn, "createFurnaceView", "_gGridComp/gMove/gMoveRed"},
      {kQn, "createSortMineral", "_gGridComp/gDown/imgArrowL"},
      {kQn, "createGridItem2", "_gLock/imgLock2"},
      {kTomb, "createEventView", "_g_skill/g5"},
      {kTomb, "createPassItem", "_g_award4/img_lock"},
      {kIsland, "createMapView", "_g_map/mask_2/btn_map2"},
      {kIsland, "createMapView", "_g_head/g_head3_4"},
      {kGrid, "createEnemyView", "_btn3/tip"},
      {kFloors, "createFloorView", "_g_floor2/g_reward/btn_get"},
  };
  for (const auto& [module, factory, path] : cases) EXPECT_NO_THROW(find(build(module, factory), path)) << path;

  // The first piece is img_1 and not img_mo1, so code that puts the names together from a number
  // has to treat it apart and start img_mo at 2.
  EXPECT_THAT(childTags(find(build(kFloors, "createFenceView"), "_g_mo")),
              ElementsAre("img_1", "img_mo2", "img_mo3", "img_mo4", "img_mo5", "img_mo6", "img_mo7", "img_mo8"));
}

// The middle point is g1 on the first map but has the highest number on the other two, g37 of 37
// and g39 of 39. The tolerance of 40 lets it lie between 1085 and 1165 across and between 1178 and
// 1258 down. The count takes in every direct child of the root, so anything else added there
// changes it.
TEST(Dungeons, EachTombMapHasItsOwnPointsAroundAMiddleOne) {
  const struct {
    const char *factory, *middle;
    std::size_t count;
  } cases[] = {{"createMap1", "g1", 35}, {"createMap2", "g37", 37}, {"createMap3", "g39", 39}};
  for (const auto& [factory, middle, count] : cases) {
    auto map = build(kTomb, factory);
    EXPECT_EQ(childTags(map.root()).size(), count) << factory;
    EXPECT_NEAR(find(map, middle).x, 1125, 40) << factory;
    EXPECT_NEAR(find(map, middle).y, 1218, 40) << factory;
  }
}

// Child order differs between the two items, and so does the group that holds the pair, gNormal or
// gNext. Code shared by both should go by tag and not by index.
TEST(Dungeons, TheTwoEventItemsStackTheirLooksInOppositeOrder) {
  EXPECT_THAT(childTags(find(build(kQn, "createEventSmallItem"), "gNormal")), ElementsAre("_imgLock", "_imgUnlock"));
  EXPECT_THAT(childTags(find(build(kQn, "createEventBigItem"), "gNext")), ElementsAre("_imgUnlock", "_imgLock"));
}

}  // namespace
