// The sea trade and the ranking contests.
#include <cmath>
#include <set>

#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::string_view kTrade = "assets.fabs.active.tradeView.tradeViewFabs";
constexpr std::string_view kMarket = "assets.fabs.active.tradeView.businessViewFabs";
constexpr std::string_view kBidding = "assets.fabs.active.qyBeautyBidView.qyBeautyBidViewFabs";
constexpr std::string_view kCourt = "assets.fabs.active.trialView.trialViewFabs";
constexpr std::string_view kEnvoyFight = "assets.fabs.active.waibangComeView.FightViewFabs";
constexpr std::string_view kEnvoyHall = "assets.fabs.active.waibangComeView.MainViewFabs";
constexpr std::string_view kSummit = "assets.fabs.active.summitView.summitViewFabs";
constexpr std::string_view kPageant = "assets.fabs.active.showView.showViewFabs";

// Gives the straight distance between the anchor points on the screen. Screen coordinates make it
// usable for objects with different parents and even from different prefabs, as with the dots of
// an arc and the cities of the map.
float distance(const ui::Object& a, const ui::Object& b) {
  return std::hypot(screenX(a) - screenX(b), screenY(a) - screenY(b));
}

// The route is a closed ring of 35 legs drawn by two prefabs. Each leg starts beside its own city
// and its last dot is one step away from the next city, so the order of the legs within the arcs
// is the order of travel.
TEST(SeaTrade, TheRouteRunsThroughEveryCityWithoutABreak) {
  auto map = build(kTrade, "createMapCityView");
  // The legs collected below hold raw pointers into these prefabs, so the array must outlive them.
  // The first arc has to stand first, because the legs are appended in this order.
  const ui::Prefab arcs[] = {build(kTrade, "createLine1View"), build(kTrade, "createLine2View")};
  struct Leg {
    std::string city;
    std::vector<const ui::Object*> dots;
  };
  std::vector<Leg> legs;
  std::set<std::string> cities;
  for (const ui::Prefab& arc : arcs) {
    for (const std::string& tag : childTags(*arc.element())) {
      auto dots = allElements(find(arc, tag));
      dots.erase(dots.begin());
      // std::size of the literal counts its ending zero, so 7 - 1 = 6 characters are cut off:
      // _gLine12 leaves 12 and becomes _gCity12.
      legs.push_back({"_gCity" + tag.substr(std::size("_gLine") - 1), dots});
      cities.insert(legs.back().city);
    }
  }
  // A wrong number of legs ends the test here, before the loop relies on the list. It also keeps
  // the remainder below from dividing by zero.
  ASSERT_EQ(legs.size(), 35U);
  // The set drops duplicates, so 35 entries from 35 legs mean that no city starts two of them.
  EXPECT_EQ(cities.size(), 35U);

  // The limits work both ways: a gap above 73.7 would break the line, and dots closer than 22.6
  // would crowd together.
  auto isAStep = testing::AllOf(testing::Ge(22.6F), testing::Le(73.7F));
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const auto& [city, dots] = legs[i];
    SCOPED_TRACE(city);
    EXPECT_LE(distance(*dots.front(), find(map, city + "/gPoint")), 10.3);
    // Counting starts at 1 so that each dot is compared with the one before it. A leg of one dot
    // has no such pair and is covered by the checks around this line.
    for (std::size_t dot = 1; dot < dots.size(); ++dot) EXPECT_THAT(distance(*dots[dot - 1], *dots[dot]), isAStep);
    // The remainder closes the ring: after the last leg, i = 34, the index is 35 % 35 = 0, the
    // first city again.
    EXPECT_THAT(distance(*dots.back(), find(map, legs[(i + 1) % legs.size()].city + "/gPoint")), isAStep);
  }
}

TEST(SeaTrade, EveryCityKeepsItsOwnSlotsAndTheFieldsAreTheLastCitys) {
  auto map = build(kTrade, "createMapCityView");
  for (const std::string& city : childTags(find(map, "_gCity"))) {
    EXPECT_THAT(childTags(find(map, city)), ElementsAre("_gImgCity", "_gCName", "gPoint")) << city;
  }
  // The tags repeat in each city, so a bare name can reach only one of them, the one in _gCity29.
  // Comparing addresses shows that it is the same object and not merely an equal one. Other cities
  // need the full path.
  EXPECT_EQ(&find(map, "_gImgCity"), &find(map, "_gCity29/_gImgCity"));
  EXPECT_EQ(&find(map, "_gCName"), &find(map, "_gCity29/_gCName"));
}

