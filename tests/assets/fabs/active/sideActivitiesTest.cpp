// The term of office, recruiting, the children's battle, the banquet, the nickname event and the wives' mill.
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// These names carry the assets.fabs prefix in full and are string_views onto literals, which live
// as long as the program, so the tables below can hold them without copying.
constexpr std::string_view kTerm = "assets.fabs.active.hundredLeader.hundredLeaderViewFabs";
constexpr std::string_view kChildren = "assets.fabs.active.childBattle.MainViewFabs";
constexpr std::string_view kServants = "assets.fabs.active.currencyRecruitView.MainViewFabs";
constexpr std::string_view kBanquet = "assets.fabs.active.officalBanquetView.officalBanquetViewFabs";
constexpr std::string_view kNickname = "assets.fabs.active.warlordsView.warlordsViewFabs";
constexpr std::string_view kWives = "assets.fabs.active.wifeRecruitView.wifeRecruitViewFabs";
constexpr std::string_view kCompanion = "assets.fabs.active.yanyunerView.yanyunerViewFabs";
constexpr std::string_view kMill = "assets.fabs.active.zhizaoView.zhizaoViewFabs";

// Rows for one factory are chosen from different regions, so that a screen moved as a whole would
// fail. In createGuide, _top stays at 0 while _img_frame goes down with the edge by 290.
TEST(SideActivities, EachRegionKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift, stretch;
  } cases[] = {
      {kTerm, "createNoStart", "_imgTopBg", 0, 0},
      {kTerm, "createNoStart", "_txt_attr1", 290, 0},
      {kTerm, "createStart", "_randomEvent2", 145, 0},
      {kTerm, "createStart", "_btn_event3", 290, 0},
      {kTerm, "createGuide", "_top", 0, 0},
      {kTerm, "createGuide", "_img_frame", 290, 0},
      {kChildren, "createChildNpcView", "_list", 0, 290},
      {kChildren, "createChildNpcView", "_gMyInfo", 290, 0},
      {kServants, "createNewDetaView", "_l2CusListView", 290, 0},
      {kServants, "createNewDetaView", "_gMoushiTab1", 0, 0},
      {kBanquet, "createBanquetInView", "_scrollView", 0, 290},
      {kNickname, "createMainView", "_scrollReward", 290, 290},
      {kWives, "createDetailFetterView", "_gContent", 290, 0},
      {kCompanion, "createMissionView", "_listMission", 0, 290},
      {kCompanion, "createFetterView", "_bmMain", 145, 0},
      {kMill, "createMainView", "_cusScroll", 0, 290},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << factory << " " << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << factory << " " << path;
  }
}

// The expected names are in alphabetical order and must match the result of hiddenFields
// completely. The first row has an empty list on purpose: it fails as soon as a field of that
// screen starts hidden.
TEST(SideActivities, WhatStartsHidden) {
  const struct {
    std::string_view module, factory;
    // The list holds std::string and not string_view because it is compared as a whole vector with
    // the result of hiddenFields, and vectors of different element types can't be compared.
    std::vector<std::string> hidden;
  } cases[] = {
      {kTerm, "createNoStart", {}},
      {"assets.fabs.active.hundredLeader.leaderTagViewFab", "createItemLeaderTag", {"_btnLock"}},
      {kChildren, "createDisPatchView", {"_gChild"}},
      {kChildren, "createActiveView", {"_gButton"}},
      {kChildren, "createTopRankItem", {"_imgMe"}},
      {kBanquet, "createDeskItem", {"_Group2"}},
      {kNickname, "createMainView", {"_btnLeaveMsg", "_gNoAlli", "_gPrefixName", "_imgIsChange"}},
      {kNickname, "createRewardItem", {"_btnLeader", "_btnMenber", "_gLight", "_haveGetL", "_haveGetR", "_txtCheck"}},
      {kNickname, "createAwardView", {"_imgBg", "_imgTipBg", "_txtTip"}},
      {kWives, "createFetterTab2", {"_g_wife72"}},
      {kMill, "createItemSeat", {"_gCD", "_gTalk"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << " " << factory;
  }
}

// Both prefabs must have a _gRank group, since the lookup goes through it. In the player's view it
// holds the badge and the index, and in the list item the group is there but empty.
TEST(SideActivities, OnlyThePlayersOwnChildHasItsBadgeInTheRankGroup) {
  EXPECT_THAT(childTags(find(build(kChildren, "createChildNpcView"), "_gRank")), ElementsAre("_imgBg", "_txtIndex"));
  EXPECT_THAT(childTags(find(build(kChildren, "createChildNpcItem"), "_gRank")), IsEmpty());
}

// Children are drawn in order, later ones over earlier ones. The background of floor 2 therefore
// lies beneath floor 1, floor 5 comes before 3 and 4 and is covered by them where they meet, and
// _gMask lies over everything in the container. Sorting the floors by number would change which
// seams show.
TEST(WivesMill, FloorsAreDrawnSoThatTheRightSeamsShow) {
  auto mill = build(kMill, "createMainView");
  EXPECT_THAT(childTags(find(mill, "_gContainer")),
              ElementsAre("_imgFloorBg_2", "_gFloor_1", "_gEffect_1_1", "_gFloor_2", "_gFloor_5", "_gFloor_3",
                          "_gFloor_4", "_gFloor_6", "_gAni_6_6", "_gFloor_7", "_gMask"));
  // Floor 4's background is a child of floor 3, so it is drawn and moved with that group, before
  // _gFloor_4 itself. Contains is enough because floor 3 holds other things too.
  EXPECT_THAT(childTags(find(mill, "_gFloor_3")), Contains("_imgFloorBg_4"));
}

TEST(WivesMill, EverySeatLiesOnItsOwnFloor) {
  auto mill = build(kMill, "createMainView");
  auto floorTag = [](int number) { return "_gFloor_" + std::to_string(number); };
  for (int seat = 1; seat <= 30; ++seat) {
    // Integer division puts five seats on each floor: seats 1 to 5 give 1, seat 6 gives 10 / 5 =
    // 2, and seat 30 gives 34 / 5 = 6.
    const int floor = (seat + 4) / 5;
    // The path goes through the floor's group, so the seat must be a child of that floor and not
    // merely be drawn near it.
    const float y = screenY(find(mill, floorTag(floor) + "/_gNode_" + std::to_string(seat)));
    EXPECT_GT(y, screenY(find(mill, floorTag(floor)))) << seat;
    // Screen y grows downwards, so the seat has to lie between its floor's origin and the next
    // one's. Seat 30 is on floor 6 and is measured against _gFloor_7, which is why a seventh floor
    // is needed though the loop never looks for a seat on it.
    EXPECT_LT(y, screenY(find(mill, floorTag(floor + 1)))) << seat;
  }
}

}  // namespace
