/*
 * Checks the view trees of the army, race, camp and war screens: how parts move and grow on a tall
 * screen, what starts hidden, whether rows line up with their heads, and which child comes last.
 * The larger checks run a table of cases through build or growthOf, pick parts out by tag or by a
 * slash-separated path of tags, and name the failing case in the message. Each test builds its own
 * prefabs, so nothing carries over between tests and their order does not matter.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

// These names start at active or common, while the business and campaign tests hand the same
// helpers names that start at assets.fabs.
constexpr const char* kArmy = "active.raiseArmyView.raiseArmyViewFabs";
constexpr const char* kNotice = "common.noticeView";
constexpr const char* kRace = "active.pointRaceView.pointRaceViewFabs";
constexpr const char* kCampPage = "active.chuHanBattleView.OtherViewFabs";
constexpr const char* kBoard = "active.chuHanBattleView.MainViewFabs";
constexpr const char* kOfficers = "active.hundredOfficerView.mainViewFabs";
constexpr const char* kGroupFight = "active.singleGroupFightView.mainViewFabs";
constexpr const char* kWar = "active.threeWayView.threeWayFabs1";
constexpr const char* kWarCity = "active.threeWayView.threeWayFabs2";

// The button is built by a factory of its own, apart from the slot in the commander view, so its
// move on screen is the sum of two shifts. Only the sum is fixed: a slot that takes the whole
// extra height with a button that stays put passes, and so do two halves.
TEST(ArmyBattles, TheOneKeyButtonKeepsItsDistanceFromTheBottomEdge) {
  float slot = growthOf(kArmy, "createCommanderView", "_gDown").shift;
  float button = growthOf(kArmy, "createDownView_1", "_btnOneKey").shift;
  EXPECT_NEAR(slot + button, kTallHeight - kDesignHeight, 0.01);
}

// Shift is how far a part moves between the two heights, stretch how much taller it gets. A row of
// 0 and 290 grows while its origin stays; 145 is half of the full 290. A part inside a group needs
// its own figures: _gNoJoin shifts by 290 and does not stretch, yet its rect_18 shifts by 145 and
// stretches by 290.
TEST(ArmyBattles, TallScreens) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kArmy, "createDetailView", "_btnAttack", 0, 0},
      {kArmy, "createDetailView", "_gNoJoin", 290, 0},
      {kArmy, "createDetailView", "_gNoJoin/rect_18", 145, 290},
      {kArmy, "createDownView_1", "_rtxtMsg1", 145, 0},
      {kArmy, "createFightView", "_btnOne", 145, 0},
      {kArmy, "createFightView", "_imgMask1", 145, 0},
      {kArmy, "createReportView", "_rtxtCannonNum", 0, 0},
      {kArmy, "createShopView", "img_175_0", 290, 290},
      {kRace, "createMainView", "_rectBg", 0, 290},
      {kRace, "createMainView", "_imgBottom", 290, 0},
      {kRace, "createMainView", "_gRankDetail", 290, 0},
      {kCampPage, "createMainView", "_listRank", 0, 290},
      {kCampPage, "createMainView", "_btnGo", 290, 0},
      {kBoard, "createServantRankView", "_listServant", 0, 290},
      {kOfficers, "createMainView", "_gCity/g2", 145, 0},
      {kOfficers, "createMainView", "_btnPlan", 290, 0},
      {kGroupFight, "createSignUpView", "_txtPlan2", 145, 0},
      {kGroupFight, "createSignUpView", "_txtPop1Left4", 290, 0},
      {kWar, "createMainView", "_g_city/g9", 145, 0},
      {kWar, "createMainView", "_pro_myHP", 290, 0},
      {kWar, "createTalentView", "container_12", 290, 290},
      {kWarCity, "createCityView", "_cl_enemy", 0, 290},
      {kWarCity, "createCityView", "_txt_tip2", 145, 0},
  };
  // The bindings take the struct's members by position, so reordering the members means reordering
  // these names too.
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << module << ' ' << factory << ' ' << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << module << ' ' << factory << ' ' << path;
  }
}

// The whole list is compared, so a field that newly starts hidden fails the test just as one that
// newly shows does, and the names must stand in the order hiddenFields gives them. An empty list
// demands that no field starts hidden.
TEST(ArmyBattles, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kArmy, "createDetailView", {}},
      {kArmy, "createTopRankView", {"_gAreaRow"}},
      {kArmy, "createPaoItem", {"_imgLight"}},
      {kArmy, "createShopView", {"_rtxtActiveTime"}},
      {kRace, "createMainView", {"_gBothRank", "_gTop_1"}},
      {kBoard, "createTopRankView", {"_gAreaRow"}},
      {kOfficers, "createMainView", {"_gLimit"}},
      {kGroupFight, "createSignUpView", {"_gPop1", "_gPop2", "_gPop4"}},
      {kGroupFight, "createPlanDetailView", {"_gPop1", "_gPop2", "_gPop4"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
}

// A row is a separate tree with its own origin, so the x of its column is added to the x of the
// slot it goes into. With a slot at -200 and a column at 40 the text lands at -160, and a head
// from -164 to -156 would pass.
TEST(ArmyBattles, RowsStandUnderTheirHeads) {
  const struct {
    const char *module, *panel, *slot, *head, *row, *column;
  } cases[] = {
      {kArmy, "createTopRankView", "_gItem", "_gAreaRow/txtRow1", "createMainViewAreaItem", "_txtIndex"},
      {kArmy, "createTopRankView", "_gItem", "_gPersonalRow/txtRow5", "createMainViewPelItem", "_txtRates"},
      {kBoard, "createTopRankView", "_gItem", "_gAreaRow/txtRow4", "createMainViewPelItem", "_txtName"},
      {kBoard, "createTopRankView", "_gItem", "_gPersonalRow/txtRow4", "createMainViewServantItem", "_txtScore"},
      {kRace, "createMainView", "_gRankDetail", "_gTop_2/txt_290_2", "createAreaRankItem", "_txtNum"},
      {kRace, "createMainView", "_gRankDetail", "_gTop_1/txt_290_0", "createPersonalRankItem", "_txtName"},
      {kGroupFight, "createSignUpView", "_cusListViewPop2", "_txtTitle2_3", "createPop2Item", "_gColor3"},
  };
  for (const auto& each : cases) {
    ui::Prefab panel = build(each.module, each.panel), row = build(each.module, each.row);
    float x = screenX(find(panel, each.slot)) + screenX(find(row, each.column));
    EXPECT_NEAR(x, screenX(find(panel, each.head)), 4) << each.module << ' ' << each.row;
  }
}

// The tag Group_2340 recurs under several groups, so the path has to name the group as well. The
// factory matters too: under _gPop4 the callout stands at 195.19, 445 in the sign-up view but at
// -137.14, 91.98 in the plan detail.
TEST(ArmyBattles, TheGroupFightsCallOutsStandWhereTheirPlacesPutThem) {
  const struct {
    const char *factory, *place;
    float x, y;
  } cases[] = {
      {"createSignUpView", "_gPop1/Group_2340", 500.44, 478.28},
      {"createSignUpView", "_gPop2/Group_2340", 444.5735, 526.02},
      {"createSignUpView", "_gPop4/Group_2340", 195.19, 445},
      {"createPlanDetailView", "_gPop4/Group_2340", -137.14, 91.98},
  };
  for (const auto& [factory, place, x, y] : cases) {
    // The prefab is kept in a local because callout refers to an object inside it and is read in
    // later statements.
    ui::Prefab screen = build(kGroupFight, factory);
    const ui::Object& callout = find(screen, place);
    EXPECT_FLOAT_EQ(screenX(callout), x) << factory << ' ' << place;
    EXPECT_FLOAT_EQ(screenY(callout), y) << factory << ' ' << place;
  }
}

// Children that come later lie over earlier ones, so appending a child after the one named here
// fails the case. Each root listed must have at least one child for back() to be valid.
TEST(ArmyBattles, WhatLiesOnTop) {
  const struct {
    const char *module, *factory, *last;
  } cases[] = {
      {kArmy, "createDetailView", "_gTopRank"},    {kArmy, "createPersonalItem2", "rect"},
      {kArmy, "createAreaItem", "_gRank"},         {kOfficers, "createPlanFindView", "gSelectPlayer"},
      {kGroupFight, "createSignUpView", "_gMask"}, {kWar, "createTalentItem", "_rect"},
  };
  for (const auto& [module, factory, last] : cases) {
    EXPECT_EQ(childTags(build(module, factory).root()).back(), last) << module << ' ' << factory;
  }
}

// Two groups share the tag _gMsg. The bare name must lead to the one with _gHonner and gTopMsg,
// while the other is reached by the path through _gMultiplePanel.
TEST(ArmyBattles, TheNoticesMessageFieldIsTheLatestRecord) {
  ui::Prefab notice = build(kNotice, "createNoticeView");
  EXPECT_THAT(childTags(find(notice, "_gMsg")), ElementsAre("_gHonner", "gTopMsg"));
  EXPECT_THAT(childTags(find(notice, "_gMultiplePanel/_gMsg")), ElementsAre("imgMultipleBg", "_scrollView"));
}

// In the army item the figure is a child of Mask_1; in the pao item it sits directly in _gMain,
// with no mask between. Contains leaves room for the other children of _gMain.
TEST(ArmyBattles, OnlyTheGeneralsCardMasksItsFigure) {
  EXPECT_THAT(childTags(find(build(kArmy, "createArmyItem"), "_gMain/Mask_1")), ElementsAre("_gImgRole"));
  EXPECT_THAT(childTags(find(build(kArmy, "createPaoItem"), "_gMain")), testing::Contains("_gImgRole"));
}

TEST(ArmyBattles, TheWarsInterludeDoesNotExposeItsServantBackground) {
  ui::Prefab interlude = build(kWar, "createFightInterlude");
  EXPECT_EQ(interlude.findField("_imgServantBg"), nullptr);
  // The image is still in the tree, under a tag without the underscore. The null check above would
  // also pass if the image were gone, so this line is needed beside it.
  EXPECT_THAT(childTags(find(interlude, "_gImgBg")), ElementsAre("imgServantBg"));
}

}  // namespace