// The last child lies on top. In a player's row that is rect, so it covers the rank, while in the
// two area rows _gRank lies over everything else.
TEST(SeaTrade, OnlyAPlayersRowHasItsTouchAreaOverTheRank) {
  EXPECT_EQ(childTags(*build(kTrade, "createPersonalItem").element()).back(), "rect");
  EXPECT_EQ(childTags(*build(kTrade, "createAreaItem").element()).back(), "_gRank");
  EXPECT_EQ(childTags(*build(kTrade, "createAreaBottomItem").element()).back(), "_gRank");
}

TEST(RankingContests, TheSummitsFootStaysOnTheBottomEdge) {
  // The height of 1500 shows that the foot follows the edge in general and not only at the two
  // usual sizes. There it must stand at about 1500 - 104 = 1396.
  for (double height : {kDesignHeight, 1500.0, kTallHeight}) {
    EXPECT_NEAR(height - screenY(find(build(kSummit, "createRankView", height), "gBottom")), 104, 0.1) << height;
  }
}

// In the trade's main view the map takes the whole gain while _scrollView keeps its size and moves
// down by 290, so the two can't drift over each other. Rows stand two to a line here, each with
// its own shift and stretch.
TEST(RankingContests, EachRegionKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift, stretch;
  } cases[] = {
      {kTrade, "createMainView", "_cusScrollMap", 0, 290},       {kTrade, "createMainView", "_scrollView", 290, 0},
      {kTrade, "createShipInfoView", "_scrollViewInfo", 0, 290}, {kTrade, "createShipInfoView", "_scrollView2", 290, 0},
      {kMarket, "createGoodScro", "_scrollViewGood", 0, 290},    {kBidding, "createMainView", "_g_five", 145, 0},
      {kBidding, "createPlayBackView", "_g_role1", 145, 0},      {kBidding, "createPlayBackView", "_g_myMoney", 290, 0},
      {kCourt, "createMainView", "_txtNoRankTip", 290, 0},       {kCourt, "createMainView", "_gNotActiveTime", 0, 0},
      {kEnvoyFight, "createMainView", "_listNpc", 290, 0},       {kEnvoyFight, "createFightView", "_btnFight", 0, 0},
      {kEnvoyFight, "createFightView", "_clickAuto", 290, 0},    {kEnvoyHall, "createNamePalaceView", "Mask_1", 0, 0},
      {kEnvoyHall, "createNamePalaceView", "_gMid", 290, 0},     {kSummit, "createMainView", "_tableView", 0, 290},
      {kPageant, "createMainView", "_btnAward", 290, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << factory << " " << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << factory << " " << path;
  }
}

TEST(RankingContests, WhatStartsHidden) {
  const struct {
    std::string_view module, factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kTrade, "createShipInfoView", {}},
      {kBidding, "createPKListItem2", {"_img_rightName"}},
      {kEnvoyFight, "createTopRankView", {"_GroupMore"}},
      {kEnvoyFight, "createNpcItem100", {"_imgSelect"}},
      {kPageant, "createMainView", {"_gBtnSupport2", "_imgRed1", "_imgRed2", "_imgStatus"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << " " << factory;
  }
  // isShown also counts hidden parents, so this holds whether the text itself or a group around it
  // is switched off.
  EXPECT_FALSE(isShown(find(build(kCourt, "createMainView"), "_rTxtTime")));
}

TEST(RankingContests, ThePageantsRepeatedTagsStayWithinReach) {
  auto pageant = build(kPageant, "createMainView");
  // Of the repeated _gTip tags the bare name reaches the one in gBuild5. The others must be
  // addressed through their building.
  EXPECT_EQ(&find(pageant, "_gTip"), &find(pageant, "gBuild/gBuild5/_gTip"));
  EXPECT_FALSE(isShown(find(pageant, "gBuild/gBuild2/imgInfo")));
  // This bare gBuild2 is not the building of the line above: that one has an imgInfo child, while
  // the object found here has none. Code that wants the building has to write gBuild/gBuild2.
  EXPECT_THAT(childTags(find(pageant, "gBuild2")), testing::IsEmpty());

  auto venue = build("assets.fabs.active.showView.showPlaceViewFabs", "createMainView");
  EXPECT_EQ(&find(venue, "_imgShadow"), &find(venue, "_gGeGe2/_imgShadow"));
  // The first figure's shadow is hidden from the start and can be reached only by its path, as the
  // bare name belongs to the second.
  EXPECT_FALSE(isShown(find(venue, "_gGeGe1/_imgShadow")));
}

}  // namespace
