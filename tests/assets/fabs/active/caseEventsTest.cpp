/*
 * Checks the screens of the case events: the map, the team, the clue draw, the board, the case
 * fight and the search. Tables cover growth on a tall screen, fields that start hidden and fields
 * that vanish along with a group. The remaining tests pin down child tags and their order, a field
 * that must be missing, and the mirrored layout of two items. Every test works on prefabs it
 * builds itself, so changing one, as the group test does, affects no other.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kTeam = "active.bwEventNoteView.bwEventNoteFabs1";
constexpr const char* kMap = "active.bwEventNoteView.bwEventNoteFabs2";
constexpr const char* kDraw = "active.bwDrawView.bwDrawFabs";
constexpr const char* kBoard = "active.bwShapeView.bwShapeViewFabs";
constexpr const char* kFight = "active.caseFightView.mainViewFabs";
constexpr const char* kFightPopups = "active.caseFightView.otherFabs";
constexpr const char* kChapters = "active.baoQingTianView.mainViewFabs";
constexpr const char* kSearch = "active.baoQingTianView.otherViewFabs";

// The mask's origin must be the middle of the screen at both heights, and its height must grow by
// exactly as much as the screen does. The position alone would not show that: a mask of fixed size
// could be centred too and leave strips uncovered on a tall screen.
TEST(CaseEvents, TheSearchSceneIsDimmedFromEdgeToEdge) {
  for (double height : {kDesignHeight, kTallHeight}) {
    ui::Prefab view = build(kSearch, "createSearchView", height);
    EXPECT_FLOAT_EQ(screenY(find(view, "_maskCombine")), height / 2);
  }
  EXPECT_EQ(growthOf(kSearch, "createSearchView", "_maskCombine").stretch, kTallHeight - kDesignHeight);
}

// A path can recur with other figures in a sibling factory, so each case names both. _btn_tiLi
// shifts by 290 in createGameView but by 145 in createSolveCaseView. Parts of one screen may also
// part ways: in createCaseDetail the list stretches by 290 while imgBg keeps its size.
TEST(CaseEvents, TallScreens) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kMap, "createMapView", "_cs_map", 0, 290},
      {kMap, "createMapView", "_g_trap/imgDimmer", 145, 290},
      {kMap, "createMapView", "_img_clound2", 145, 0},
      {kMap, "createMapView", "_g_btnVisit", 290, 0},
      {kMap, "createFightView", "_btn_fight", 145, 0},
      {kMap, "createFightView", "_txt_myhp", 290, 0},
      {kMap, "createGetBuffView", "_txt_detail", 145, 0},
      {kTeam, "createCaseView", "_cl_answer", 0, 290},
      {kTeam, "createCaseView", "_btn_submit", 290, 0},
      {kTeam, "createClueView", "_txt_none", 145, 0},
      {kTeam, "createEndCaseView", "_cl_list", 0, 290},
      {kTeam, "createTeamView", "_btnExplore", 145, 0},
      {kTeam, "createTeamView", "_gChat", 0, 0},
      {kDraw, "createMainView", "_g_clue/g1", 0, 0},
      {kDraw, "createMainView", "_cb_skip", 145, 0},
      {kDraw, "createMainView", "_g_shop", 290, 0},
      {kDraw, "createCaseDetail", "imgBg", 0, 0},
      {kDraw, "createCaseDetail", "_cl_cusListView", 0, 290},
      {kDraw, "createClueDetail", "_btn_sendOrAsk", 145, 0},
      {kBoard, "createGameView", "_g_schedule", 0, 0},
      {kBoard, "createGameView", "_btn_tiLi", 290, 0},
      {kBoard, "createSolveCaseView", "_btn_tiLi", 145, 0},
      {kFight, "createWarView", "_imgTouchMask", 0, 290},
      {kFight, "createWarView", "_btnAttack", 290, 0},
      {kChapters, "createMainView", "imgBg", 290, 290},
      {kSearch, "createSearchView", "_gSerach", 0, 0},
      {kSearch, "createSearchView", "_gBig", 290, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << module << ' ' << factory << ' ' << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << module << ' ' << factory << ' ' << path;
  }
}

// Parts that start hidden still have to be laid out. _g_trap and _gBig are listed here, and the
// tall-screen table above measures imgDimmer inside the first and the second itself.
TEST(CaseEvents, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kMap, "createMapView", {"_g_trap"}},
      {kMap, "createLeaveView", {}},
      {kDraw, "createSendOrAskView", {}},
      {kBoard, "createScheduleItem", {"_img_2"}},
      {kFight, "createWarView", {"_gMiddleTip"}},
      {kFight, "createBattleReportView", {}},
      {kFightPopups, "createCaseDetailView", {"_gMidNoOne"}},
      {kChapters, "createMainView", {"_richTextScore"}},
      {kSearch, "createSearchView", {"_gBig"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
}

// Shows which fields lie inside a group: once the group is hidden, a field within it no longer
// counts as shown, while one outside it stays. In createBattleReportView, hiding _gContent takes
// _inputPlayID away but leaves _cusListView.
TEST(CaseEvents, WhatHidesWithAGroup) {
  const struct {
    const char *module, *factory, *group, *field;
    bool isShown;
  } cases[] = {
      {kMap, "createMapView", "_g_startbox", "_txt_startnum", true},
      {kMap, "createMultiEventBox", "_g_box", "_cl_list", true},
      {kTeam, "createGetCorrAnsBox", "_g_box", "_cl_list", false},
      {kDraw, "createCardItem", "_g_num", "_g_star", false},
      {kDraw, "createRecordView", "_g_box", "_bm_title", false},
      {kBoard, "createRankAwardView", "_g_top", "_bm_title", true},
      {kFight, "createCaseItemMid2", "_gDown", "_gInfo/g4", false},
      {kFight, "createBattleReportView", "_gContent", "_inputPlayID", false},
      {kFight, "createBattleReportView", "_gContent", "_cusListView", true},
  };
  // The row is not unpacked into bindings as in the other tables, because a binding called isShown
  // would hide the function of that name called below.
  for (const auto& row : cases) {
    ui::Prefab view = build(row.module, row.factory);
    // Changes the tree just built, so every case needs a fresh view; a shared one would keep the
    // groups hidden by earlier cases.
    find(view, row.group).isVisible = false;
    EXPECT_EQ(isShown(find(view, row.field)), row.isShown) << row.factory << ' ' << row.field;
  }
}

// These tags have no leading underscore, and their order is fixed along with their names. The clue
// groups run from g8 down to g1, which leaves g1 as the last child, on top of the rest.
TEST(CaseEvents, PlainTagsThatControllersLookUp) {
  ui::Prefab view = build(kDraw, "createMainView");
  EXPECT_THAT(childTags(find(view, "_g_clue")), ElementsAre("g8", "g7", "g6", "g5", "g4", "g3", "g2", "g1"));
  ui::Prefab icon = build(kDraw, "createClueIcon");
  EXPECT_THAT(childTags(find(icon, "_g_star")), ElementsAre("img_150", "img_133", "img_133_0", "img_133_1",
                                                            "img_starLight1", "img_starLight2", "img_starLight3"));
  ui::Prefab board = build(kBoard, "createGameView");
  EXPECT_THAT(childTags(find(board, "_g_borad/g_container6")), ElementsAre("g_roleIcon6"));
}

TEST(CaseEvents, TheRoleCardHasNoPropBubble) {
  ui::Prefab card = build(kDraw, "createPreItem3");
  EXPECT_EQ(card.findField("_gProp"), nullptr);
  // Being last, _imgUse lies over everything else in the halo group, so a part added later has to
  // go in before it.
  EXPECT_EQ(childTags(find(card, "_gHalo")).back(), "_imgUse");
}

// The two items mirror each other about x = 0: a request has the clue on the left and the player
// on the right, a gift the reverse. The comparisons are strict, so a part placed exactly at 0
// fails for either item.
TEST(CaseEvents, RequestsAndGiftsHaveClueAndPlayerOnOppositeSides) {
  ui::Prefab request = build(kDraw, "createAskItem"), gift = build(kDraw, "createGetSendItem");
  for (const char* path : {"_g_clue", "_g_star", "_txt_num", "_txt_clue"}) {
    EXPECT_LT(screenX(find(request, path)), 0) << path;
    EXPECT_GT(screenX(find(gift, path)), 0) << path;
  }
  for (const char* path : {"_g_head", "_txt_name"}) {
    EXPECT_GT(screenX(find(request, path)), 0) << path;
    EXPECT_LT(screenX(find(gift, path)), 0) << path;
  }
}

}  // namespace
