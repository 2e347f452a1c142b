/*
 * Checks the screens of the camp wars, where several modules offer factories of the same name
 * whose layouts differ. Tables compare the growth on a tall screen and the fields that start
 * hidden, module by module. The other tests look into single trees for the place of the rank tip,
 * the numbering of city slots and the order of a player row's texts. A larger y lies lower on the
 * screen, which the position checks rely on.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kFlagFights = "active.flagBattleView.fightViewFabs";
constexpr const char* kYanwutanFights = "active.yanwutanView.otherFabs";
constexpr const char* kContestFights = "active.newStrongestServantView.otherFabs";
constexpr const char* kContest = "active.strongestServantView.strongestServantMainViewFabs";
constexpr const char* kNewContest = "active.newStrongestServantView.newStrongestServantMainViewFabs";
constexpr const char* kContestWar = "active.newStrongestServantView.mainViewFabs";
constexpr const char* kOpWar = "active.opYanwutanView.mainViewFabs";

// Factory and path alone do not settle the result here. For gInfo/img_58 in createCampView the
// flag fights give a shift of 290 and the contest fights 0, both with a stretch of 290, so figures
// must not be copied from one module to another.
TEST(CampWars, EachEditionTakesATallScreenInItsOwnWay) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kFlagFights, "createCampView", "img_55", 145, 290},
      {kFlagFights, "createCampView", "gInfo/img_58", 290, 290},
      {kFlagFights, "createCampView", "_btnFight", 290, 0},
      {kYanwutanFights, "createCampView", "_btnFight", 0, 0},
      {kYanwutanFights, "createCityView", "_dTableView", 0, 0},
      {kContestFights, "createCampView", "gInfo/img_58", 0, 290},
      {kContestFights, "createCityView", "Group_113/_btnFight", 290, 0},
      {kContestFights, "createCityView", "_txtTip", 0, 0},
      {kContest, "createMainView", "_gButton", 290, 0},
      {kNewContest, "createMainView", "_gButton", 0, 0},
      {"active.yanwutanView.mainViewFabs", "createWarView", "_gNoServantTip", 0, 0},
      {kContestWar, "createWarView", "_gNoServantTip", 290, 0},
      {kOpWar, "createWarView", "_gStart", 0, 0},
      {kOpWar, "createWarView", "_btnVisit", 290, 0},
      {"active.flagBattleView.mainViewFabs", "createInSideCity", "_gAllCamp", 290, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    // The comparison is exact, without the 0.01 margin of the other tall-screen tests. Whole
    // numbers such as 145 and 290 are exact in a float, so even a small rounding remainder in a
    // layout fails here.
    EXPECT_EQ(growth.shift, shift) << module << ' ' << factory << ' ' << path;
    EXPECT_EQ(growth.stretch, stretch) << module << ' ' << factory << ' ' << path;
  }
}

// The same factory can hide different tabs: createTopRankView starts with _gTab and _gTab2 hidden
// in the contest war, but with _gTab and _gTab3 in the yanwutanViewV2 module.
TEST(CampWars, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kFlagFights, "createCampView", {}},
      {kFlagFights, "createMemberItem", {"_rtxtNum"}},
      {kFlagFights, "createMyItem", {"_rtxtReTime"}},
      {kYanwutanFights, "createBattleReportItem", {"_btnUnder"}},
      {kContest, "createMainView", {"_gMiddleTip"}},
      {kContestWar, "createWarView", {"_imgRedBestServant"}},
      {kContestWar, "createTopRankView", {"_gTab", "_gTab2"}},
      {"active.yanwutanViewV2.mainViewFabs", "createTopRankView", {"_gTab", "_gTab3"}},
      {kOpWar, "createWarView", {"_gHelpIcon", "_gMap"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
}

TEST(CampWars, TheEmptyRankTipStandsInTheRowsPlaceOfTheShortForm) {
  for (const char* module : {"active.yanwutanView.mainViewFabs", "active.yanwutanViewV2.mainViewFabs", kContestWar}) {
    ui::Prefab panel = build(module, "createTopRankView");
    const ui::Object& tip = find(panel, "_txtRankTip");
    EXPECT_EQ(screenX(tip), 0) << module;
    // A negative y is above the panel's origin. Together with the two checks below, the tip must
    // be lower than the first head, higher than _imgMore and still above the origin.
    EXPECT_LT(screenY(tip), 0) << module;
    EXPECT_GT(screenY(tip), screenY(find(panel, "_gAreaRow/txtRow1"))) << module << ": over the heads";
    EXPECT_LT(screenY(tip), screenY(find(panel, "_imgMore"))) << module << ": under the more control";
  }
  // The case fight's copy of the panel keeps its tip on the origin.
  ui::Prefab caseFight = build("active.caseFightView.mainViewFabs", "createTopRankView");
  EXPECT_EQ(screenY(find(caseFight, "_txtRankTip")), 0);
}

// Picture g_N and group e_N belong together by number, and the numbers run on from city to city:
// city3 holds 5 to 7, city5 holds 9. In city3 the groups follow imgSoldier, so they lie over it.
TEST(CampWars, EveryCitySlotHasItsPictureAndAGroupAboveIt) {
  ui::Prefab city = build("active.flagBattleView.mainViewFabs", "createInSideCity");
  EXPECT_THAT(childTags(find(city, "gUp/city3/gBuild")), ElementsAre("g_5", "g_6", "g_7"));
  EXPECT_THAT(childTags(find(city, "gUp/city3/gOther")), ElementsAre("imgSoldier", "e_5", "e_6", "e_7"));
  EXPECT_THAT(childTags(find(city, "gUp/city5/gBuild/g_9")), ElementsAre("gImgCity"));
  EXPECT_EQ(childTags(find(city, "gUp/city1/gOther")).back(), "e_1");
}

// The numbers in the field names do not follow the lines: _rtxt3 stands second from the top and
// _rtxt2 third. Code that fills a row has to go by the field, not by its place.
TEST(CampWars, APlayerRowReadsOneThreeTwoFour) {
  ui::Prefab row = build(kOpWar, "createPlayerItem");
  EXPECT_LT(row.field("_rtxt1").y, row.field("_rtxt3").y);
  EXPECT_LT(row.field("_rtxt3").y, row.field("_rtxt2").y);
  EXPECT_LT(row.field("_rtxt2").y, row.field("_rtxt4").y);
}

}  // namespace
