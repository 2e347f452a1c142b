/*
 * Builds the views that named modules and factories make and checks facts about their trees: how
 * parts move and grow, what starts hidden, which fields exist, where lines end and which children
 * a group has. Each test names a module and a factory, has `build` make the tree, walks to a part
 * with `find` by a path whose tags are split by slashes, and compares one reading of it. The tests
 * share only the module names below and build their own trees, so they may run in any order.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kKnockout = "active.refuteView.refuteViewFabs";
constexpr const char* kWarMap = "active.refuteView.refuteViewMapFabs";
// The same last part as in `kKnockout`, under another view: only the middle of the name tells the
// two apart, and the tests below expect different results from them.
constexpr const char* kNewKnockout = "active.newRefuteView.refuteViewFabs";
constexpr const char* kNewWarMap = "active.newRefuteView.refuteViewMapFabs";
constexpr const char* kSect = "active.sectBattleView.sectMainFabs";
constexpr const char* kSectBuilding = "active.sectBattleView.sectBattleFabs";
constexpr const char* kSectRanks = "active.sectBattleView.sectInviteFabs";
constexpr const char* kSiege = "active.deadRisingView.deadRisingFabs";
constexpr const char* kSiegeMaps = "active.deadRisingView.defendMapViewFabs";
constexpr const char* kOrderMap = "active.dqFactoryView.mapViewFabs";

TEST(AllianceWars, TallScreens) {
  const struct {
    const char *module, *factory, *path;
    // Both are 0 for a part that stays as it is. The bottom edge sinks by 290 with the top kept in
    // three ways, by the point a part is placed by: 0 and 290 from the top, 290 and 290 from the
    // bottom, 145 and 290 from the centre, where 145 down less half of 290 leaves the top at 0.
    float shift, stretch;
  } cases[] = {
      {kKnockout, "createMainView", "_listRank", 0, 290},
      // These two stand on their lower edge, which has to sink as they grow or they would cover their heads.
      {kNewKnockout, "createGroupDraw", "_listDraw", 290, 290},
      {kNewKnockout, "createGroupRank", "_listRank", 290, 290},
      {kNewKnockout, "createGroupRank", "_gTopRow", 0, 0},
      {kKnockout, "createMainView", "_gMyRank", 290, 0},
      {kKnockout, "createMainView", "_btnRank", 290, 0},
      {kWarMap, "createWarView", "_scrollViewList", 0, 0},
      {kWarMap, "createWarView", "_imgBgBottom", 0, 0},
      {kWarMap, "createWarView", "_btnVisit", 290, 0},
      {kNewWarMap, "createWarView", "_scrollViewList", 0, 290},
      {kNewWarMap, "createWarView", "imgBgBottom", 290, 0},
      {kNewKnockout, "createOutRoundView", "_listRound", 0, 290},
      {kNewKnockout, "createOutRoundView", "_btnFight", 290, 0},
      {kSect, "createChooseView", "_gArea/g5", 290, 0},
      {kSect, "createRankView", "_listAward", 0, 290},
      {kSectRanks, "createCampInfoView", "_list", 0, 0},
      {kSectRanks, "createCampInfoView", "_gMyInfo", 290, 0},
      // Placed by their centres: half the stretch as a shift keeps their top edges under the tabs.
      {kSectRanks, "createMultiRankView", "_list", 145, 290},
      {kSectRanks, "createMultiRankView", "_list2", 145, 290},
      {kSectRanks, "createSingleRankView", "_list", 145, 290},
      {kSiege, "createFightView", "_gEnemy", 0, 0},
      {kSiege, "createFightView", "_gServant", 290, 0},
      {kSiegeMaps, "createDefendMapView", "_gMapView", 0, 0},
      {kSiegeMaps, "createDefendMapView", "_touchMask", 0, 290},
      {kSiegeMaps, "createAttackMapView", "_gChat/img_57_0", 290, 0},
      {kOrderMap, "createMapView", "_btnGetOrder", 290, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    // A failed row doesn't stop the loop, so the message has to name the row: every row fails at
    // this same line.
    EXPECT_NEAR(growth.shift, shift, 0.01) << module << ' ' << factory << ' ' << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << module << ' ' << factory << ' ' << path;
  }
}

TEST(AllianceWars, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    // The whole list is compared, so a field that newly starts hidden fails its row too, and an
    // empty list demands that there be none.
    std::vector<std::string> hidden;
  } cases[] = {
      {kKnockout, "createMainView", {}},
      {kNewKnockout, "createDrawItem", {"_imgSpare"}},
      {kNewKnockout, "createGroupRankItem", {"_gOut"}},
      {kSectBuilding, "createBuildDetail", {"_gBtn"}},
      {kSectRanks, "createMultiRankView", {"_list3"}},
      {kSiegeMaps, "createTopRankView", {"_txtRankTime"}},
      {kSiegeMaps, "createMainViewRankItem", {}},
      {kSiegeMaps, "createDeployListItem2", {"_txtScore"}},
      {kOrderMap, "createMainViewRankItem", {"_txt4"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
  // The same two paths are shown in one module's view and hidden in the other's.
  for (const char* path : {"_btnArea", "_gRow/txtRow4"}) {
    EXPECT_TRUE(isShown(find(build(kSiegeMaps, "createTopRankView"), path))) << path;
    EXPECT_FALSE(isShown(find(build(kOrderMap, "createTopRankView"), path))) << path;
  }
}

TEST(AllianceWars, OnlyTheSecondKnockoutHasTheseFields) {
  const struct {
    const char *first, *second, *factory, *field;
  } cases[] = {
      {kKnockout, kNewKnockout, "createFightItemBgView", "_rTxtRankRange"},
      {kKnockout, kNewKnockout, "createFightItemView", "_rectClick"},
      {kWarMap, kNewWarMap, "createWarView", "_gVisit"},
      {kWarMap, kNewWarMap, "createWarEndView", "_gRole"},
  };
  for (const auto& [first, second, factory, field] : cases) {
    // Checked on both sides: a misspelt field would pass as missing from the first, but fail as
    // missing from the second.
    EXPECT_EQ(build(first, factory).findField(field), nullptr) << field;
    EXPECT_NE(build(second, factory).findField(field), nullptr) << field;
  }
}

TEST(AllianceWars, ABracketCellsLinesBeginLevelWithItsPlaces) {
  const ui::Prefab cell = build(kKnockout, "createItemView");
  // The pairs are spelt out because the numbers don't follow from each other: the first left
  // button is level with `g_1`, the first right one with `g_3`.
  const std::pair<const char*, const char*> cases[] = {
      {"_btnLeftAlliance1", "_gLeftPoint/g_1"},   {"_btnLeftAlliance2", "_gLeftPoint/g_4"},
      {"_txtRankName1", "_gLeftPoint/g_3"},       {"_btnRightAlliance1", "_gRightPoint/g_3"},
      {"_btnRightAlliance2", "_gRightPoint/g_5"}, {"_txtRankName2", "_gRightPoint/g_1"},
  };
  for (const auto& [place, point] : cases) EXPECT_EQ(screenY(find(cell, place)), screenY(find(cell, point))) << place;
}

TEST(AllianceWars, BothLongLinesEndLevelWithTheThirdPlace) {
  const ui::Prefab row = build(kNewKnockout, "createOutItem4");
  // Strings rather than character pointers, so that the names below can be joined with `+`.
  for (std::string side : {"Left", "Right"}) {
    for (std::string slot : {"1", "2"}) {
      // For the left side and slot 1 this is `createLeftLoseLine4_1_1`, whose line starts from
      // `_gLeftLine4_1` in the row.
      const ui::Prefab piece = build(kNewKnockout, "create" + side + "LoseLine4_1_" + slot);
      const ui::Object& start = find(row, "_g" + side + "Line4_" + slot);
      const ui::Object& end = find(piece, "img_700_0_0");
      const ui::Object& place = find(row, "_rTxtMid3");
      // The piece is built apart from the row, so the end's own offset is added to where the row
      // starts the line.
      EXPECT_EQ(screenY(start) + end.y, screenY(place)) << side << slot;
      EXPECT_EQ(screenX(start) + end.x - screenX(place), side == "Left" ? -115 : 115) << side << slot;
    }
  }
}

TEST(AllianceWars, JoinedPairsLeaveTheirFirstPlateToTheController) {
  // Only the left group of the joined pair is empty; its right group and the left one of
  // `createOutItem4` keep their plate.
  EXPECT_THAT(childTags(find(build(kNewKnockout, "createOutItem2"), "_gLeftBg1")), IsEmpty());
  EXPECT_THAT(childTags(find(build(kNewKnockout, "createOutItem2"), "_gRightBg1")), ElementsAre("imgBg"));
  EXPECT_THAT(childTags(find(build(kNewKnockout, "createOutItem4"), "_gLeftBg1")), ElementsAre("imgBg"));
}

TEST(AllianceWars, SomeSectRanksHideTheirNumberWithTheirRank) {
  const struct {
    const char* factory;
    // What `_gRank` holds, in order. A number listed here is hidden along with the group; one that
    // isn't, as in the first row, stays.
    std::vector<std::string> inRank;
  } cases[] = {
      {"createCampInfoItem1", {"_gRankImg"}},
      {"createSingleAllianceItem", {"_gRankImg", "_txtIndex"}},
      {"createSingleRankItem", {}},
      {"createSingleAllianceView", {"_gRankImg", "_txtIndex"}},
      {"createSingleRankView", {"_gRankImg", "_txtMyIndex"}},
  };
  for (const auto& [factory, inRank] : cases) {
    EXPECT_EQ(childTags(find(build(kSectRanks, factory), "_gRank")), inRank) << factory;
  }
}

TEST(AllianceWars, TheAttackMapsRepeatedCellTagsStayApart) {
  const ui::Prefab map = build(kSiegeMaps, "createAttackMapView");
  // The tag `g3` occurs under two groups, so each path starts from its group. The differing
  // children, three here and six below, show that neither lookup landed in the other's cell.
  EXPECT_THAT(childTags(find(map, "_gBuffZombieInfo/g3")), ElementsAre("img_2057", "img_3111_0", "txt"));
  EXPECT_THAT(childTags(find(map, "_gUseProp/g3")),
              ElementsAre("imgMask", "txtPropNum", "imgProp", "img_950", "txtEffect", "imgRed"));
}

}  // namespace
